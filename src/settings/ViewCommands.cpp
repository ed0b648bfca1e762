// Options > Selection, Read only, Word wrap and Font...: the editor's view modes.
#include <QAction>
#include <QMenu>

#include "app/uMainFrm.h"
#include "platform/editor/TSynEdit.h"
#include "settings/EditorSettings.h"
#include "settings/FontDialog.h"
#include "settings/Settings.h"

namespace {
// The Selection items in submenu order: the position is the selection mode.
constexpr const char* kSelectionItems[] = {"N41", "N43", "N42"};
}  // namespace

void TMain::MySyncViewMenus()
{
    if (QAction* ro = Item(QStringLiteral("N162"))) ro->setChecked(Edit->ReadOnly());
    if (QAction* wrap = Item(QStringLiteral("N173"))) wrap->setChecked(Edit->WordWrap());
    const int mode = Edit->SelectionMode();
    if (QAction* item = Item(QString::fromLatin1(kSelectionItems[mode]))) item->setChecked(true);
    // Alt already makes column blocks while eoAltSetsColumnMode is on.
    if (QAction* column = Item(QStringLiteral("N42")))
        column->setEnabled(!Edit->HasOption(platform::eoAltSetsColumnMode));
}

void TMain::MySetSelMode(QObject* Sender)
{
    const QAction* submenu = Item(QStringLiteral("N40"));
    if (!submenu || !submenu->menu()) return;
    const int p = int(submenu->menu()->actions().indexOf(qobject_cast<QAction*>(Sender)));
    if (p < platform::smNormal || p > platform::smColumn) return;
    Edit->SetSelectionMode(platform::TSynSelectionMode(p));
    settings::current().selectionmode = Edit->SelectionMode();
    if (QAction* item = Item(QString::fromLatin1(kSelectionItems[Edit->SelectionMode()])))
        item->setChecked(true);
    MySaveSettings();
}

void TMain::N162Click(QObject*)
{
    Edit->SetReadOnly(!Edit->ReadOnly());
    settings::current().readonly = Edit->ReadOnly();
    if (QAction* ro = Item(QStringLiteral("N162"))) ro->setChecked(settings::current().readonly);
    MySaveSettings();
}

void TMain::N173Click(QObject*)
{
    // The menu changes the editor only: the stored word wrap changes through the settings
    // dialog alone.
    Edit->SetWordWrap(!Edit->WordWrap());
    if (QAction* wrap = Item(QStringLiteral("N173"))) wrap->setChecked(Edit->WordWrap());
}

void TMain::N51Click(QObject*)
{
    const bool printers = MyHasPrinter();
    const std::optional<platform::TFont> chosen =
        FontDialogHook ? FontDialogHook(Edit->Font(), printers)
                       : settings::chooseFixedFont(this, Edit->Font(), printers);
    if (!chosen) return;
    Edit->SetFont(*chosen);
    settings::current().font = settings::fromEditorFont(Edit->Font());
    MySaveSettings();
}
