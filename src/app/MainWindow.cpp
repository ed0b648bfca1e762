/*
 * Sets up the window around one editor and passes work between the controllers, the command table
 * and the settings. The constructor builds the widgets and the command table, then adds the
 * controllers, which bind their commands at once, and starts three timers. start comes next: it
 * loads the settings, hands them to the controllers and carries out the command line. From then on
 * the timers copy the state of editor and document into the status bar, the menu items and the
 * caption. Closing first asks about unsaved changes, then saves the settings.
 */
#include "app/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <cstdio>

#include "about/AboutDialog.h"
#include "app/Caption.h"
#include "app/CommandLine.h"
#include "app/CommandTable.h"
#include "app/Enabling.h"
#include "app/StatusBar.h"
#include "app/WindowPrompter.h"
#include "document/FileController.h"
#include "document/codec/Encoding.h"
#include "editing/EditController.h"
#include "platform/editor/TSynEdit.h"
#include "platform/fs/PathBytes.h"
#include "platform/fs/ProgramFolder.h"
#include "printing/PrintController.h"
#include "printing/PrinterWatch.h"
#include "search/NavigationController.h"
#include "search/SearchController.h"
#include "settings/MessageTable.h"
#include "settings/Settings.h"
#include "settings/SettingsController.h"
#include "settings/ViewController.h"
#include "settings/language/LanguageController.h"
#include "shell/RecentFiles.h"
#include "shell/Registration.h"
#include "shell/ShellController.h"
#include "shell/TrayController.h"
#include "syntax/SyntaxController.h"

namespace app {

namespace {

bool isFile(const QString& name)
{
    return platform::isRegularFile(name);
}

}  // namespace

// Members are initialised in the order the class declares them: m_printerQuery has its final value
// before m_printers copies it, and the command table is complete before the body adds the first
// controller. An empty argument selects the real prompter or printer query.
MainWindow::MainWindow(std::unique_ptr<Prompter> prompter, std::function<bool()> printerQuery)
    : m_editor(new platform::TSynEdit(this)),
      m_statusBar(new StatusBar({100, 80, 100, 120}, this)),
      m_recent(std::make_unique<shell::RecentFiles>()),
      m_prompter(prompter ? std::move(prompter) : std::make_unique<WindowPrompter>(*this)),
      m_commands(new CommandTable(*this)),
      m_printerQuery(printerQuery ? std::move(printerQuery) : &printing::PrinterWatch::systemHasPrinter),
      m_printers(std::make_unique<printing::PrinterWatch>(m_printerQuery)),
      m_programFolder(platform::programFolder())
{
    setWindowTitle(QStringLiteral("Norvane"));
    resize(600, 376);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    m_editor->setFont(font);
    setCentralWidget(m_editor);
    setStatusBar(m_statusBar);
    for (QMenu* menu : m_commands->menuBarMenus()) {
        menuBar()->addMenu(menu);
        connect(menu, &QMenu::aboutToHide, this, &MainWindow::giveEditorFocusSoon);
    }
    // The menu decides what a shortcut does; Scintilla must not act on one by itself.
    for (QAction* action : m_commands->items())
        if (!action->shortcut().isEmpty()) m_editor->RemoveKeyBinding(action->shortcut());
    m_editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_editor, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        prepareContextMenu();
        m_commands->contextMenu().exec(m_editor->mapToGlobal(at));
    });

    // The order matters beyond start-up: each later round of calls, such as settingsApplied,
    // listsSaving and fillEnableState, visits the controllers in this sequence. The four kept
    // pointers are for direct calls; m_controllers owns the objects.
    m_files = &add<document::FileController>();
    add<editing::EditController>();
    m_syntax = &add<syntax::SyntaxController>();
    m_settings = &add<settings::SettingsController>();
    add<settings::ViewController>();
    m_language = &add<settings::LanguageController>();
    add<shell::ShellController>();
    add<search::SearchController>();
    add<search::NavigationController>();
    add<shell::TrayController>();
    add<about::AboutController>();
    add<printing::PrintController>();
    connect(m_files, &document::FileController::fileNameSettled, m_syntax,
            &syntax::SyntaxController::chooseLanguage);
    startTimers();
}

