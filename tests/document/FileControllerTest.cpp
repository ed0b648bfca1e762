// The document's life through its controller, with the message boxes and file dialogs
// answered by the fake window.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <cstring>
#include <deque>

#include "document/FileController.h"
#include "platform/editor/TSynEdit.h"
#include "platform/fs/FileLock.h"
#include "platform/fs/PathBytes.h"
#include "platform/fs/SafeFileWriter.h"
#include "settings/Settings.h"
#include "shell/RecentFiles.h"
#include "support/FakeWindow.h"
#include "support/TestUtil.h"

using testutil::readFile;
using testutil::writeFile;

namespace {

// The length is passed because QByteArray(const char*) stops at the first NUL, which would cut
// UTF-16 text short. Escapes count as one byte each, so "x\0y\r\n" is 5.
QByteArray bytes(const char* s, int n)
{
    return QByteArray(s, n);
}

// Each test runs once for each charset name handed over by GetParam(), on a new fixture, so no
// prompts, state or files carry over from one test to the next.
class Document : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        window.folder = dir.path() + u'/';
        // Set before any file is opened, because this charset decides how bytes without a
        // byte-order mark turn into characters.
        files.setAnsiCharset(GetParam());
        files.bindCommands(window.commands());
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Replaces the selection, or inserts at the caret when there is none. After an open the caret
    // stands at the start, so typing "new " before "old" gives "new old".
    void type(const QString& text) { window.editor().SetSelText(text); }

    QTemporaryDir dir;
    // Declared before the controller and the references below, which all bind to it. Members are
    // destroyed in reverse order, so the window also outlives the controller.
    testutil::FakeWindow window;
    document::FileController files{window};
    QStringList& messages = window.prompts.messages;
    // Assigning a new list replaces whatever answers were left over, so each test step sets just
    // the replies it expects to need.
    std::deque<int>& answers = window.prompts.answers;
    std::optional<app::FileChoice>& dialog = window.prompts.file;
    // Const, so that a test changing the state itself has to write to window.state visibly.
    const document::DocumentState& doc = window.state;
};

struct RoundTrip {
    const char* name;
    QByteArray file;
    std::optional<int> code;  // none: automatic detection
    // The encoding code expected after opening: 0 Ansi, 1 ASCII, 2 UTF-16 little endian, 3 UTF-16
    // big endian, 4 UTF-8, 5 UTF-7.
    int curcp;
    // A final break ends a line and does not begin another: "a\r\n" counts 1, "a\nb\n" counts 2
    // and an empty file 0.
    int lines;
    // Differs from the bytes read only where the last line had no break.
    QByteArray saved;
};

