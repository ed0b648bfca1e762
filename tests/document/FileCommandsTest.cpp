// The document lifecycle driven through the main window, with the message boxes and file
// dialogs answered by the test.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <deque>

#include "app/uMainFrm.h"
#include "platform/editor/TSynEdit.h"
#include "settings/Settings.h"
#include "shell/RecentFiles.h"
#include "support/TestUtil.h"

using testutil::readFile;
using testutil::writeFile;

namespace {

QByteArray bytes(const char* s, int n)
{
    return QByteArray(s, n);
}

class Document : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        main = std::make_unique<TMain>();
        main->AnsiCharset = GetParam();
        main->appath = dir.path() + u'/';
        main->MessageHook = [this](const QString& text, int, int) {
            messages << text;
            if (answers.empty()) return int(QMessageBox::Cancel);
            const int a = answers.front();
            answers.pop_front();
            return a;
        };
        main->FileDialogHook = [this](bool) { return dialog; };
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void type(const QString& text) { main->Edit->SetSelText(text); }

    QTemporaryDir dir;
    std::unique_ptr<TMain> main;
    QStringList messages;
    std::deque<int> answers;
    std::optional<FileChoice> dialog;
};

struct RoundTrip {
    const char* name;
    QByteArray file;
    std::optional<int> code;  // none: automatic detection
    int curcp;
    int lines;
    QByteArray saved;
};

// Open, then save unchanged in the same encoding: the same bytes except line ends.
TEST_P(Document, RoundTripKeepsBytes)
{
    const RoundTrip cases[] = {
        {"empty file: Ansi, no lines", "", std::nullopt, 0, 0, ""},
        {"byte-order mark alone: UTF-8, no lines, written back", "\xEF\xBB\xBF", std::nullopt, 4, 0,
         "\xEF\xBB\xBF"},
        {"a CR CR LF b gives a, empty, b", "a\r\r\nb", std::nullopt, 0, 3, "a\r\n\r\nb\r\n"},
        {"a LF CR b gives the same three lines", "a\n\rb", std::nullopt, 0, 3, "a\r\n\r\nb\r\n"},
        {"a CR LF is one line, unchanged", "a\r\n", std::nullopt, 0, 1, "a\r\n"},
        {"a alone gains a final break", "a", std::nullopt, 0, 1, "a\r\n"},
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
        {"UTF-16 BE with mark, LF becomes CR LF", bytes("\xFE\xFF\0a\0\n", 6), std::nullopt, 3, 1,
         bytes("\xFE\xFF\0a\0\r\0\n", 8)},
        {"UTF-8 mark reopened as Ansi stays three bytes", "\xEF\xBB\xBFx\r\n", 0, 0, 1, "\xEF\xBB\xBFx\r\n"},
        {"UTF-7 given", "1+IKw-\r\n", 5, 5, 1, "1+IKw-\r\n"},
        {"ASCII given", "plain\r\n", 1, 1, 1, "plain\r\n"},
        {"a surrogate pair in UTF-16 BE", bytes("\xFE\xFF\xD8\x3D\xDE\x00", 6), std::nullopt, 3, 1,
         bytes("\xFE\xFF\xD8\x3D\xDE\x00\0\r\0\n", 10)},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path("round.txt");
        ASSERT_TRUE(writeFile(file, c.file));
        main->MyOpenFile(file, c.code, 1);
        EXPECT_EQ(main->curcp, c.curcp);
        EXPECT_EQ(main->myfsize, c.file.size());
        EXPECT_EQ(main->Edit->LinesCount(), c.lines);
        EXPECT_FALSE(main->Edit->Modified());
        main->MySave(file, main->curcp, 1);
        EXPECT_BYTES_EQ(c.saved, readFile(file));
        EXPECT_EQ(main->myfsize, c.saved.size());
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        messages.clear();
    }
}

TEST_P(Document, SavingWritesTheEncodingsOwnBytes)
{
    const QString file = path("out.txt");
    type("ab");
    main->MySave(file, 3, 1);
    EXPECT_BYTES_EQ(bytes("\xFE\xFF\0a\0b\0\r\0\n", 10), readFile(file));
    EXPECT_EQ(main->curcp, 3);
    EXPECT_EQ(main->MyFileName, file);
    main->Edit->SelectAll();
    type(QString::fromUtf8("1€"));
    main->MySave(file, 5, 1);
    EXPECT_BYTES_EQ("1+IKw-\r\n", readFile(file));  // UTF-7 without mark, last run closed
}

