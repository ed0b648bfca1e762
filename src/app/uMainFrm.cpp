/*
 * Builds the main window and ties the menu commands to its handlers. The constructor creates the
 * editor, status bar and menus and then starts the periodic refresh; FormCreate follows as a
 * second step that loads the settings and carries out the command line. Menu choices arrive
 * through CommandTable, which also holds the shortcut dispatcher.
 */
#include "app/uMainFrm.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "app/CommandLine.h"
#include "app/CommandTable.h"
#include "app/ShortcutDispatcher.h"
#include "app/StatusBar.h"
#include "document/codec/Encoding.h"
#include "platform/editor/TSynEdit.h"
#include "printing/PrinterWatch.h"
#include "settings/MessageTable.h"
#include "shell/RecentFiles.h"
#include "syntax/Highlighter.h"

TMain* Main = nullptr;

TMain::TMain(QWidget* parent) : QMainWindow(parent)
{
    Main = this;
    setWindowTitle(QStringLiteral("Norvane"));
    resize(600, 376);
    Edit = new platform::TSynEdit(this);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    Edit->setFont(font);
    setCentralWidget(Edit);
    Status = new app::StatusBar({100, 80, 100, 120}, this);
    setStatusBar(Status);
    Recent = std::make_unique<shell::RecentFiles>();
    AnsiCharset = document::codec::systemAnsiCharset();
    // Has to come before the loop, the context menu and startRefresh below, which all rely on the
    // command table.
    buildMenus();
    // The menu decides what a shortcut does; Scintilla must not act on one by itself.
    for (QAction* action : m_commands->items())
        if (!action->shortcut().isEmpty()) Edit->RemoveKeyBinding(action->shortcut());
    Edit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Edit, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // Runs before the menu opens, so the word at the caret is already selected when the menu
        // appears.
        Popup1Popup();
        Popup1->exec(Edit->mapToGlobal(at));
    });
    startRefresh();
}

TMain::~TMain()
{
    // Cleared only if it still points here, so a window created later keeps its place.
    if (Main == this) Main = nullptr;
}

void TMain::buildMenus()
{
    m_commands = new app::CommandTable(*this);
    for (QMenu* menu : m_commands->menuBarMenus()) menuBar()->addMenu(menu);
    Popup1 = &m_commands->contextMenu();
    using Handler = void (TMain::*)(QObject*);
    // Some handlers serve several ids, such as MyOpenDifferCP and MySetSelMode; the item passed to
    // them tells which one was chosen.
    const std::pair<const char*, Handler> handlers[] = {
        {"N105", &TMain::N105Click},     {"N3", &TMain::N3Click},         {"N104", &TMain::N104Click},
        {"N4", &TMain::N4Click},         {"N5", &TMain::N5Click},         {"N53", &TMain::MyOpenDifferCP},
        {"N54", &TMain::MyOpenDifferCP}, {"N58", &TMain::MyOpenDifferCP}, {"N61", &TMain::MyOpenDifferCP},
        {"N62", &TMain::MyOpenDifferCP}, {"N63", &TMain::MyOpenDifferCP}, {"N64", &TMain::MyOpenDifferCP},
        {"N114", &TMain::N114Click},     {"N2", &TMain::N2Click},         {"N11", &TMain::N11Click},
        {"N12", &TMain::N12Click},       {"N17", &TMain::N17Click},       {"N15", &TMain::N15Click},
        {"N16", &TMain::N16Click},       {"N59", &TMain::N59Click},       {"N14", &TMain::N14Click},
        {"N86", &TMain::N86Click},       {"N87", &TMain::N87Click},       {"N8", &TMain::N8Click},
        {"N51", &TMain::N51Click},       {"N41", &TMain::MySetSelMode},   {"N43", &TMain::MySetSelMode},
        {"N42", &TMain::MySetSelMode},   {"N162", &TMain::N162Click},     {"N173", &TMain::N173Click},
        {"N32", &TMain::N32Click},       {"N50", &TMain::N50Click},
    };
    for (const auto& [id, handler] : handlers) {
        const QString name = QString::fromLatin1(id);
        // The item is looked up when the command runs, not when it is bound. Handlers can also be
        // called directly without an item, as JvTimer3Timer does with N104Click(nullptr).
        m_commands->bind(name, [this, handler, name] { (this->*handler)(Item(name)); });
    }
}

QAction* TMain::Item(const QString& name) const
{
    return m_commands->item(name);
}

app::ShortcutDispatcher* TMain::Dispatcher() const
{
    return &m_commands->shortcuts();
}

void TMain::FormCreate()
{
    curcp = 0;
    // The dropped-files and replace-text events of the editor are connected here once
    // dropping files and replacing with confirmation exist.
    appath = QCoreApplication::applicationDirPath() + u'/';
    // The command line comes last, so a document named there is opened after the settings, syntax
    // and language steps have run.
    MyLoadSettings();
    MySynAtStartup();
    MyListLanguages();
    MyParseCmdLine();
}

void TMain::MyParseCmdLine()
{
    // mid(1) drops the program's own name from the arguments.
    const app::CommandLine cl =
        app::parseCommandLine(QCoreApplication::arguments().mid(1), MyHasPrinter(),
                              [](const QString& name) { return QFileInfo::exists(name); });
    if (cl.unregister) MyUnregisterAssociations();
    const QString name = app::inProgramFolder(cl.documentName, appath);
    // An existing file is opened even when creation was asked for; printing happens only on this
    // path.
    if (!name.isEmpty() && QFileInfo::exists(name)) {
        MyOpenFile(name, std::nullopt, 1);
        if (cl.print) MyPrintAndEnd();
    } else if (cl.create && !name.isEmpty()) {
        // Reached only when the file does not exist, so creation never overwrites one.
        MySave(name, 0, 1);
    }
    // After opening or creating, so the clipboard's text goes into that document.
    if (cl.paste) Edit->PasteFromClipboard();
    // Only a flag is set here; nothing is closed inside this call.
    if (cl.quit) m_endRequested = true;
}

int TMain::MyMessage(const QString& text, int icon, int buttons, const QString& detail)
{
    // A hook replaces the box entirely: it gets the text with its line ends unchanged and the
    // detail on a new line, and its result counts as the button pressed.
    if (MessageHook) return MessageHook(detail.isEmpty() ? text : text + u'\n' + detail, icon, buttons);
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A window not yet shown is not used as parent, so start-up messages stand on their own.
    QMessageBox box(QMessageBox::Icon(icon), QStringLiteral("Norvane"), shown,
                    QMessageBox::StandardButtons(buttons), isVisible() ? this : nullptr);
    if (!detail.isEmpty()) box.setInformativeText(detail);
    return box.exec();
}