// Open, then save unchanged in the same encoding: the same bytes, line breaks as read; a last
// line without a break gets one of the document's style.
TEST_P(Document, RoundTripKeepsBytes)
{
    // The first break found sets the style of an added one. "a\r\r\nb" splits into a, CR, an empty
    // line, CR LF, b: three lines, and the added break is CR. Some literals are split in two
    // because a hex escape swallows following hex digits: "\xFE" joined to "a" would be read as
    // one escape.
    const RoundTrip cases[] = {
        {"empty file: Ansi, no lines", "", std::nullopt, 0, 0, ""},
        {"byte-order mark alone: UTF-8, no lines, written back", "\xEF\xBB\xBF", std::nullopt, 4, 0,
         "\xEF\xBB\xBF"},
        {"a CR CR LF b gives a, empty, b; a lone CR comes first", "a\r\r\nb", std::nullopt, 0, 3,
         "a\r\r\nb\r"},
        {"a LF CR b gives the same three lines", "a\n\rb", std::nullopt, 0, 3, "a\n\rb\n"},
        {"a CR LF is one line, unchanged", "a\r\n", std::nullopt, 0, 1, "a\r\n"},
        {"a alone gains a final break, LF without any other", "a", std::nullopt, 0, 1, "a\n"},
        {"LF lines stay LF lines", "a\nb\n", std::nullopt, 0, 2, "a\nb\n"},
        {"NUL bytes survive", bytes("x\0y\r\n", 5), std::nullopt, 0, 1, bytes("x\0y\r\n", 5)},
        {"invalid UTF-8 read as UTF-8 survives", "\xEF\xBB\xBF\xC3\x28\xFF\r\n", std::nullopt, 4, 1,
         "\xEF\xBB\xBF\xC3\x28\xFF\r\n"},
        {"windows-1252's undefined bytes survive as Ansi", "\x81\x8D\x8F\x90\x9D\r\n", 0, 0, 1,
         "\x81\x8D\x8F\x90\x9D\r\n"},
        {"UTF-16 LE with mark",
         bytes("\xFF\xFE"
               "a\0\xAC\x20\r\0\n\0",
               10),
         std::nullopt, 2, 1,
         bytes("\xFF\xFE"
               "a\0\xAC\x20\r\0\n\0",
               10)},
        {"UTF-16 BE with mark, LF stays LF", bytes("\xFE\xFF\0a\0\n", 6), std::nullopt, 3, 1,
         bytes("\xFE\xFF\0a\0\n", 6)},
        {"UTF-8 mark reopened as Ansi stays three bytes", "\xEF\xBB\xBFx\r\n", 0, 0, 1, "\xEF\xBB\xBFx\r\n"},
        {"UTF-7 given", "1+IKw-\r\n", 5, 5, 1, "1+IKw-\r\n"},
        {"ASCII given", "plain\r\n", 1, 1, 1, "plain\r\n"},
        {"a surrogate pair in UTF-16 BE", bytes("\xFE\xFF\xD8\x3D\xDE\x00", 6), std::nullopt, 3, 1,
         bytes("\xFE\xFF\xD8\x3D\xDE\x00\0\n", 8)},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path("round.txt");
        ASSERT_TRUE(writeFile(file, c.file));
        files.open(file, c.code, 1);
        EXPECT_EQ(doc.code, c.curcp);
        // The size is in bytes on disk, mark included, not in characters.
        EXPECT_EQ(doc.size, c.file.size());
        EXPECT_EQ(window.editor().LinesCount(), c.lines);
        EXPECT_FALSE(window.editor().Modified());
        // Saves with the code the document ended up with, since c.code is empty wherever detection
        // chose the encoding.
        files.save(file, doc.code, 1);
        EXPECT_BYTES_EQ(c.saved, readFile(file));
        EXPECT_EQ(doc.size, c.saved.size());
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        // Cleared in each round, so that a message from one case does not fail the cases after it.
        messages.clear();
    }
}

TEST_P(Document, SavingWritesTheEncodingsOwnBytes)
{
    const QString file = path("out.txt");
    type("ab");
    files.save(file, 3, 1);
    EXPECT_BYTES_EQ(bytes("\xFE\xFF\0a\0b\0\n", 8), readFile(file));  // a new document's LF
    EXPECT_EQ(doc.code, 3);
    EXPECT_EQ(doc.fileName, file);
    // Everything is selected so that the next text replaces "ab" and does not join it.
    window.editor().SelectAll();
    type(QString::fromUtf8("1€"));
    files.save(file, 5, 1);
    // The euro sign is U+20AC, or 0010000010101100. Cut into sixes and padded with zeros it is
    // 001000 001010 110000, which is I, K, w in base64. The plus opens the run and the minus
    // closes it.
    EXPECT_BYTES_EQ("1+IKw-\n", readFile(file));  // UTF-7 without mark, last run closed
}

