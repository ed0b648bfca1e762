/*
 * Runs the menu commands that change how the editor behaves: selection mode, read only, word wrap
 * and font. A handler writes to the editor first and then reads the value back, so check marks and
 * the settings record hold what the editor took, not what was asked for. bindCommands has to run
 * before anything that sets a check mark, since it stores the pointer those methods call through.
 */
#include "settings/ViewController.h"

#include <QAction>

#include "app/services/Commands.h"
#include "app/services/Prompter.h"
#include "app/services/WindowServices.h"
#include "platform/editor/TSynEdit.h"
#include "settings/EditorSettings.h"
#include "settings/Settings.h"

namespace settings {

namespace {
// The Selection items in submenu order: the position is the selection mode.
constexpr const char* kSelectionItems[] = {"N41", "N43", "N42"};
}  // namespace

void ViewController::bindCommands(app::Commands& commands)
{
    m_commands = &commands;
    // The three items share one handler, and the position it receives is used as the mode without
    // translation.
    for (const char* id : kSelectionItems)
        commands.bindByPosition(id, [this](int p) { setSelectionMode(p); });
    commands.bind("N162", [this] { toggleReadOnly(); });
    commands.bind("N173", [this] { toggleWordWrap(); });
    commands.bind("N51", [this] { chooseFont(); });
}

void ViewController::settingsApplied(const Settings&)
{
    showMarks();
}

void ViewController::showMarks()
{
    const platform::TSynEdit& editor = m_window.editor();
    m_commands->setChecked("N162", editor.ReadOnly());
    m_commands->setChecked("N173", editor.WordWrap());
    // The mode indexes the table, so 1 marks N43 and 2 marks N42.
    m_commands->setChecked(kSelectionItems[editor.SelectionMode()], true);
    // Alt already makes column blocks while eoAltSetsColumnMode is on.
    if (QAction* column = m_commands->item("N42"))
        column->setEnabled(!editor.HasOption(platform::eoAltSetsColumnMode));
}

void ViewController::setSelectionMode(int mode)
{
    // Positions outside the enumeration are dropped here, before the cast below.
    if (mode < platform::smNormal || mode > platform::smColumn) return;
    platform::TSynEdit& editor = m_window.editor();
    editor.SetSelectionMode(platform::TSynSelectionMode(mode));
    current().selectionmode = editor.SelectionMode();
    m_commands->setChecked(kSelectionItems[editor.SelectionMode()], true);
    m_window.saveSettings();
}

void ViewController::toggleReadOnly()
{
    platform::TSynEdit& editor = m_window.editor();
    editor.SetReadOnly(!editor.ReadOnly());
    current().readonly = editor.ReadOnly();
    m_commands->setChecked("N162", current().readonly);
    m_window.saveSettings();
}

void ViewController::toggleWordWrap()
{
    platform::TSynEdit& editor = m_window.editor();
    editor.SetWordWrap(!editor.WordWrap());
    m_commands->setChecked("N173", editor.WordWrap());
}

void ViewController::chooseFont()
{
    platform::TSynEdit& editor = m_window.editor();
    const std::optional<platform::TFont> chosen =
        m_window.prompter().chooseFont(editor.Font(), m_window.hasPrinter());
    // A cancelled choice comes back empty: the editor and the record stay as they were and nothing
    // is saved.
    if (!chosen) return;
    editor.SetFont(*chosen);
    current().font = fromEditorFont(editor.Font());
    m_window.saveSettings();
}

}  // namespace settings
