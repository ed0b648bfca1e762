// New, Open, Revert, Save, Save as and the reading and writing behind them.
#include <QFileInfo>
#include <QMessageBox>
#include <cerrno>
#include <cstring>

#include "app/CommandLine.h"
#include "app/SizeText.h"
#include "app/StatusBar.h"
#include "app/uMainFrm.h"
#include "document/FileStamp.h"
#include "document/TextFile.h"
#include "document/codec/Encoding.h"
#include "platform/editor/TSynEdit.h"
#include "settings/MessageTable.h"
#include "shell/RecentFiles.h"
#include "syntax/Catalogue.h"

using settings::msg;

namespace {

// A bare name means a file in the program folder; the document keeps a full path.
QString documentPath(const QString& name, const QString& appath)
{
    // An empty name is handed back as it is, so an untitled document is not turned into some
    // absolute path.
    const QString path = app::inProgramFolder(name, appath);
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}

}  // namespace

// The document fields change only after both the read and the commit have succeeded. On false they
// still hold the previous document's name, size and code, and MyOpenFile is the one that clears
// them.
bool TMain::MyReadFile(const QString& path, std::optional<int> code, QString* error)
{
    std::unique_ptr<platform::DocumentLoader> loader;
    const bool styled = BESyn != nullptr;
    // The first callback creates the loader and the second feeds it UTF-8 text. A missing loader
    // is reported by returning false, because the second callback uses the pointer without testing
    // it.
    const document::ReadResult r = document::readTextFile(
        path, code, AnsiCharset,
        [&](qint64 sizeHint) {
            loader = Edit->BeginLoad(sizeHint, styled);
            return loader != nullptr;
        },
        [&](const char* utf8, qint64 size) { return loader->addData(utf8, size); });
    // The test of r.ok also guards the pointer: after a failed read there may be no loader to
    // commit.
    if (r.ok && !loader->commit()) {
        if (error) *error = QStringLiteral("Not enough memory to hold the file.");
        return false;
    }
    if (!r.ok) {
        if (error) *error = r.error;
        return false;
    }
    curcp = r.code;
    myfsize = r.size;
    MyFileName = path;
    if (r.lossy)
        MyMessage(QStringLiteral("The file cannot be shown exactly in %1.\r\nSaving it will not give back "
                                 "the same bytes.")
                      .arg(document::codec::encodingName(curcp)),
                  QMessageBox::Warning, QMessageBox::Ok, r.lossDescription);
    return true;
}

// False has two meanings here, told apart by declined: true means the user refused the replacement
// of characters, false means the write itself failed and error holds the reason.
bool TMain::MyWriteFile(const QString& path, int code, QString* error, bool* declined)
{
    if (declined) *declined = false;
    const qint64 lost = document::unrepresentableCount(Edit->TextView(), code, AnsiCharset);
    if (lost > 0) {
        const QString question =
            QStringLiteral("%1 character(s) cannot be written in %2 and will be replaced.\r\nSave anyway?")
                .arg(lost)
                .arg(document::codec::encodingName(code));
        if (MyMessage(question, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) !=
            QMessageBox::Yes) {
            if (declined) *declined = true;
            return false;
        }
    }
    // Fetched again: the question ran an event loop.
    const document::WriteResult r = document::writeTextFile(path, code, Edit->TextView(), AnsiCharset);
    if (!r.ok) {
        if (error) *error = r.error;
        return false;
    }
    // Name, size and the modified flag follow the file only once it is written. The encoding is
    // not set here; MySaveFile stores it in curcp.
    MyFileName = path;
    myfsize = r.size;
    Edit->SetModified(false);
    return true;
}

// The old text is cleared before the read, so a failed open leaves an empty editor, not the
// previous document. Callers that must keep unsaved changes ask first, as MyAskOpen does.
void TMain::MyOpenFile(const QString& name, std::optional<int> code, int filterIndex)
{
    const QString path = documentPath(name, appath);
    Edit->ClearAll();
    QString error;
    if (MyReadFile(path, code, &error)) {
        MyChooseSyn(path, filterIndex, true);
    } else {
        MyMessage(msg(settings::MsgCannotOpen), QMessageBox::Critical, QMessageBox::Ok, error);
        // Name, size and code are reset together, so that the window does not go on describing the
        // document whose text was just cleared.
        MyFileName.clear();
        myfsize = 0;
        curcp = 0;
        MyChooseSyn(path, filterIndex, false);
    }
    MySetSizePanel();
    Recent->add(path);
    prev = document::fileStamp(path);
}