TEST_P(Document, AutoDetectionReadsUnmarkedUtf8AsAnsiAndReopenFixesIt)
{
    const QString file = path("u8.txt");
    // C3 A9 is one letter in UTF-8 but two characters in windows-1252, so the first open shows
    // which Ansi charset was used.
    ASSERT_TRUE(writeFile(file, "caf\xC3\xA9\r\n"));
    files.open(file, std::nullopt, 1);
    EXPECT_EQ(doc.code, 0);
    const bool ansiIsUtf8 = std::string(GetParam()) == "UTF-8";
    EXPECT_EQ(window.editor().Line(0), ansiIsUtf8 ? QString::fromUtf8("café") : QString::fromUtf8("cafÃ©"));
    window.editor().SetSelText("x");  // unsaved changes are replaced without a question
    // This command reads the file again as UTF-8. The typed x disappears and the document counts
    // as unmodified.
    window.trigger("N63");
    EXPECT_EQ(doc.code, 4);
    EXPECT_EQ(window.editor().Line(0), QString::fromUtf8("café"));
    EXPECT_FALSE(window.editor().Modified());
    window.trigger("N4");
    // The save adds a mark the file did not have at first, because code 4 is written with one.
    EXPECT_BYTES_EQ(
        "\xEF\xBB\xBF"
        "caf\xC3\xA9\r\n",
        readFile(file));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_P(Document, OpenFailuresGiveTheMessageAndAnEmptyUntitledDocument)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));  // a folder given as the file
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
    const struct {
        QString name;
        const char* reason;
    } cases[] = {
        {path("missing.txt"), "No such file or directory"},
        {path("sub"), "Is a directory"},
        {path("pipe"), "It is a named pipe, not a regular file."},  // would block for ever
        {"/dev/zero", "It is a device, not a regular file."},       // would never end
    };
    for (const auto& c : cases) {
        const QString name = c.name;
        SCOPED_TRACE(name.toStdString());
        // Starts from a code other than 0, so that the 0 checked below proves the failed open
        // reset it.
        window.state.code = 3;
        files.open(name, std::nullopt, 1);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0].toStdString(), std::string("Cannot open file.\n") + c.reason);
        EXPECT_TRUE(doc.fileName.isEmpty());
        EXPECT_EQ(doc.code, 0);
        EXPECT_EQ(doc.size, 0);
        // Even after a failure a stamp is recorded, which sets this state apart from a default
        // FileStamp that has recorded nothing.
        EXPECT_TRUE(doc.stamp.recorded());
        // The name enters the recent files although the open failed.
        EXPECT_TRUE(window.recentFiles().files().contains(name));
        messages.clear();
    }
}

TEST_P(Document, LossyOpenSaysSo)
{
    const QString file = path("odd.txt");
    // Two bytes of mark and two for the a leave a single byte, half of a UTF-16 unit, which cannot
    // be decoded. The document still opens, with a message naming the encoding.
    ASSERT_TRUE(writeFile(file, bytes("\xFF\xFE"
                                      "a\0b",
                                      5)));  // odd last byte of UTF-16
    files.open(file, std::nullopt, 1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("UTF-16 little endian")) << messages[0].toStdString();
    EXPECT_EQ(doc.code, 2);
}

TEST_P(Document, FailedWriteKeepsTheOldFileAndTheDocumentModified)
{
    const QString file = path("keep.txt");
    ASSERT_TRUE(writeFile(file, "old\r\n"));
    files.open(file, std::nullopt, 1);
    type("new ");
    // The target folder does not exist, so nothing can be written. The document must keep its old
    // name and stay modified, or the user could close it and lose the text.
    files.save(dir.filePath("no/such/folder/x.txt"), 0, 1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("Cannot save file.\n")) << messages[0].toStdString();
    EXPECT_TRUE(window.editor().Modified());
    EXPECT_EQ(doc.fileName, file);
    EXPECT_BYTES_EQ("old\r\n", readFile(file));
}

TEST_P(Document, ReadOnlyFileAsksFirstAndStaysReadOnly)
{
    const QString file = path("ro.txt");
    ASSERT_TRUE(writeFile(file, "old\r\n"));
    files.open(file, std::nullopt, 1);
    // Write permission is taken away only after the open, so the save has to look at the file as
    // it is now.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup);
    type("new ");
    answers = {QMessageBox::No};
    window.trigger("N4");
    EXPECT_BYTES_EQ("old\r\n", readFile(file));
    EXPECT_TRUE(window.editor().Modified());
    answers = {QMessageBox::Yes};
    window.trigger("N4");
    EXPECT_BYTES_EQ("new old\r\n", readFile(file));
    // The new QFileInfo asks the disk again. The write bit is still off although the contents
    // changed.
    EXPECT_FALSE(QFileInfo(file).permissions() & QFile::WriteOwner);
    EXPECT_FALSE(window.editor().Modified());
    // Messages were not cleared between the two saves, so two entries mean one question for each
    // and no error box.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], "File has \"read-only\" attribute.\r\nSave changes to file?");
}

