#pragma once
// The command table's data: every menu item as one row, nested by depth. Rows carry no
// behaviour; controllers bind handlers to the ids (app/services/Commands.h).
#include <span>

namespace app {

enum MenuFlag : unsigned {
    Plain = 0,
    Submenu = 1,  // opens the rows of depth + 1 that follow
    Separator = 2,
    Default = 4,   // shown in bold
    Check = 8,     // carries a check mark its handler sets
    Radio = 16,    // one of the radio group `group`: checking it unchecks the others
    Checked = 32,  // marked at start
    Dynamic = 64,  // a submenu that gets more items at run time, after its fixed rows
};

// Radio groups. A Dynamic submenu names the group its run-time items join.
enum RadioGroup : int {
    NoGroup = 0,
    SelectionGroup = 1,  // Options > Selection
    SyntaxGroup = 2,     // Options > Syntax
    LanguageGroup = 3,   // Options > Language
};

struct MenuRow {
    int depth;             // 0 = a menu of the menu bar; its items are depth 1
    const char* id;        // component id, e.g. "N105"; the language files' key too
    const char* caption;   // untranslated caption; null for a separator
    const char* shortcut;  // portable key name, e.g. "Ctrl+S"; null for none
    unsigned flags = Plain;
    int group = NoGroup;
    const char* twin = nullptr;  // context menu: the menu-bar item whose handler it shares
};

// The six menus of the menu bar, in menu order.
std::span<const MenuRow> menuBarRows();
// The editor's context menu. It stands where a menu-bar menu would, so its items are
// depth 1 and no depth-0 row precedes them.
std::span<const MenuRow> popupRows();

}  // namespace app
