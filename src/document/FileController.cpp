/*
 * Moves a document between disk and editor and keeps its name, encoding, size and stamp in the
 * window's shared DocumentState. Opening runs through open and read, saving through save,
 * writeFile and write; the lower layers report success or failure upwards, and the upper ones show
 * the message and settle the state. New and Open first pass askSaveChanges, while revert and
 * reopenInEncoding replace the text without asking. After each open or write attempt
 * fileNameSettled tells listeners the path and whether it worked. open and save renew the stamp
 * last, because watchFile compares it with the disk to detect outside changes.
 */
#include "document/FileController.h"

#include <QFileInfo>
#include <QMessageBox>
#include <cerrno>
#include <cstring>

#include "app/CommandLine.h"
#include "app/SizeText.h"
#include "app/StatusBar.h"
#include "app/services/Commands.h"
#include "app/services/Prompter.h"
#include "document/DocumentRules.h"
#include "document/FileStamp.h"
#include "document/Properties.h"
#include "document/TextFile.h"
#include "document/codec/Encoding.h"
#include "platform/editor/TSynEdit.h"
#include "platform/fs/Backup.h"
#include "platform/fs/PathBytes.h"
#include "settings/MessageTable.h"
#include "settings/Settings.h"
#include "shell/RecentFiles.h"
#include "syntax/Catalogue.h"