TEST_P(Document, UnrepresentableCharactersAreAskedAbout)
{
    const QString file = path("ascii.txt");
    type(QString::fromUtf8("a€"));
    answers = {QMessageBox::No};
    // Code 1 is ASCII, which has no euro sign. Answering No must leave the disk untouched, without
    // even an empty file.
    files.save(file, 1, 1);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(window.editor().Modified());
    ASSERT_EQ(messages.size(), 1);  // the question only, no error box after No
    answers = {QMessageBox::Yes};
    files.save(file, 1, 1);
    const QByteArray written = readFile(file);
    // One byte for a, one for the substitute and one for the added LF.
    ASSERT_EQ(written.size(), 3);
    EXPECT_EQ(written[0], 'a');
    EXPECT_NE(written[1], '\0');  // some substitute, never a dropped character
    EXPECT_FALSE(window.editor().Modified());
}

TEST_P(Document, NewKeepsEncodingAndEmptiesEverything)
{
    const QString file = path("n.txt");
    ASSERT_TRUE(writeFile(file, "\xEF\xBB\xBFx\r\n"));
    files.open(file, std::nullopt, 1);
    type("y");
    // No to the question about unsaved changes lets the command go on and discard the y.
    answers = {QMessageBox::No};
    window.trigger("N105");
    EXPECT_EQ(window.editor().LinesCount(), 0);
    EXPECT_TRUE(doc.fileName.isEmpty());
    EXPECT_FALSE(window.editor().CanUndo());
    EXPECT_FALSE(window.editor().Modified());
    // The encoding outlives the old document here, whereas a failed open goes back to 0.
    EXPECT_EQ(doc.code, 4);
    answers = {QMessageBox::Cancel};
    // The new document has to be modified again, or there would be no question for Cancel to
    // answer.
    type("z");
    window.trigger("N105");
    EXPECT_EQ(window.editor().LinesCount(), 1);  // cancelled: nothing changes
}

TEST_P(Document, SaveAsProposesAnsiAndAppendsTheFilterExtension)
{
    type("int x;");
    // The filter index counts from 1, so 2 is the second filter. The last value is the encoding
    // code, 0 for Ansi.
    dialog = app::FileChoice{path("notes"), 2, 0};  // C/C++ filter, name typed without extension
    EXPECT_TRUE(files.saveAs());
    EXPECT_EQ(doc.fileName, path("notes.c"));
    EXPECT_BYTES_EQ("int x;\n", readFile(path("notes.c")));
    // An empty choice plays a cancelled dialog, and saveAs must then return false.
    dialog.reset();
    EXPECT_FALSE(files.saveAs());
    const auto& asked = window.prompts.fileRequests;
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked[0].save);
    EXPECT_EQ(asked[0].proposedName, "Untitled.txt");
    EXPECT_EQ(asked[0].folder, "") << "untitled: the dialog starts in the current folder";
    EXPECT_EQ(asked[1].folder, dir.path()) << "then in the document's folder";
}

TEST_P(Document, TheSaveChangesQuestionNeverLosesChanges)
{
    type("unsaved");
    answers = {QMessageBox::Cancel};
    // True means the caller may discard the document. Cancel, a cancelled Save As and a failed
    // save all have to give false, since the text is not on disk yet.
    EXPECT_FALSE(files.askSaveChanges());
    answers = {QMessageBox::Yes};  // untitled: Save As, which the user cancels
    EXPECT_FALSE(files.askSaveChanges());
    answers = {QMessageBox::Yes};
    dialog = app::FileChoice{dir.filePath("gone/x.txt"), 1, 0};  // the save fails
    EXPECT_FALSE(files.askSaveChanges());
    // Only this answer gives the changes up on purpose, so it is the one case here that returns
    // true.
    answers = {QMessageBox::No};
    EXPECT_TRUE(files.askSaveChanges());
}