TEST_P(Document, AutoDetectionReadsUnmarkedUtf8AsAnsiAndReopenFixesIt)
{
    const QString file = path("u8.txt");
    ASSERT_TRUE(writeFile(file, "caf\xC3\xA9\r\n"));
    main->MyOpenFile(file, std::nullopt, 1);
    EXPECT_EQ(main->curcp, 0);
    const bool ansiIsUtf8 = std::string(GetParam()) == "UTF-8";
    EXPECT_EQ(main->Edit->Line(0), ansiIsUtf8 ? QString::fromUtf8("café") : QString::fromUtf8("cafÃ©"));
    main->Edit->SetSelText("x");  // unsaved changes are replaced without a question
    main->MyOpenDifferCP(main->Item("N63"));
    EXPECT_EQ(main->curcp, 4);
    EXPECT_EQ(main->Edit->Line(0), QString::fromUtf8("café"));
    EXPECT_FALSE(main->Edit->Modified());
    main->N4Click(nullptr);
    EXPECT_BYTES_EQ(
        "\xEF\xBB\xBF"
        "caf\xC3\xA9\r\n",
        readFile(file));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_P(Document, OpenFailuresGiveTheMessageAndAnEmptyUntitledDocument)
{
    const char* names[] = {"missing.txt", "sub"};
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));  // a folder given as the file
    for (const char* name : names) {
        SCOPED_TRACE(name);
        main->curcp = 3;
        main->MyOpenFile(path(name), std::nullopt, 1);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith("Cannot open file.")) << messages[0].toStdString();
        EXPECT_TRUE(main->MyFileName.isEmpty());
        EXPECT_EQ(main->curcp, 0);
        EXPECT_EQ(main->myfsize, 0);
        EXPECT_TRUE(main->prev.recorded() && !main->prev.exists());
        EXPECT_TRUE(main->Recent->files().contains(path(name)));
        messages.clear();
    }
}

TEST_P(Document, LossyOpenSaysSo)
{
    const QString file = path("odd.txt");
    ASSERT_TRUE(writeFile(file, bytes("\xFF\xFE"
                                      "a\0b",
                                      5)));  // odd last byte of UTF-16
    main->MyOpenFile(file, std::nullopt, 1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("UTF-16 little endian")) << messages[0].toStdString();
    EXPECT_EQ(main->curcp, 2);
}

TEST_P(Document, FailedWriteKeepsTheOldFileAndTheDocumentModified)
{
    const QString file = path("keep.txt");
    ASSERT_TRUE(writeFile(file, "old\r\n"));
    main->MyOpenFile(file, std::nullopt, 1);
    type("new ");
    main->MySave(dir.filePath("no/such/folder/x.txt"), 0, 1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("Cannot save file.\n")) << messages[0].toStdString();
    EXPECT_TRUE(main->Edit->Modified());
    EXPECT_EQ(main->MyFileName, file);
    EXPECT_BYTES_EQ("old\r\n", readFile(file));
}

TEST_P(Document, ReadOnlyFileAsksFirstAndStaysReadOnly)
{
    const QString file = path("ro.txt");
    ASSERT_TRUE(writeFile(file, "old\r\n"));
    main->MyOpenFile(file, std::nullopt, 1);
    QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup);
    type("new ");
    answers = {QMessageBox::No};
    main->N4Click(nullptr);
    EXPECT_BYTES_EQ("old\r\n", readFile(file));
    EXPECT_TRUE(main->Edit->Modified());
    answers = {QMessageBox::Yes};
    main->N4Click(nullptr);
    EXPECT_BYTES_EQ("new old\r\n", readFile(file));
    EXPECT_FALSE(QFileInfo(file).permissions() & QFile::WriteOwner);
    EXPECT_FALSE(main->Edit->Modified());
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], "File has \"read-only\" attribute.\r\nSave changes to file?");
}

TEST_P(Document, UnrepresentableCharactersAreAskedAbout)
{
    const QString file = path("ascii.txt");
    type(QString::fromUtf8("a€"));
    answers = {QMessageBox::No};
    main->MySave(file, 1, 1);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(main->Edit->Modified());
    ASSERT_EQ(messages.size(), 1);  // the question only, no error box after No
    answers = {QMessageBox::Yes};
    main->MySave(file, 1, 1);
    const QByteArray written = readFile(file);
    ASSERT_EQ(written.size(), 4);
    EXPECT_EQ(written[0], 'a');
    EXPECT_NE(written[1], '\0');  // some substitute, never a dropped character
    EXPECT_FALSE(main->Edit->Modified());
}

