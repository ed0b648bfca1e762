// The periodic refresh: status panels, change watch, enabling rules and caption. Each task
// is a single-shot timer armed again 100 ms after its run ends, so a run never overlaps
// itself, even while its own question is open; Qt timers keep firing in the nested event
// loops of dialogs, message boxes and menus.
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <QTimer>

#include "app/Caption.h"
#include "app/CommandTable.h"
#include "app/Enabling.h"
#include "app/SizeText.h"
#include "app/StatusBar.h"
#include "app/uMainFrm.h"
#include "document/FileStamp.h"
#include "document/codec/Encoding.h"
#include "platform/editor/TSynEdit.h"
#include "printing/PrinterWatch.h"
#include "settings/MessageTable.h"
#include "settings/Settings.h"
#include "shell/RecentFiles.h"

namespace {

// The delay counts from the end of one run to the start of the next, so a task that takes 400 ms
// starts again about 500 ms after it last began.
constexpr int kIntervalMs = 100;

void every100ms(TMain* window, void (TMain::*task)())
{
    auto* timer = new QTimer(window);
    timer->setSingleShot(true);
    timer->setInterval(kIntervalMs);
    // The window is both the timer's parent and the connection's context, so no task is called on
    // a destroyed window.
    QObject::connect(timer, &QTimer::timeout, window, [window, task, timer] {
        (window->*task)();
        timer->start();
    });
    timer->start();
}

bool fileExists(const QString& name)
{
    // An empty name and a folder both count as no file.
    return !name.isEmpty() && QFileInfo(name).isFile();
}

}  // namespace

void TMain::startRefresh()
{
    m_printers = std::make_unique<printing::PrinterWatch>(&printing::PrinterWatch::systemHasPrinter);
    every100ms(this, &TMain::JvTimer1Timer);
    every100ms(this, &TMain::JvTimer3Timer);
    every100ms(this, &TMain::JvTimer4Timer);
}

void TMain::JvTimer1Timer()
{
    const platform::BufferCoord caret = Edit->CaretXY();
    Status->setPanelText(0, QStringLiteral("%1:%2").arg(caret.Line).arg(caret.Char));
    // The editor is the source here: a value put only into the settings record is overwritten at
    // the next run.
    settings::current().insertmode = Edit->InsertMode();
    Status->setPanelText(1, Edit->InsertMode() ? QStringLiteral("Insert") : QStringLiteral("Overwrite"));
    Status->setPanelText(3, document::codec::encodingName(curcp));
}

void TMain::JvTimer3Timer()
{
    using settings::msg;
    if (fileExists(MyFileName)) {
        // Without a recorded stamp there is nothing to compare with, so no question is asked.
        if (prev.recorded() && document::fileStamp(MyFileName) != prev) {
            if (MyMessage(msg(settings::MsgChangedOutside), QMessageBox::Question,
                          QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
                N104Click(nullptr);
            // Taken again after either answer; otherwise a refused reload would bring the same
            // question back at the next tick.
            prev = document::fileStamp(MyFileName);
        }
    } else if (!prevnoex && !MyFileName.isEmpty()) {
        if (MyMessage(msg(settings::MsgVanished), QMessageBox::Question,
                      QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
            MySave(MyFileName, curcp, 1);
            prev = document::fileStamp(MyFileName);
        }
        // Set after Yes and No alike, so a file that stays missing does not raise the question at
        // every tick.
        prevnoex = true;
    }
}

void TMain::JvTimer4Timer()
{
    app::EnableState s;
    s.P = m_printers && m_printers->available();
    s.E = fileExists(MyFileName);
    s.T = Edit->LinesCount() > 0;
    s.S = Edit->SelAvail();
    s.C = Edit->CanPaste();
    s.U = Edit->CanUndo();
    s.D = Edit->CanRedo();
    s.M = Edit->Modified();
    s.RO = Edit->ReadOnly();
    s.F = !gsSearchText.isEmpty();
    s.G = !gsReplaceText.isEmpty();
    s.R = Recent->count() > 0;
    // The state is gathered afresh on each run, so commands need not report their effects; items
    // follow at the next tick.
    for (const app::ItemEnabled& item : app::enablingRules(s))
        m_commands->setEnabled(QString::fromLatin1(item.name), item.enabled);
    if (!s.E) Status->setPanelText(2, QString());
    const QString text =
        app::caption(s.M, s.RO, MyFileName, s.E, settings::msg(settings::MsgReadOnlyCaption), appath);
    // The title is set only when it differs, which spares the window system an update ten times a
    // second.
    if (windowTitle() != text) setWindowTitle(text);
    if (jvtic) jvtic->setToolTip(text);
}

void TMain::Popup1Popup()
{
    // An existing selection is kept. A word selected here reaches the enabling rules through
    // JvTimer4Timer, which still fires while the menu is open.
    if (!Edit->SelAvail()) Edit->SelectWordAtCaret();
}
