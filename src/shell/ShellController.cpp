/*
 * Carries out the window's commands that reach outside the document: starting programs and further
 * windows, recent files, file associations and drops. bindCommands ties them to menu items,
 * settingsApplied supplies the drop options and the portable flag, and drops come in through the
 * event filter or the editor's signal and meet in dropFiles. Programs are started through
 * m_launcher, while questions and dialogs go through the window's prompter. Files for this window
 * pass the save question first; further ones go to new processes.
 */
#include "shell/ShellController.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMimeDatabase>
#include <QStandardPaths>

#include "app/services/Commands.h"
#include "app/services/Prompter.h"
#include "app/services/WindowServices.h"
#include "document/DocumentState.h"
#include "platform/desktop/AssociationStore.h"
#include "platform/desktop/Launcher.h"
#include "platform/editor/TSynEdit.h"
#include "settings/MessageTable.h"
#include "settings/Settings.h"
#include "settings/SettingsFile.h"
#include "shell/AssociationsDialog.h"
#include "shell/DropDialog.h"
#include "shell/OpenWithDialog.h"
#include "shell/RecentFiles.h"
#include "shell/Registration.h"
#include "shell/RunDialog.h"

namespace shell {

using platform::desktop::Launcher;
using settings::msg;

// Passes the system launcher on; the other constructor lets the caller supply its own.
ShellController::ShellController(app::WindowServices& window, QObject* parent)
    : ShellController(window, platform::desktop::systemLauncher(), parent)
{
}

ShellController::ShellController(app::WindowServices& window, Launcher& launcher, QObject* parent)
    : Controller(window, parent), m_launcher(launcher), m_program(QCoreApplication::applicationFilePath())
{
    // Drops anywhere on the window arrive here (the editor passes on what it does not take).
    window.window().installEventFilter(this);
    // Queued, so dropFiles, which may show a modal dialog, runs after the code that emitted the
    // signal has returned.
    connect(&window.editor(), &platform::TSynEdit::filesDropped, this, &ShellController::dropFiles,
            Qt::QueuedConnection);
}

void ShellController::bindCommands(app::Commands& commands)
{
    commands.bind(QStringLiteral("N119"), [this] { newWindow(); });
    commands.bind(QStringLiteral("N122"), [this] { emptyWindow(); });
    commands.bind(QStringLiteral("N124"), [this] { executeDocument(); });
    commands.bind(QStringLiteral("N80"), [this] { openWith(); });
    commands.bind(QStringLiteral("N163"), [this] { showInFileManager(); });
    commands.bind(QStringLiteral("N38"), [this] { runCommand(); });
    commands.bind(QStringLiteral("N175"), [this] { openAllRecent(); });
    commands.bind(QStringLiteral("N130"), [this] { deleteMissingRecent(); });
    commands.bind(QStringLiteral("N132"), [this] { clearRecent(); });
    commands.bind(QStringLiteral("N174"), [this] { editAssociations(); });
    // The recent menu is built each time it is about to open, so it needs no update when the list
    // changes. Without that item or its menu nothing is connected.
    if (QAction* recent = commands.item(QStringLiteral("N127")); recent && recent->menu())
        connect(recent->menu(), &QMenu::aboutToShow, this, &ShellController::fillRecentMenu);
}

void ShellController::settingsApplied(const settings::Settings& s)
{
    // The order matches the fields of DropOptions: folders first, then subfolders.
    m_dropOptions = {s.scandropfolders, s.scansubfolders};
    // Portable copies leave the desktop alone: no associations for the whole run.
    m_portable = settings::readSavePlace(m_window.programFolder()) == 2;
    if (m_portable)
        if (QAction* item = m_window.commands().item(QStringLiteral("N174"))) item->setEnabled(false);
}

QString ShellController::documentFolder() const
{
    return QFileInfo(m_window.document().fileName).absolutePath();
}

void ShellController::tell(const QString& text)
{
    m_window.prompter().message(text, QMessageBox::Information, QMessageBox::Ok);
}

void ShellController::openInNewWindow(const QString& path)
{
    // The name is one argument of its own: no shell, no quoting for a shell to undo.
    m_launcher.startProgram(m_program, {path}, QFileInfo(path).absolutePath());
}

void ShellController::openHere(const QString& path)
{
    // If the user cancels the save question, the current document stays and the file is not
    // opened.
    if (m_window.documents().askSaveChanges()) m_window.documents().openFile(path);
}

void ShellController::newWindow()
{
    openInNewWindow(m_window.document().fileName);
}

void ShellController::emptyWindow()
{
    // No arguments gives an empty window; the working folder is the program's, not the document's.
    m_launcher.startProgram(m_program, {}, m_window.programFolder());
}

// Tries three ways in a fixed order: a .desktop file through gio after a question, an executable
// file directly, and the rest with the default application for its type. Each way ends the method,
// and a failed start is told to the user.
void ShellController::executeDocument()
{
    const QString path = m_window.document().fileName;
    const QFileInfo info(path);
    // Tested before the executable bit, because a launcher file can carry that bit too and would
    // then start without the question.
    if (path.endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive)) {
        // A launcher file runs whatever its Exec line says: only with the user's consent.
        if (m_window.prompter().message(msg(settings::MsgLauncherQuestion).arg(info.fileName()) +
                                            QStringLiteral("\r\n") + msg(settings::MsgRunIt),
                                        QMessageBox::Question,
                                        QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
        if (!m_launcher.startProgram(QStringLiteral("gio"), {QStringLiteral("launch"), path},
                                     documentFolder()))
            tell(msg(settings::MsgLauncherFailed).arg(info.fileName()));
        return;
    }
    // isFile is needed as well: folders usually have the executable bit set on Unix.
    if (info.isFile() && info.isExecutable()) {
        if (!m_launcher.startProgram(path, {}, documentFolder()))
            tell(msg(settings::MsgCannotStart).arg(info.fileName()));
        return;
    }
    if (!m_launcher.openWithDefault(path)) tell(msg(settings::MsgNoApplication).arg(info.fileName()));
}

void ShellController::openWith()
{
    const QString path = m_window.document().fileName;
    // The desktop's own chooser comes first; our dialog is the fallback when the launcher returns
    // false.
    if (m_launcher.chooseApplicationFor(path)) return;
    QStringList types;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    // Parent types widen the choice: for text/x-csrc the list also holds text/plain, so general
    // text editors are offered. The file's own type stays in front.
    types << type.name() << type.allAncestors();
    OpenWithDialog dialog(path,
                          platform::desktop::applicationsFor(
                              types, QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)),
                          &m_window.window());
    if (m_window.prompter().execDialog(dialog) != QDialog::Accepted) return;
    const QStringList command = dialog.commandFor(path);
    // Empty when no application was selected or the typed line gave no words; nothing is started
    // then.
    if (command.isEmpty()) return;
    if (!m_launcher.startProgram(command.first(), command.mid(1), documentFolder()))
        tell(msg(settings::MsgCannotStart).arg(command.first()));
}

void ShellController::showInFileManager()
{
    const QString path = m_window.document().fileName;
    if (m_launcher.showInFileManager(path)) return;
    // When the file itself cannot be shown, its folder is opened with the default application, and
    // the message appears only if that fails too.
    if (!m_launcher.openWithDefault(documentFolder()))
        tell(msg(settings::MsgNoFileManager).arg(QDir::toNativeSeparators(path)));
}

void ShellController::runCommand()
{
    RunDialog dialog(m_commandHistory, &m_window.window());
    if (m_window.prompter().execDialog(dialog) != QDialog::Accepted) return;
    const QString line = dialog.command();
    const QStringList words = splitCommandLine(line);
    if (words.isEmpty()) {
        // A non-empty line without words is taken as an unclosed quote; an empty line ends
        // quietly.
        if (!line.isEmpty()) tell(msg(settings::MsgUnclosedQuote));
        return;
    }
    // Remembered before the start, so a command that fails to start can be picked from the history
    // and corrected. The trimmed line is stored, not the split words.
    m_commandHistory = rememberCommand(m_commandHistory, line);
    // An untitled document has no folder of its own, so the command runs in the home folder.
    const QString folder = m_window.document().untitled() ? QDir::homePath() : documentFolder();
    if (!m_launcher.startProgram(words.first(), words.mid(1), folder))
        tell(msg(settings::MsgCannotStart).arg(words.first()));
}

void ShellController::openRecent(const QString& path)
{
    // The save question comes before the check that the file exists, so cancelling it also avoids
    // the error message.
    if (!m_window.documents().askSaveChanges()) return;
    if (QFileInfo(path).isFile())
        m_window.documents().openFile(path);
    else
        m_window.prompter().message(settings::msg(settings::MsgCannotOpen), QMessageBox::Critical,
                                    QMessageBox::Ok);
}

void ShellController::openAllRecent()
{
    // A copy, because opening a file may change the live list while this loop still walks it.
    const QStringList files = m_window.recentFiles().files();
    if (files.isEmpty()) return;
    openHere(files.first());
    for (qsizetype i = 1; i < files.size(); ++i) openInNewWindow(files[i]);
}

void ShellController::deleteMissingRecent()
{
    const QStringList files = m_window.recentFiles().files();
    // The loop walks a copy and removes by path from the live list, so removals cannot shift its
    // indexes. A path that now names a folder counts as missing too.
    for (qsizetype i = files.size() - 1; i >= 0; --i)
        if (!QFileInfo(files[i]).isFile()) m_window.recentFiles().remove(files[i]);
    m_window.refreshNow();
}

void ShellController::clearRecent()
{
    m_window.recentFiles().clear();
    m_window.refreshNow();
}

void ShellController::fillRecentMenu()
{
    app::Commands& commands = m_window.commands();
    // The old items go first, or each opening of the menu would add the whole list again.
    commands.clearDynamicItems(QStringLiteral("N127"));
    for (const QString& path : m_window.recentFiles().files())
        commands.addDynamicItem(QStringLiteral("N127"), path, [this, path] { openRecent(path); });
}

void ShellController::editAssociations()
{
    // Checked here as well as by disabling the menu item, so the command does nothing in portable
    // mode however it is reached.
    if (m_portable) return;
    std::unique_ptr<platform::desktop::AssociationStore> own;
    platform::desktop::AssociationStore* store = m_store;
    // A store already set in m_store is used as it is. Otherwise one is made for this call, and
    // own keeps it alive until the commit below.
    if (!store) {
        own = std::make_unique<platform::desktop::XdgAssociationStore>(
            platform::desktop::XdgAssociationStore::forCurrentUser());
        store = own.get();
    }
    const auto types = platform::desktop::classifyExtensions(associationExtensions());
    AssociationsDialog dialog(associationRows(types, *store), &m_window.window());
    m_window.translator().translateDialog(dialog);
    if (m_window.prompter().execDialog(dialog) != QDialog::Accepted) return;
    // The changes are made on the store, and commit then saves them. Cancelling the dialog returns
    // earlier, before the store is altered.
    applyAssociationRows(*store, dialog.rows());
    QString error;
    if (!store->commit(&error))
        m_window.prompter().message(msg(settings::MsgAssociationsNotSaved), QMessageBox::Critical,
                                    QMessageBox::Ok, error);
}

void ShellController::dropFiles(const QStringList& paths)
{
    // The result holds either one file for this window, several to offer, or nothing, for instance
    // when only empty folders were dropped.
    const DropOutcome outcome = processDrop(paths, systemFileTree(), m_dropOptions);
    if (!outcome.openHere.isEmpty()) {
        openHere(outcome.openHere);
        return;
    }
    if (outcome.offer.isEmpty()) return;
    DropDialog dialog(outcome.offer, m_dropOptions, &m_window.window());
    m_window.translator().translateDialog(dialog);
    if (m_window.prompter().execDialog(dialog) != QDialog::Accepted) return;
    // The dialog may have gained paths from further drops, so the choice is read from it and not
    // from the first outcome. The first checked file opens here, the others each in a new window.
    const QStringList checked = dialog.checkedPaths();
    if (checked.isEmpty()) return;
    openHere(checked.first());
    for (qsizetype i = 1; i < checked.size(); ++i) openInNewWindow(checked[i]);
}

bool ShellController::eventFilter(QObject* watched, QEvent* event)
{
    // Events of other objects go on untouched.
    if (watched != &m_window.window()) return false;
    if (event->type() == QEvent::DragEnter) {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        if (drag->mimeData()->hasUrls()) drag->acceptProposedAction();
        // Returning true ends the event here; a drag without URLs stays unaccepted and passes on
        // to normal handling.
        return drag->isAccepted();
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        // The paths are taken out now, because the event and its data do not outlive this handler
        // while dropFiles runs later.
        const QStringList paths = localPaths(drop->mimeData());
        drop->acceptProposedAction();
        // After the drop returns: a modal dialog inside a drop handler would hold the source.
        QMetaObject::invokeMethod(
            this, [this, paths] { dropFiles(paths); }, Qt::QueuedConnection);
        return true;
    }
    return false;
}

}  // namespace shell
