#include "app/uMainFrm.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMenu>
#include <QMessageBox>

#include "app/CommandLine.h"
#include "app/ShortcutDispatcher.h"
#include "app/TStatusBar.h"
#include "document/codec/Encoding.h"
#include "platform/editor/TSynEdit.h"
#include "printing/PrinterWatch.h"
#include "settings/MessageTable.h"
#include "shell/TJvMRUManager.h"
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
    Status = new TStatusBar({100, 80, 100, 120}, this);
    setStatusBar(Status);
    Popup1 = new QMenu(this);
    Recent = std::make_unique<shell::TJvMRUManager>();
    AnsiCharset = document::codec::systemAnsiCharset();
    buildMenus();
    // The menu decides what a shortcut does; Scintilla must not act on one by itself.
    for (QAction* action : std::as_const(m_items))
        if (!action->shortcut().isEmpty()) Edit->RemoveKeyBinding(action->shortcut());
    Edit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Edit, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        Popup1Popup();
        Popup1->exec(Edit->mapToGlobal(at));
    });
    startRefresh();
}

TMain::~TMain()
{
    if (Main == this) Main = nullptr;
}

void TMain::FormCreate()
{
    curcp = 0;
    // The dropped-files and replace-text events of the editor are connected here once
    // dropping files and replacing with confirmation exist.
    appath = QCoreApplication::applicationDirPath() + u'/';
    MyLoadSettings();
    MySynAtStartup();
    MyListLanguages();
    MyParseCmdLine();
}

void TMain::MyParseCmdLine()
{
    const app::CommandLine cl =
        app::parseCommandLine(QCoreApplication::arguments().mid(1), MyHasPrinter(),
                              [](const QString& name) { return QFileInfo::exists(name); });
    if (cl.unregister) MyUnregisterAssociations();
    const QString name = app::inProgramFolder(cl.documentName, appath);
    if (!name.isEmpty() && QFileInfo::exists(name)) {
        MyOpenFile(name, std::nullopt, 1);
        if (cl.print) MyPrintAndEnd();
    } else if (cl.create && !name.isEmpty()) {
        MySave(name, 0, 1);
    }
    if (cl.paste) Edit->PasteFromClipboard();
    if (cl.quit) m_endRequested = true;
}

int TMain::MyMessage(const QString& text, int icon, int buttons, const QString& detail)
{
    if (MessageHook) return MessageHook(detail.isEmpty() ? text : text + u'\n' + detail, icon, buttons);
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(QMessageBox::Icon(icon), QStringLiteral("Norvane"), shown,
                    QMessageBox::StandardButtons(buttons), isVisible() ? this : nullptr);
    if (!detail.isEmpty()) box.setInformativeText(detail);
    return box.exec();
}