// Defined here, where the types held by unique_ptr are complete. The controllers are destroyed
// before the base class deletes the window's children, so the editor and the command table outlive
// them.
MainWindow::~MainWindow() = default;

template <class T>
T& MainWindow::add()
{
    auto controller = std::make_unique<T>(static_cast<WindowServices&>(*this));
    T& added = *controller;
    // The controller is not in m_controllers yet, so while it binds, controller<T>() finds only
    // those added earlier. The returned reference stays valid when the vector grows, as the vector
    // holds pointers.
    controller->bindCommands(*m_commands);
    m_controllers.push_back(std::move(controller));
    return added;
}

bool MainWindow::start(const QStringList& arguments)
{
    // The lists exist only after loading, and the controllers get them before the settings are
    // applied. The command line comes last, so a document it names opens with the user's settings
    // in force.
    m_settings->loadSettings();
    for (const auto& c : m_controllers) c->listsLoaded(m_settings->lists());
    applySettings();
    m_language->listLanguages();
    runCommandLine(arguments);
    return !m_endRequested;
}

void MainWindow::runCommandLine(const QStringList& arguments)
{
    // Asked when "/p" is read, with a time limit: at start-up the watch may not have answered.
    const std::function<bool()> printerNow = [this] {
        return printing::PrinterWatch::hasPrinterWithin(std::chrono::seconds(3), m_printerQuery);
    };
    const CommandLine cl = parseCommandLine(arguments, printerNow, &platform::pathExists);
    if (cl.unregister) {
        shell::removeAllFileAssociations(shell::DesktopPlaces::forCurrentUser());
        m_endRequested = true;
    }
    const QString name = documentPath(cl.documentName, platform::currentFolder());
    // An existing path is opened; a missing one is created only when the command line asks for it,
    // and otherwise the editor keeps its empty text.
    if (platform::pathExists(name)) {
        m_files->open(name, std::nullopt, 1);
        if (cl.print) {
            QString error;
            if (!controller<printing::PrintController>()->printWithoutDialog(&error))
                std::fprintf(stderr, "norvane: the document was not printed. %s\n", qPrintable(error));
            // Set whether or not printing worked: a print run ends without showing the window,
            // which is why the error goes to stderr.
            m_endRequested = true;
        }
    } else if (cl.create && !name.isEmpty()) {
        m_files->save(name, 0, 1);
    }
    if (cl.paste) m_editor->PasteFromClipboard();
    if (cl.quit) m_endRequested = true;
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // ActivationChange arrives both when the window gains and when it loses activation; only the
    // gain may move the focus.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) giveEditorFocusSoon();
}

void MainWindow::giveEditorFocusSoon()
{
    // Qt leaves the focus on the menu bar after Esc closes a menu opened by a click, and gives
    // it back there when a dialog closes, so the next keys would be lost. The check runs once
    // the event that closed the menu is done: by then a neighbouring menu or a dialog the
    // item opened is up, and keeps the keys.
    QTimer::singleShot(0, this, [this] {
        if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return;
        if (!m_editor->hasFocus()) m_editor->setFocus(Qt::OtherFocusReason);
    });
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // False means the window has to stay open, so the close is refused before any settings are
    // written.
    if (!m_files->askSaveChanges()) {
        event->ignore();
        return;
    }
    saveSettings();
    event->accept();
}

Commands& MainWindow::commands()
{
    return *m_commands;
}

DocumentActions& MainWindow::documents()
{
    return *m_files;
}

syntax::TSynCustomHighlighter* MainWindow::highlighter()
{
    return m_syntax->highlighter();
}

bool MainWindow::hasPrinter() const
{
    // Needs both a printer and a bound N7: without a controller behind the print command, a
    // printer alone does not count.
    return m_commands->isBound(QStringLiteral("N7")) && m_printers->available();
}