TEST_P(Document, FileReplacedBetweenOpenAndSave)
{
    const QString file = path("swap.txt");
    ASSERT_TRUE(writeFile(file, "mine\r\n"));
    files.open(file, std::nullopt, 1);
    ASSERT_TRUE(writeFile(path("other"), "theirs\r\n"));
    // QFile::rename does not overwrite, so the old file goes first. The name then belongs to a
    // different file than the one opened.
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QFile::rename(path("other"), file));
    type("edited ");
    window.trigger("N4");
    // The whole document is written over the replacement, and nothing of "theirs" is left.
    EXPECT_BYTES_EQ("edited mine\r\n", readFile(file));
}

TEST_P(Document, LongSingleLineRoundTrip)
{
    const QString file = path("long.txt");
    // Ten megabytes without a single break, so the reader meets no line end before the end of the
    // file.
    const QByteArray line(10 * 1024 * 1024, 'x');
    ASSERT_TRUE(writeFile(file, line));
    files.open(file, std::nullopt, 1);
    EXPECT_EQ(window.editor().LinesCount(), 1);
    files.save(file, 0, 1);
    EXPECT_EQ(readFile(file), line + "\n");
}

TEST_P(Document, EncodingIdentifier)
{
    type("line one two");
    window.state.code = 4;
    // Columns count from 1, and the end is exclusive. Columns 5 to 8 of "line one two" hold "
    // one", which the encoding's name replaces, leaving "lineUTF-8 two".
    window.editor().SetSelection({{5, 1}, {9, 1}});
    // With this setting the caret stays before the inserted text, at column 5. Without it the
    // caret moves behind: "Ansi" put in at 5 leaves it at 9. The setting is global, so it is put
    // back straight after use.
    settings::current().pasteaftercaret = true;
    window.trigger("N8");
    settings::current().pasteaftercaret = false;
    EXPECT_EQ(window.editor().Line(0), "lineUTF-8 two");
    EXPECT_EQ(window.editor().CaretXY(), (platform::BufferCoord{5, 1}));
    window.state.code = 42;  // unknown codes are Ansi
    window.trigger("N8");
    EXPECT_EQ(window.editor().Line(0), "lineAnsiUTF-8 two");
    EXPECT_EQ(window.editor().CaretXY(), (platform::BufferCoord{9, 1}));
}