namespace document {

using settings::msg;

namespace {

// Only a regular file counts as being on disk, so a folder of that name is treated like a missing
// file by the save question and the watch.
bool isFile(const QString& name)
{
    return platform::isRegularFile(name);
}

}  // namespace

// The charset is determined once here and then used for each read, loss count and write, so they
// all agree on it.
FileController::FileController(app::WindowServices& window, QObject* parent)
    : Controller(window, parent), m_ansiCharset(codec::systemAnsiCharset())
{
}

// The handlers capture this, so the controller must live for as long as the commands can be
// triggered.
void FileController::bindCommands(app::Commands& commands)
{
    commands.bind("N105", [this] { newDocument(); });
    commands.bind("N3", [this] {
        if (!askSaveChanges()) return;
        app::FileDialogRequest request;
        // An untitled document has no folder to offer, so the request's folder then keeps its
        // default.
        if (!m_window.document().untitled())
            request.folder = QFileInfo(m_window.document().fileName).absolutePath();
        if (const auto choice = m_window.prompter().chooseFile(request))
            open(choice->path, std::nullopt, choice->filterIndex);
    });
    commands.bind("N104", [this] { revert(); });
    commands.bind("N4", [this] { save(m_window.document().fileName, m_window.document().code, 1); });
    commands.bind("N5", [this] { saveAs(); });
    // These seven ids share one handler, which receives the item's position and derives the
    // encoding from it.
    for (const char* id : {"N53", "N54", "N58", "N61", "N62", "N63", "N64"})
        commands.bindByPosition(id, [this](int position) { reopenInEncoding(position); });
    commands.bind("N8", [this] { insertEncodingName(); });
    commands.bind("N114", [this] { showProperties(); });
    commands.bind("N2", [this] { m_window.requestClose(); });
}

QString FileController::fullPath(const QString& name) const
{
    // The document keeps a full path; a relative name is the current folder's file.
    return app::documentPath(name, platform::currentFolder());
}

// DocumentState is touched only after the load, the commit and a possible restore have gone
// through. On false it still describes the previous document, and open resets it.
bool FileController::read(const QString& path, std::optional<int> code, QString* error)
{
    platform::TSynEdit& editor = m_window.editor();
    std::unique_ptr<platform::DocumentLoader> loader;
    const bool styled = m_window.highlighter() != nullptr;
    // The loader is created in the first callback, when the size hint is known, and filled in the
    // second. It outlives the call because commit() comes afterwards.
    const ReadResult r = readTextFile(
        path, code, m_ansiCharset,
        [&](qint64 sizeHint) {
            loader = editor.BeginLoad(sizeHint, styled);
            return loader != nullptr;
        },
        [&](const char* utf8, qint64 size) { return loader->addData(utf8, size); });
    // The test of r.ok comes first because a failed read may have left no loader to commit.
    if (r.ok && !loader->commit()) {
        if (error) *error = msg(settings::MsgNoMemory);
        return false;
    }
    if (!r.ok) {
        if (error) *error = r.error;
        return false;
    }
    // The restore changes the file on disk, so the text just loaded is out of date: the editor is
    // emptied and the reading starts over with the same code. If the user declines or the restore
    // fails, the text already loaded is kept.
    if (!r.interruptedSaveBackup.isEmpty() && offerRestore(path, r.interruptedSaveBackup)) {
        editor.ClearAll();
        return read(path, code, error);
    }
    // The break style and the final break are kept in the editor, not in DocumentState; write asks
    // the editor for its closing break when saving.
    editor.SetLineBreaks(QByteArrayView(codec::breakBytes(r.breaks.style)),
                         QByteArrayView(codec::breakBytes(r.breaks.final)));
    DocumentState& doc = m_window.document();
    doc.code = r.code;
    doc.size = r.size;
    doc.fileName = path;
    // The warning comes after the state is set, because a message box runs an event loop and other
    // handlers may look at the document meanwhile.
    if (r.lossy)
        m_window.prompter().message(msg(settings::MsgLossyOpen).arg(codec::encodingName(doc.code)) +
                                        QStringLiteral("\r\n") + msg(settings::MsgLossyOpenDetail),
                                    QMessageBox::Warning, QMessageBox::Ok, r.lossDescription);
    return true;
}

// True only when the file on disk was really replaced, which tells read to load it again. A
// refusal and a failed restore both give false, but only the failure is reported.
bool FileController::offerRestore(const QString& path, const QString& backup)
{
    app::Prompter& prompter = m_window.prompter();
    const QString question = msg(settings::MsgInterruptedSave) + QStringLiteral("\r\n") + backup +
                             QStringLiteral("\r\n") + msg(settings::MsgRestoreQuestion);
    if (prompter.message(question, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) !=
        QMessageBox::Yes)
        return false;  // the copy stays until the next save of the file
    QString error;
    if (platform::restoreInterruptedSave(path, &error)) return true;
    prompter.message(msg(settings::MsgCannotRestore), QMessageBox::Critical, QMessageBox::Ok, error);
    return false;
}

// Both error and declined must point to something, unlike the error of read, which may be null.
// Example: with lost = 3 and the answer No, declined becomes true, error stays untouched and
// nothing is written.
bool FileController::write(const QString& path, int code, QString* error, bool* declined)
{
    platform::TSynEdit& editor = m_window.editor();
    *declined = false;
    const qint64 lost = unrepresentableCount(editor.TextView(), code, m_ansiCharset);
    if (lost > 0) {
        const QString question = msg(settings::MsgLossySave).arg(lost).arg(codec::encodingName(code)) +
                                 QStringLiteral("\r\n") + msg(settings::MsgSaveAnyway);
        if (m_window.prompter().message(question, QMessageBox::Question,
                                        QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
            *declined = true;
            return false;
        }
    }
    // Fetched again: the question ran an event loop.
    const WriteResult r =
        writeTextFile(path, code, editor.TextView(), editor.ClosingBreak().toStdString(), m_ansiCharset);
    if (!r.ok) {
        *error = r.error;
        return false;
    }
    // Set only after a successful write, so a failed Save as leaves the document under its old
    // name. Encoding and stamp are left to writeFile and save.
    m_window.document().fileName = path;
    m_window.document().size = r.size;
    editor.SetModified(false);
    return true;
}

void FileController::open(const QString& name, std::optional<int> code, int filterIndex)
{
    // The path is worked out before anything is reset. revert and reopenInEncoding pass the
    // document's own fileName by reference, and the failure branch below clears that string.
    const QString path = fullPath(name);
    m_window.editor().ClearAll();
    QString error;
    const bool ok = read(path, code, &error);
    if (!ok) {
        m_window.prompter().message(msg(settings::MsgCannotOpen), QMessageBox::Critical, QMessageBox::Ok,
                                    error);
        // After a failure the document is untitled with size 0 and code 0, matching the emptied
        // editor.
        DocumentState& doc = m_window.document();
        doc.fileName.clear();
        doc.size = 0;
        doc.code = 0;
    }
    // Emitted once name, size and code are final for both outcomes, so a listener sees a
    // consistent document. The path is passed along because fileName is empty after a failure.
    emit fileNameSettled(path, filterIndex, ok);
    showSize();
    m_window.recentFiles().add(path);
    m_window.document().stamp = fileStamp(path);
}

// True only if the file was written. Refusing to touch a read-only file returns early, leaving the
// recent list and the stamp as they were; a failed write still updates both.
bool FileController::save(const QString& name, int code, int filterIndex)
{
    const QString path = fullPath(name);
    bool written = false;
    if (!platform::pathExists(path) || !isReadOnlyFile(path)) {
        written = writeFile(path, code, filterIndex);
    } else {
        if (m_window.prompter().message(msg(settings::MsgReadOnlyAttr), QMessageBox::Question,
                                        QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return false;
        if (setReadOnlyFile(path, false)) {
            written = writeFile(path, code, filterIndex);
        } else {
            // errno is fetched before the prompt, as later calls may change it.
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            m_window.prompter().message(msg(settings::MsgCannotSave), QMessageBox::Critical, QMessageBox::Ok,
                                        reason);
        }
        // Restores the attribute after a failed write too, so the file does not stay writable by
        // accident.
        setReadOnlyFile(path, true);
    }
    m_window.recentFiles().add(path);
    // Without a new stamp after the write, watchQuestion would take our own save for a change from
    // outside and offer to reload.
    m_window.document().stamp = fileStamp(path);
    return written;
}

bool FileController::writeFile(const QString& path, int code, int filterIndex)
{
    QString error;
    bool declined = false;
    const bool ok = write(path, code, &error, &declined);
    if (ok) {
        // The encoding becomes the document's only when the file really has it; after a failed
        // save the previous code stays.
        m_window.document().code = code;
    } else {
        // Set even if the text was unmodified before, since askSaveChanges reads this flag to
        // learn whether the save happened.
        m_window.editor().SetModified(true);
        // A refused substitution is the user's own choice; anything else is a failure
        // that must not pass silently.
        if (!declined)
            m_window.prompter().message(msg(settings::MsgCannotSave), QMessageBox::Critical, QMessageBox::Ok,
                                        error);
    }
    emit fileNameSettled(path, filterIndex, ok);
    showSize();
    return ok;
}

// False means the user backed out; true means only that a save was tried. The outcome has to be
// read from the editor's modified flag.
bool FileController::saveAs()
{
    app::FileDialogRequest request;
    request.save = true;
    if (!m_window.document().untitled())
        request.folder = QFileInfo(m_window.document().fileName).absolutePath();
    request.proposedName = msg(settings::MsgUntitled) + QStringLiteral(".txt");
    const std::optional<app::FileChoice> choice = m_window.prompter().chooseFile(request);
    if (!choice) return false;
    // If the extension rule leaves the path unchanged, the dialog's own question was enough and no
    // second one is asked.
    const QString name = syntax::defaultExt(choice->filterIndex, choice->path);
    // The dialog asked about the name typed; an appended extension may hit another file.
    if (name != choice->path && platform::pathExists(name) &&
        m_window.prompter().message(
            msg(settings::MsgAlreadyExists).arg(name) + QStringLiteral("\r\n") + msg(settings::MsgReplaceIt),
            QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    save(name, choice->code, choice->filterIndex);
    return true;
}

bool FileController::askSaveChanges()
{
    const bool modified = m_window.editor().Modified();
    // Only a filler for the unmodified case, in which saveChangesStep ignores the answer.
    SaveChangesAnswer answer = SaveChangesAnswer::No;
    if (modified) {
        const int button =
            m_window.prompter().message(msg(settings::MsgSaveChanges), QMessageBox::Question,
                                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Whatever is neither Yes nor No becomes Cancel, so an unexpected result never discards
        // text.
        answer = button == QMessageBox::Yes  ? SaveChangesAnswer::Yes
                 : button == QMessageBox::No ? SaveChangesAnswer::No
                                             : SaveChangesAnswer::Cancel;
    }
    const DocumentState& doc = m_window.document();
    // A document with a name whose file is gone is handled like an untitled one: modified, Yes and
    // no file on disk give SaveAs.
    switch (saveChangesStep(modified, answer, isFile(doc.fileName))) {
        case SaveChangesStep::Proceed:
            return true;
        case SaveChangesStep::Cancel:
            return false;
        case SaveChangesStep::Save:
            // The result is not needed here, because the return below checks the modified flag for
            // both ways of saving.
            save(doc.fileName, doc.code, 1);
            break;
        case SaveChangesStep::SaveAs:
            if (!saveAs()) return false;
            break;
    }
    // Going on after a save that did not happen would throw the changes away.
    return !m_window.editor().Modified();
}

void FileController::newDocument()
{
    if (!askSaveChanges()) return;
    m_window.editor().ClearAll();
    // The empty name is what makes the document untitled, and it keeps the watch from reporting a
    // vanished file.
    m_window.document().fileName.clear();
}

// Asks nothing about unsaved changes; a caller that wants to keep them must call askSaveChanges
// first.
void FileController::openFile(const QString& path, int filterIndex)
{
    open(path, std::nullopt, filterIndex);
}

// Passes the current code so that the file is read in the same encoding again.
void FileController::revert()
{
    const DocumentState& doc = m_window.document();
    open(doc.fileName, int(codec::encodingFromCode(doc.code)), 1);
}

// Position 0 passes no encoding, and later positions are one above their code: position 3 opens
// the file with code 2.
void FileController::reopenInEncoding(int position)
{
    // Unsaved changes are replaced by the file's content, without a question.
    open(m_window.document().fileName, position == 0 ? std::nullopt : std::optional<int>(position - 1), 1);
}

void FileController::insertEncodingName()
{
    platform::TSynEdit& editor = m_window.editor();
    // Noted before the insertion. With a selection it is the start, which stays valid because only
    // text from there on is replaced.
    const platform::BufferCoord remembered = editor.SelAvail() ? editor.BlockBegin() : editor.CaretXY();
    editor.SetSelText(codec::encodingName(m_window.document().code));
    if (settings::current().pasteaftercaret) editor.SetCaretXY(remembered);
}

void FileController::watchFile()
{
    DocumentState& doc = m_window.document();
    const bool onDisk = isFile(doc.fileName);
    // A stamp is read only for an existing file; otherwise the missing() value stands in, and
    // watchQuestion does not look at it.
    switch (watchQuestion(doc, onDisk, onDisk ? fileStamp(doc.fileName) : FileStamp::missing())) {
        case WatchQuestion::None:
            break;
        case WatchQuestion::Reload:
            if (m_window.prompter().message(msg(settings::MsgChangedOutside), QMessageBox::Question,
                                            QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
                revert();
            // Renewed after No as well, so that the same change is not asked about at the next
            // check.
            doc.stamp = fileStamp(doc.fileName);
            break;
        case WatchQuestion::Save:
            if (m_window.prompter().message(msg(settings::MsgVanished), QMessageBox::Question,
                                            QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
                save(doc.fileName, doc.code, 1);
                doc.stamp = fileStamp(doc.fileName);
            }
            // Set after either answer, so watchQuestion returns None the next time the file is
            // absent.
            doc.vanished = true;
            break;
    }
}

void FileController::showProperties()
{
    showFileProperties(m_window.window(), m_window.document().fileName, m_window.document().code);
}

// Reads the size from the document, so open and writeFile call it after the size is settled.
void FileController::showSize()
{
    m_window.statusBar().setPanelText(app::StatusBar::SizePanel, app::sizeText(m_window.document().size));
}

}  // namespace document