void MainWindow::applySettings()
{
    for (const auto& c : m_controllers) c->settingsApplied(settings::current());
}

void MainWindow::saveSettings()
{
    // Works on a copy of the loaded lists, so entries that no controller changes are written back
    // as they were. The recent files are filled in before the controllers get their turn.
    settings::Lists lists = m_settings->lists();
    lists.recent = m_recent->files();
    for (const auto& c : m_controllers) c->listsSaving(lists);
    m_settings->saveSettings(lists);
}

void MainWindow::translateDialog(QWidget& dialog)
{
    m_language->translateDialog(dialog);
}

void MainWindow::startTimers()
{
    // Single-shot timers armed again 100 ms after each run, so a run never overlaps itself,
    // even while its own question is open; Qt timers keep firing in the nested event loops
    // of dialogs, message boxes and menus.
    for (void (MainWindow::*task)() :
         {&MainWindow::refreshStatus, &MainWindow::watchFile, &MainWindow::refreshEnabling}) {
        auto* timer = new QTimer(this);
        timer->setSingleShot(true);
        timer->setInterval(100);
        connect(timer, &QTimer::timeout, this, [this, task, timer] {
            (this->*task)();
            // Armed only after the task has returned: a run of 40 ms repeats about every 140 ms.
            // As each task has its own timer, one that waits for an answer holds up only itself.
            timer->start();
        });
        timer->start();
    }
}

void MainWindow::refreshNow()
{
    refreshStatus();
    refreshEnabling();
}

void MainWindow::refreshStatus()
{
    const platform::BufferCoord caret = m_editor->CaretXY();
    m_statusBar->setPanelText(StatusBar::CaretPanel, QStringLiteral("%1:%2").arg(caret.Line).arg(caret.Char));
    // Keeps the current settings in step with the editor, so a later applySettings hands out the
    // typing mode in use and not the one last loaded.
    settings::current().insertmode = m_editor->InsertMode();
    m_statusBar->setPanelText(StatusBar::ModePanel, m_editor->InsertMode() ? QStringLiteral("Insert")
                                                                           : QStringLiteral("Overwrite"));
    m_statusBar->setPanelText(StatusBar::EncodingPanel, document::codec::encodingName(m_document.code));
}

void MainWindow::watchFile()
{
    m_files->watchFile();
}

void MainWindow::refreshEnabling()
{
    EnableState s;
    s.printer = m_printers->available();
    s.fileOnDisk = isFile(m_document.fileName);
    s.hasText = m_editor->LinesCount() > 0;
    s.hasSelection = m_editor->SelAvail();
    s.canPaste = m_editor->CanPaste();
    s.canUndo = m_editor->CanUndo();
    s.canRedo = m_editor->CanRedo();
    s.modified = m_editor->Modified();
    s.readOnly = m_editor->ReadOnly();
    s.hasRecentFiles = m_recent->count() > 0;
    // Runs after the window's own values are in and before the rules read them. hasSearchText and
    // hasReplaceText are not set above, so they stay false unless a controller fills them.
    for (const auto& c : m_controllers) c->fillEnableState(s);
    for (const ItemEnabled& item : enablingRules(s))
        m_commands->setEnabled(QString::fromLatin1(item.name), item.enabled);
    if (!s.fileOnDisk) m_statusBar->setPanelText(StatusBar::SizePanel, QString());
    const QString text = caption(s.modified, s.readOnly, m_document.fileName, s.fileOnDisk,
                                 settings::msg(settings::MsgReadOnlyCaption));
    if (windowTitle() != text) setWindowTitle(text);
}

void MainWindow::prepareContextMenu()
{
    // An existing selection is kept. The items that depend on one are switched by the next timed
    // refresh, which also runs while the menu is open.
    if (!m_editor->SelAvail()) m_editor->SelectWordAtCaret();
}

}  // namespace app