// A false answer covers a cancelled question and also a save that failed; in both cases the
// current text stays.
void TMain::MyAskOpen(const QString& path)
{
    if (MyAskSaveChanges()) MyOpenFile(path, std::nullopt, 1);
}

// A missing or writable file is written at once. A read-only one needs the user's consent, and its
// attribute is lifted for the time of the write.
void TMain::MySave(const QString& name, int code, int filterIndex)
{
    const QString path = documentPath(name, appath);
    if (!QFileInfo::exists(path) || !document::isReadOnlyFile(path)) {
        MySaveFile(path, code, filterIndex);
    } else {
        if (MyMessage(msg(settings::MsgReadOnlyAttr), QMessageBox::Question,
                      QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
        if (document::setReadOnlyFile(path, false)) {
            MySaveFile(path, code, filterIndex);
        } else {
            // errno is read before the message box opens, since later calls could overwrite it.
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            MyMessage(QStringLiteral("Cannot save file."), QMessageBox::Critical, QMessageBox::Ok, reason);
        }
        // The attribute is put back whether or not the write worked.
        document::setReadOnlyFile(path, true);
    }
    Recent->add(path);
    // The stamp is taken last, after the write and the attribute change, so it describes the file
    // as this save left it.
    prev = document::fileStamp(path);
}

void TMain::MySaveFile(const QString& path, int code, int filterIndex)
{
    QString error;
    bool declined = false;
    if (MyWriteFile(path, code, &error, &declined)) {
        curcp = code;
        MyChooseSyn(path, filterIndex, true);
    } else {
        // The document counts as modified after a failed save, even if it was unmodified before.
        // MyAskSaveChanges relies on this flag to notice the failure.
        Edit->SetModified(true);
        MyChooseSyn(path, filterIndex, false);
        // A refused substitution is the user's own choice; anything else is a failure
        // that must not pass silently.
        if (!declined)
            MyMessage(QStringLiteral("Cannot save file."), QMessageBox::Critical, QMessageBox::Ok, error);
    }
    MySetSizePanel();
}

// True means that a save was attempted, not that it succeeded; false means that the user backed
// out of the dialog or the replace question.
bool TMain::MySaveAs()
{
    const std::optional<FileChoice> choice = runFileDialog(true);
    if (!choice) return false;
    const QString name = syntax::defaultExt(choice->filterIndex, choice->path);
    // The dialog asked about the name typed; an appended extension may hit another file.
    if (name != choice->path && QFileInfo::exists(name) &&
        MyMessage(QStringLiteral("%1 already exists.\r\nDo you want to replace it?").arg(name),
                  QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    MySave(name, choice->code, choice->filterIndex);
    return true;
}

bool TMain::MyAskSaveChanges()
{
    if (!Edit->Modified()) return true;
    const int answer = MyMessage(msg(settings::MsgSaveChanges), QMessageBox::Question,
                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::No) return true;
    // Any result other than Yes or No counts as Cancel.
    if (answer != QMessageBox::Yes) return false;
    if (QFileInfo(MyFileName).isFile())
        MySave(MyFileName, curcp, 1);
    else if (!MySaveAs())
        return false;
    // Going on after a save that did not happen would throw the changes away.
    return !Edit->Modified();
}

void TMain::N105Click(QObject*)
{
    if (!MyAskSaveChanges()) return;
    Edit->ClearAll();
    MyFileName.clear();
}

void TMain::N3Click(QObject*)
{
    if (!MyAskSaveChanges()) return;
    if (const std::optional<FileChoice> choice = runFileDialog(false))
        MyOpenFile(choice->path, std::nullopt, choice->filterIndex);
}

// The current encoding is passed on explicitly, so the file is read again in the encoding in use.
// No save question is asked.
void TMain::N104Click(QObject*)
{
    MyOpenFile(MyFileName, int(document::codec::encodingFromCode(curcp)), 1);
}

void TMain::N4Click(QObject*)
{
    MySave(MyFileName, curcp, 1);
}

void TMain::N5Click(QObject*)
{
    MySaveAs();
}

// Shows the stored size, so it has to run after myfsize has been updated.
void TMain::MySetSizePanel()
{
    Status->setPanelText(2, app::sizeText(myfsize));
}