// A save cut short after the file's first bytes changed, as by a kill: no cleanup runs.
void interruptInPlaceSave(const QString& file, const QByteArray& bytes)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        platform::SafeFileWriter writer(file);
        // _exit ends the child without running destructors, so the writer cannot finish or undo
        // its work. Exit code 0 tells the parent that both opening and writing succeeded.
        _exit(writer.open() && writer.write(bytes.constData(), bytes.size()) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_P(Document, AnInterruptedSaveIsOfferedForRestoreWhenTheFileOpens)
{
    const QString file = path("linked.txt");
    const QByteArray old = QByteArray("old line\r\n").repeated(200'000);  // 2 MB: past the write buffer
    for (const int answer : {QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(answer == QMessageBox::Yes ? "restored" : "kept as it is");
        ASSERT_TRUE(writeFile(file, old));
        // link() fails if the new name exists, so the twin of the previous round has to go first.
        QFile::remove(path("twin.txt"));
        // A second hard link makes the save write in place, since replacing the file by a rename
        // would part the two names.
        ASSERT_EQ(
            ::link(QFile::encodeName(file).constData(), QFile::encodeName(path("twin.txt")).constData()), 0);
        interruptInPlaceSave(file, QByteArray("new line\r\n").repeated(300'000));
        const QByteArray torn = readFile(file);
        // Proves that the cut-off save had already changed the file, without which there would be
        // nothing to restore.
        ASSERT_NE(torn, old);
        answers = {answer};
        files.open(file, std::nullopt, 1);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(
            messages[0].startsWith("A save of this file was interrupted. Its earlier contents were kept "
                                   "in\r\n" +
                                   file + ".norvane-backup\r\n"))
            << messages[0].toStdString();
        messages.clear();
        const bool restored = answer == QMessageBox::Yes;
        EXPECT_BYTES_EQ(restored ? old : torn, readFile(file));
        if (restored) {
            EXPECT_EQ(window.editor().LinesCount(), 200'000);
        }
        // Restoring uses the backup up. Declining keeps it, as the earlier contents exist nowhere
        // else.
        EXPECT_EQ(QFile::exists(file + ".norvane-backup"), !restored);
        EXPECT_FALSE(window.editor().Modified());
        QFile::remove(file + ".norvane-backup");
    }
}

TEST_P(Document, ASecondWriterThatCannotGetTheLockSaysSoAndStaysModified)
{
    const QString file = path("shared.txt");
    ASSERT_TRUE(writeFile(file, "old\r\n"));
    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(path("twin.txt")).constData()),
              0);
    files.open(file, std::nullopt, 1);
    type("x");
    // Another process's in-place save holds the lock all the while.
    const int holder = ::open(QFile::encodeName(file).constData(), O_RDWR);
    // A second descriptor in this same process plays the other program. That works only with a
    // lock tied to the descriptor, as a lock owned by the process would not conflict with itself.
    ASSERT_EQ(platform::lockWholeFile(holder, true, 0), 0);
    files.save(file, 0, 1);
    ::close(holder);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].toStdString(),
              "Cannot save file.\nAnother program is writing this file at the moment.");
    EXPECT_TRUE(window.editor().Modified());
    // The lock has to be obtained before the first byte is changed, so a refused save leaves the
    // old contents whole.
    EXPECT_BYTES_EQ("old\r\n", readFile(file));
}

TEST_P(Document, ANameThatIsNotUtf8IsOpenedWatchedAndSavedAsThatVeryFile)
{
    // E9 followed by a full stop is not valid UTF-8, so an ordinary conversion to QString and back
    // would not give this name again.
    const QByteArray name = QFile::encodeName(dir.path()) + "/caf\xE9.txt";
    const QString file = platform::pathFromBytes(name);
    // Reads through fopen, which takes the raw bytes of the name, so the check does not depend on
    // the path conversion under test.
    auto bytesOf = [&name] {
        QByteArray out(64, '\0');
        FILE* f = std::fopen(name.constData(), "rb");
        if (!f) return QByteArray("missing");
        out.truncate(qsizetype(std::fread(out.data(), 1, size_t(out.size()), f)));
        std::fclose(f);
        return out;
    };
    FILE* f = std::fopen(name.constData(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("old\r\n", f);
    std::fclose(f);
    files.open(file, std::nullopt, 1);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(doc.fileName, file);
    files.watchFile();  // not taken for a vanished file
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    type("x");
    files.save(doc.fileName, doc.code, 1);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_BYTES_EQ("xold\r\n", bytesOf());
    int entries = 0;  // QDir skips the name, so count by hand: nothing stray beside it
    // The condition skips "." and ".." but counts longer names with a leading dot, so a hidden
    // temporary file left by the save would show up as well.
    if (DIR* d = ::opendir(QFile::encodeName(dir.path()).constData())) {
        while (const dirent* e = ::readdir(d)) entries += e->d_name[0] != '.' || std::strlen(e->d_name) > 2;
        ::closedir(d);
    }
    EXPECT_EQ(entries, 1);
    ::unlink(name.constData());  // QTemporaryDir cannot remove it
}

INSTANTIATE_TEST_SUITE_P(AnsiCharsets, Document, ::testing::Values("windows-1252", "UTF-8"),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the hyphens of the charset names cannot be used.
                             return std::string(info.param) == "UTF-8" ? "Utf8" : "Cp1252";
                         });

}  // namespace
