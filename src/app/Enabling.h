#pragma once
// The enabling rules of the menus, as a pure function of what one refresh found out.
#include <vector>

namespace app {

// Looked up once at the start of a refresh.
struct EnableState {
    bool P = false;   // the system knows at least one printer
    bool E = false;   // the document's file exists
    bool T = false;   // the text has at least one line
    bool S = false;   // the editor has a selection
    bool C = false;   // the editor can paste: not read-only and text on the clipboard
    bool U = false;   // the editor can undo
    bool D = false;   // the editor can redo
    bool M = false;   // the document is modified
    bool RO = false;  // the program-wide read-only state
    bool F = false;   // the search text is not empty
    bool G = false;   // the replace text is not empty
    bool R = false;   // the recent list is not empty
};

struct ItemEnabled {
    const char* name;  // component name; a context-menu twin follows its menu-bar item
    bool enabled;
};

// The items the refresh switches, each once. Every other item keeps its state.
std::vector<ItemEnabled> enablingRules(const EnableState& s);

}  // namespace app
