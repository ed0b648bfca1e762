#pragma once
// The enabling rules of the menus, as a pure function of what one refresh found out.
#include <vector>

namespace app {

// Looked up once at the start of a refresh. The one-letter names the rules were first
// written with are in docs/GLOSSARY.md.
struct EnableState {
    bool printer = false;         // the system knows at least one printer
    bool fileOnDisk = false;      // the document's file exists
    bool hasText = false;         // the text has at least one line
    bool hasSelection = false;    // the editor has a selection
    bool canPaste = false;        // the editor can paste: not read-only and text on the clipboard
    bool canUndo = false;         // the editor can undo
    bool canRedo = false;         // the editor can redo
    bool modified = false;        // the document is modified
    bool readOnly = false;        // the program-wide read-only state
    bool hasSearchText = false;   // the search text is not empty
    bool hasReplaceText = false;  // the replace text is not empty
    bool hasRecentFiles = false;  // the recent list is not empty
};

struct ItemEnabled {
    const char* name;  // component name; a context-menu twin follows its menu-bar item
    bool enabled;
};

// The items the refresh switches, each once. Every other item keeps its state.
std::vector<ItemEnabled> enablingRules(const EnableState& s);

}  // namespace app