TEST_P(Document, NewKeepsEncodingAndEmptiesEverything)
{
    const QString file = path("n.txt");
    ASSERT_TRUE(writeFile(file, "\xEF\xBB\xBFx\r\n"));
    main->MyOpenFile(file, std::nullopt, 1);
    type("y");
    answers = {QMessageBox::No};
    main->N105Click(nullptr);
    EXPECT_EQ(main->Edit->LinesCount(), 0);
    EXPECT_TRUE(main->MyFileName.isEmpty());
    EXPECT_FALSE(main->Edit->CanUndo());
    EXPECT_FALSE(main->Edit->Modified());
    EXPECT_EQ(main->curcp, 4);
    answers = {QMessageBox::Cancel};
    type("z");
    main->N105Click(nullptr);
    EXPECT_EQ(main->Edit->LinesCount(), 1);  // cancelled: nothing changes
}

TEST_P(Document, SaveAsProposesAnsiAndAppendsTheFilterExtension)
{
    type("int x;");
    dialog = FileChoice{path("notes"), 2, 0};  // C/C++ filter, name typed without extension
    EXPECT_TRUE(main->MySaveAs());
    EXPECT_EQ(main->MyFileName, path("notes.c"));
    EXPECT_BYTES_EQ("int x;\r\n", readFile(path("notes.c")));
    dialog.reset();
    EXPECT_FALSE(main->MySaveAs());
}

TEST_P(Document, ClosingAsksAndNeverLosesChanges)
{
    type("unsaved");
    bool canClose = true;
    answers = {QMessageBox::Cancel};
    main->FormCloseQuery(canClose);
    EXPECT_FALSE(canClose);
    answers = {QMessageBox::Yes};  // untitled: Save As, which the user cancels
    main->FormCloseQuery(canClose);
    EXPECT_FALSE(canClose);
    answers = {QMessageBox::Yes};
    dialog = FileChoice{dir.filePath("gone/x.txt"), 1, 0};  // the save fails
    main->FormCloseQuery(canClose);
    EXPECT_FALSE(canClose);
    answers = {QMessageBox::No};
    main->FormCloseQuery(canClose);
    EXPECT_TRUE(canClose);
}

TEST_P(Document, FileReplacedBetweenOpenAndSave)
{
    const QString file = path("swap.txt");
    ASSERT_TRUE(writeFile(file, "mine\r\n"));
    main->MyOpenFile(file, std::nullopt, 1);
    ASSERT_TRUE(writeFile(path("other"), "theirs\r\n"));
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QFile::rename(path("other"), file));
    type("edited ");
    main->N4Click(nullptr);
    EXPECT_BYTES_EQ("edited mine\r\n", readFile(file));
}

TEST_P(Document, LongSingleLineRoundTrip)
{
    const QString file = path("long.txt");
    const QByteArray line(10 * 1024 * 1024, 'x');
    ASSERT_TRUE(writeFile(file, line));
    main->MyOpenFile(file, std::nullopt, 1);
    EXPECT_EQ(main->Edit->LinesCount(), 1);
    main->MySave(file, 0, 1);
    EXPECT_EQ(readFile(file), line + "\r\n");
}

TEST_P(Document, EncodingIdentifier)
{
    type("line one two");
    main->curcp = 4;
    main->Edit->setSelection(0, 4, 0, 8);
    settings::current().pasteaftercaret = true;
    main->N8Click(nullptr);
    settings::current().pasteaftercaret = false;
    EXPECT_EQ(main->Edit->Line(0), "lineUTF-8 two");
    EXPECT_EQ(main->Edit->CaretXY(), (platform::BufferCoord{5, 1}));
    main->curcp = 42;  // unknown codes are Ansi
    main->N8Click(nullptr);
    EXPECT_EQ(main->Edit->Line(0), "lineAnsiUTF-8 two");
    EXPECT_EQ(main->Edit->CaretXY(), (platform::BufferCoord{9, 1}));
}

INSTANTIATE_TEST_SUITE_P(AnsiCharsets, Document, ::testing::Values("windows-1252", "UTF-8"),
                         [](const auto& info) {
                             return std::string(info.param) == "UTF-8" ? "Utf8" : "Cp1252";
                         });

}  // namespace
