// Every item of the menu bar and of the context menu, in menu order. Which handler runs is
// up to the controller that binds the id; an id nobody binds is shown disabled.
#include "app/MenuTable.h"

namespace app {
namespace {

// Each row gives depth, id, caption, shortcut, flags, group and twin; fields left out at the end
// take their defaults. The rows of a submenu follow it directly, one level deeper. N44 at depth 1
// opens a level, N53 to N64 at depth 2 fill it, and N135 at depth 1 closes it again. Order also
// counts for handlers bound by position: in N44, N53 is 0 and N64 is 6. Dynamic items are appended
// after the fixed rows, so N131 must stay last in N127. Ids must be unique across both tables,
// because one lookup serves both.
const MenuRow kMenuBar[] = {
    {0, "N1", "File", nullptr, Submenu},
    {1, "N105", "New", "F2"},
    {1, "N3", "Open", "Ctrl+O"},
    {1, "N104", "Revert", "F5"},
    {1, "N4", "Save", "Ctrl+S"},
    {1, "N5", "Save as...", "F6"},
    {1, "N47", nullptr, nullptr, Separator},
    {1, "N44", "Encoding", nullptr, Submenu},
    {2, "N53", "Auto", nullptr, Default},
    {2, "N54", "Ansi", nullptr},
    {2, "N58", "ASCII", nullptr},
    {2, "N61", "UTF-16 little endian", nullptr},
    {2, "N62", "UTF-16 big endian", nullptr},
    {2, "N63", "UTF-8", nullptr},
    {2, "N64", "UTF-7", nullptr},
    {1, "N135", nullptr, nullptr, Separator},
    {1, "N120", "Operations", nullptr, Submenu},
    {2, "N119", "New window", "Alt+N"},
    {2, "N122", "Empty window", "Alt+O"},
    {2, "N123", nullptr, nullptr, Separator},
    {2, "N124", "Execute document", "Ctrl+L"},
    {2, "N80", "Open with...", "Alt+L"},
    {2, "N163", "Open in Explorer", "Alt+E"},
    {2, "N164", nullptr, nullptr, Separator},
    {2, "N38", "Command...", "Alt+R"},
    {1, "N9", nullptr, nullptr, Separator},
    {1, "N166", "Page setup", nullptr},
    {1, "N167", "Printer setup", nullptr},
    {1, "N168", "Print preview", nullptr},
    {1, "N7", "Print", "Ctrl+P"},
    {1, "N6", nullptr, nullptr, Separator},
    {1, "N114", "Properties", nullptr},
    {1, "N115", nullptr, nullptr, Separator},
    {1, "N127", "Recent files", nullptr, Submenu | Dynamic},  // one item a file after N131
    {2, "N175", "Open all", nullptr},
    {2, "N130", "Delete non-existent", nullptr},
    {2, "N132", "Clear list", nullptr},
    {2, "N131", nullptr, nullptr, Separator},
    {1, "N128", nullptr, nullptr, Separator},
    {1, "N2", "Exit", "Alt+F4"},

    {0, "N10", "Edit", nullptr, Submenu},
    {1, "N11", "Undo", "Ctrl+Z"},
    {1, "N12", "Redo", "Ctrl+Shift+Z"},
    {1, "N13", nullptr, nullptr, Separator},
    {1, "N17", "Cut", "Ctrl+X"},
    {1, "N15", "Copy", "Ctrl+C"},
    {1, "N39", "Copy all", "Alt+C"},
    {1, "N30", "Copy add", "Ctrl+E"},
    {1, "N78", "Copy filepath", "Shift+F9"},
    {1, "N16", "Paste", "Ctrl+V"},
    {1, "N56", "Swap", "Ctrl+K"},
    {1, "N59", "Clear", "Del"},
    {1, "N57", "Clear all", nullptr},
    {1, "N46", "Clear clipboard", nullptr},
    {1, "N14", "Select all", "Ctrl+A"},
    {1, "N67", nullptr, nullptr, Separator},
    {1, "N88", "Block", nullptr, Submenu},
    {2, "N86", "Indent", "Tab"},
    {2, "N87", "Unindent", "Shift+Tab"},
    {2, "N89", nullptr, nullptr, Separator},
    {2, "N37", "Dublicate selection", "Alt+D"},
    {2, "N90", "Enclose selection", "Alt+Q"},
    {2, "N71", "Quote selection", "Ctrl+Q"},
    {2, "N72", "Dequote selection", "Ctrl+Shift+Q"},
    {1, "N66", "Convert", nullptr, Submenu},
    {2, "N60", "Uppercase", "Ctrl+Shift+U"},
    {2, "N68", "Lowercase", "Ctrl+U"},
    {2, "N70", "Invert case", "Ctrl+Alt+I"},
    {2, "N69", "Title case", "Ctrl+Alt+T"},
    {2, "N76", "Sentence case", "Ctrl+Alt+S"},

    {0, "N36", "Search", nullptr, Submenu},
    {1, "N26", "Find...", "Ctrl+F"},
    {1, "N27", "Find next", "F3"},
    {1, "N28", "Find previous", "Shift+F3"},
    {1, "N34", nullptr, nullptr, Separator},
    {1, "N29", "Replace...", "Ctrl+H"},
    {1, "N18", "Replace next", "F4"},
    {1, "N33", "Replace previous", "Shift+F4"},
    {1, "N35", nullptr, nullptr, Separator},
    {1, "N31", "Go to...", "Ctrl+G"},
    {1, "N141", "Find mathing brace", "Ctrl+B"},
    {1, "N161", "Select to matching brace", "Ctrl+Shift+B"},

    {0, "N77", "Insert", nullptr, Submenu},
    {1, "N165", "Data", nullptr, Submenu},
    {2, "N169", "Computer name", nullptr},
    {2, "N170", "User name", nullptr},
    {1, "N48", "Color under cursor (RGB)", "Alt+V"},
    {1, "N99", "Time/Date", "Ctrl+F5"},
    {1, "N8", "Encoding identifier", "Ctrl+F8"},
    {1, "N73", "Files", nullptr, Submenu},
    {2, "N100", "Filename", "Ctrl+F9"},
    {2, "N102", "Filename and path", "Ctrl+Shift+F9"},
    {2, "N172", nullptr, nullptr, Separator},
    {2, "N52", "Folder contents", nullptr, Submenu},
    {3, "N177", "Files", nullptr},
    {3, "N178", "Folders", nullptr},
    {3, "N179", "Folders and files", nullptr},

    {0, "N101", "Options", nullptr, Submenu},
    {1, "N174", "Associations", nullptr},
    {1, "N51", "Font...", nullptr},
    {1, "N40", "Selection", nullptr, Submenu},
    {2, "N41", "Normal", "Ctrl+Shift+N", Radio | Checked | Default, SelectionGroup},
    {2, "N43", "Line", "Ctrl+Shift+L", Radio, SelectionGroup},
    {2, "N42", "Column", "Ctrl+Shift+C", Radio, SelectionGroup},
    {1, "N162", "Read only", nullptr, Check},
    // The 52 languages, "Default" first (checked, bold), added at start-up.
    {1, "N74", "Syntax", nullptr, Submenu | Dynamic, SyntaxGroup},
    {1, "N173", "Word wrap", nullptr, Check},
    {1, "N176", nullptr, nullptr, Separator},
    {1, "N32", "Settings", nullptr},
    // One radio item a language file follows Internal.
    {1, "N117", "Language", nullptr, Submenu | Dynamic, LanguageGroup},
    {2, "N126", "Internal", nullptr, Radio | Checked | Default, LanguageGroup},

    {0, "N49", "Help", nullptr, Submenu},
    {1, "N50", "About...", "F1"},
};

// Each item runs what its twin on the Edit menu runs. No shortcuts here: the twins carry them.
const MenuRow kPopup[] = {
    {1, "N19", "Undo", nullptr, Plain, NoGroup, "N11"},
    {1, "N20", "Redo", nullptr, Plain, NoGroup, "N12"},
    {1, "N21", nullptr, nullptr, Separator},
    {1, "N22", "Cut", nullptr, Plain, NoGroup, "N17"},
    {1, "N23", "Copy", nullptr, Plain, NoGroup, "N15"},
    {1, "N45", "Copy all", nullptr, Plain, NoGroup, "N39"},
    {1, "N55", "Copy add", nullptr, Plain, NoGroup, "N30"},
    {1, "N171", "Copy filepath", nullptr, Plain, NoGroup, "N78"},
    {1, "N24", "Paste", nullptr, Plain, NoGroup, "N16"},
    {1, "N65", "Swap", nullptr, Plain, NoGroup, "N56"},
    {1, "N85", "Clear", nullptr, Plain, NoGroup, "N59"},
    {1, "N95", "Clear all", nullptr, Plain, NoGroup, "N57"},
    {1, "N96", "Clear clipboard", nullptr, Plain, NoGroup, "N46"},
    {1, "N25", "Select all", nullptr, Plain, NoGroup, "N14"},
};

}  // namespace

// Returns a view of the static array, not a copy, so it stays valid for the whole run and its
// length follows the table when rows are added. The first row must have depth 0: the menu bar is
// built without a root menu, and a row of depth 1 would find no parent until a top-level menu is
// open. Captions are read as UTF-8, ids and shortcuts as Latin-1, so only captions may hold
// characters beyond that set. A Radio row needs a group number, and at most one row of a group
// should be Checked.
std::span<const MenuRow> menuBarRows()
{
    return kMenuBar;
}
// These rows all have depth 1, so the caller must supply the menu that receives them as root. The
// last field names the menu-bar twin: the row N19 with twin N11 makes bind on N11 connect and
// enable both actions, and setChecked on N11 reach both. The lookup holds one twin per menu-bar
// id, so a second row naming N11 would replace N19 there. Enabling does not follow twins: a new
// row needs its own entry in enablingRules, or it stays enabled once bound while its twin is
// switched off.
std::span<const MenuRow> popupRows()
{
    return kPopup;
}

}  // namespace app
