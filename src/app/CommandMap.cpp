// Every item of the menu bar and of the context menu, in menu order. An item whose handler
// is not written yet has a null handler and the handler's name in a comment.
#include "app/MainMenu.h"
#include "app/uMainFrm.h"

namespace app {
namespace {

using T = TMain;
// A null of the exact type the handler column takes: a member of TMain that receives a QObject*
// and returns nothing. Separators and submenu headings use it as well as plain items, so a null
// here does not tell what kind of row it is; the flags do that. Code that connects the rows has to
// compare the handler with null first, since calling through a null member pointer is undefined.
constexpr void (T::*NoHandler)(QObject*) = nullptr;

// The leading number is the depth, and a row belongs to the nearest row above it with a smaller
// depth, so order alone makes the tree. N177 at 3 sits in N52 at 2, which sits in N73 at 1, inside
// N77 at 0; N135, back at 1, ends the Encoding submenu. Moving a row can therefore change its
// parent. Rows that stop after the handler take the default flags and group. The three
// SelectionGroup radio items start with one checked, N41. No two rows share a shortcut; Qt treats
// a key held by two active actions as ambiguous and triggers neither.
const MenuRow kMenuBar[] = {
    {0, "N1", "File", nullptr, NoHandler, Submenu},
    {1, "N105", "New", "F2", &T::N105Click},
    {1, "N3", "Open", "Ctrl+O", &T::N3Click},
    {1, "N104", "Revert", "F5", &T::N104Click},
    {1, "N4", "Save", "Ctrl+S", &T::N4Click},
    {1, "N5", "Save as...", "F6", &T::N5Click},
    {1, "N47", nullptr, nullptr, NoHandler, Separator},
    {1, "N44", "Encoding", nullptr, NoHandler, Submenu},
    {2, "N53", "Auto", nullptr, &T::MyOpenDifferCP, Default},
    {2, "N54", "Ansi", nullptr, &T::MyOpenDifferCP},
    {2, "N58", "ASCII", nullptr, &T::MyOpenDifferCP},
    {2, "N61", "UTF-16 little endian", nullptr, &T::MyOpenDifferCP},
    {2, "N62", "UTF-16 big endian", nullptr, &T::MyOpenDifferCP},
    {2, "N63", "UTF-8", nullptr, &T::MyOpenDifferCP},
    {2, "N64", "UTF-7", nullptr, &T::MyOpenDifferCP},
    {1, "N135", nullptr, nullptr, NoHandler, Separator},
    {1, "N120", "Operations", nullptr, NoHandler, Submenu},
    {2, "N119", "New window", "Alt+N", NoHandler},    // N119Click
    {2, "N122", "Empty window", "Alt+O", NoHandler},  // N122Click
    {2, "N123", nullptr, nullptr, NoHandler, Separator},
    {2, "N124", "Execute document", "Ctrl+L", NoHandler},  // N124Click
    {2, "N80", "Open with...", "Alt+L", NoHandler},        // N80Click
    {2, "N163", "Open in Explorer", "Alt+E", NoHandler},   // N163Click
    {2, "N164", nullptr, nullptr, NoHandler, Separator},
    {2, "N38", "Command...", "Alt+R", NoHandler},  // N38Click
    {1, "N9", nullptr, nullptr, NoHandler, Separator},
    {1, "N166", "Page setup", nullptr, NoHandler},     // N166Click
    {1, "N167", "Printer setup", nullptr, NoHandler},  // N167Click
    {1, "N168", "Print preview", nullptr, NoHandler},  // N168Click
    {1, "N7", "Print", "Ctrl+P", NoHandler},           // N7Click
    {1, "N6", nullptr, nullptr, NoHandler, Separator},
    {1, "N114", "Properties", nullptr, &T::N114Click},
    {1, "N115", nullptr, nullptr, NoHandler, Separator},
    {1, "N127", "Recent files", nullptr, NoHandler, Submenu | Dynamic},  // one item a file after N131
    {2, "N175", "Open all", nullptr, NoHandler},                         // N175Click
    {2, "N130", "Delete non-existent", nullptr, NoHandler},              // N130Click
    {2, "N132", "Clear list", nullptr, NoHandler},                       // N132Click
    {2, "N131", nullptr, nullptr, NoHandler, Separator},
    {1, "N128", nullptr, nullptr, NoHandler, Separator},
    {1, "N2", "Exit", "Alt+F4", &T::N2Click},

    {0, "N10", "Edit", nullptr, NoHandler, Submenu},
    {1, "N11", "Undo", "Ctrl+Z", &T::N11Click},
    {1, "N12", "Redo", "Ctrl+Shift+Z", &T::N12Click},
    {1, "N13", nullptr, nullptr, NoHandler, Separator},
    {1, "N17", "Cut", "Ctrl+X", &T::N17Click},
    {1, "N15", "Copy", "Ctrl+C", &T::N15Click},
    {1, "N39", "Copy all", "Alt+C", NoHandler},          // N39Click
    {1, "N30", "Copy add", "Ctrl+E", NoHandler},         // N30Click
    {1, "N78", "Copy filepath", "Shift+F9", NoHandler},  // N78Click
    {1, "N16", "Paste", "Ctrl+V", &T::N16Click},
    {1, "N56", "Swap", "Ctrl+K", NoHandler},  // N56Click
    {1, "N59", "Clear", "Del", &T::N59Click},
    {1, "N57", "Clear all", nullptr, NoHandler},        // N57Click
    {1, "N46", "Clear clipboard", nullptr, NoHandler},  // N46Click
    {1, "N14", "Select all", "Ctrl+A", &T::N14Click},
    {1, "N67", nullptr, nullptr, NoHandler, Separator},
    {1, "N88", "Block", nullptr, NoHandler, Submenu},
    {2, "N86", "Indent", "Tab", &T::N86Click},
    {2, "N87", "Unindent", "Shift+Tab", &T::N87Click},
    {2, "N89", nullptr, nullptr, NoHandler, Separator},
    {2, "N37", "Dublicate selection", "Alt+D", NoHandler},       // N37Click
    {2, "N90", "Enclose selection", "Alt+Q", NoHandler},         // N90Click
    {2, "N71", "Quote selection", "Ctrl+Q", NoHandler},          // N71Click
    {2, "N72", "Dequote selection", "Ctrl+Shift+Q", NoHandler},  // N72Click
    {1, "N66", "Convert", nullptr, NoHandler, Submenu},
    {2, "N60", "Uppercase", "Ctrl+Shift+U", NoHandler},    // MyChangeCase
    {2, "N68", "Lowercase", "Ctrl+U", NoHandler},          // MyChangeCase
    {2, "N70", "Invert case", "Ctrl+Alt+I", NoHandler},    // MyChangeCase
    {2, "N69", "Title case", "Ctrl+Alt+T", NoHandler},     // MyChangeCase
    {2, "N76", "Sentence case", "Ctrl+Alt+S", NoHandler},  // MyChangeCase

    {0, "N36", "Search", nullptr, NoHandler, Submenu},
    {1, "N26", "Find...", "Ctrl+F", NoHandler},          // N26Click
    {1, "N27", "Find next", "F3", NoHandler},            // N27Click
    {1, "N28", "Find previous", "Shift+F3", NoHandler},  // N28Click
    {1, "N34", nullptr, nullptr, NoHandler, Separator},
    {1, "N29", "Replace...", "Ctrl+H", NoHandler},          // N29Click
    {1, "N18", "Replace next", "F4", NoHandler},            // N18Click
    {1, "N33", "Replace previous", "Shift+F4", NoHandler},  // N33Click
    {1, "N35", nullptr, nullptr, NoHandler, Separator},
    {1, "N31", "Go to...", "Ctrl+G", NoHandler},                         // N31Click
    {1, "N141", "Find mathing brace", "Ctrl+B", NoHandler},              // N141Click
    {1, "N161", "Select to matching brace", "Ctrl+Shift+B", NoHandler},  // N161Click

    {0, "N77", "Insert", nullptr, NoHandler, Submenu},
    {1, "N165", "Data", nullptr, NoHandler, Submenu},
    {2, "N169", "Computer name", nullptr, NoHandler},            // N169Click
    {2, "N170", "User name", nullptr, NoHandler},                // N170Click
    {1, "N48", "Color under cursor (RGB)", "Alt+V", NoHandler},  // N48Click
    {1, "N99", "Time/Date", "Ctrl+F5", NoHandler},               // N99Click
    {1, "N8", "Encoding identifier", "Ctrl+F8", &T::N8Click},
    {1, "N73", "Files", nullptr, NoHandler, Submenu},
    {2, "N100", "Filename", "Ctrl+F9", NoHandler},                 // N100Click
    {2, "N102", "Filename and path", "Ctrl+Shift+F9", NoHandler},  // N102Click
    {2, "N172", nullptr, nullptr, NoHandler, Separator},
    {2, "N52", "Folder contents", nullptr, NoHandler, Submenu},
    {3, "N177", "Files", nullptr, NoHandler},              // N177Click
    {3, "N178", "Folders", nullptr, NoHandler},            // N177Click
    {3, "N179", "Folders and files", nullptr, NoHandler},  // N177Click

    {0, "N101", "Options", nullptr, NoHandler, Submenu},
    {1, "N174", "Associations", nullptr, NoHandler},  // N174Click
    {1, "N51", "Font...", nullptr, &T::N51Click},
    {1, "N40", "Selection", nullptr, NoHandler, Submenu},
    {2, "N41", "Normal", "Ctrl+Shift+N", &T::MySetSelMode, Radio | Checked | Default, SelectionGroup},
    {2, "N43", "Line", "Ctrl+Shift+L", &T::MySetSelMode, Radio, SelectionGroup},
    {2, "N42", "Column", "Ctrl+Shift+C", &T::MySetSelMode, Radio, SelectionGroup},
    {1, "N162", "Read only", nullptr, &T::N162Click, Check},
    // The 52 languages, "Default" first (checked, bold), all handled by MySetSyn.
    {1, "N74", "Syntax", nullptr, NoHandler, Submenu | Dynamic, SyntaxGroup},
    {1, "N173", "Word wrap", nullptr, &T::N173Click, Check},
    {1, "N176", nullptr, nullptr, NoHandler, Separator},
    {1, "N32", "Settings", nullptr, &T::N32Click},
    // One radio item a language file follows Internal.
    {1, "N117", "Language", nullptr, NoHandler, Submenu | Dynamic, LanguageGroup},
    {2, "N126", "Internal", nullptr, NoHandler, Radio | Checked | Default, LanguageGroup},  // N126Click

    {0, "N49", "Help", nullptr, NoHandler, Submenu},
    {1, "N50", "About...", "F1", &T::N50Click},
};

// No shortcuts here: the Edit menu's items carry them.
const MenuRow kPopup[] = {
    {1, "N19", "Undo", nullptr, &T::N11Click},
    {1, "N20", "Redo", nullptr, &T::N12Click},
    {1, "N21", nullptr, nullptr, NoHandler, Separator},
    {1, "N22", "Cut", nullptr, &T::N17Click},
    {1, "N23", "Copy", nullptr, &T::N15Click},
    {1, "N45", "Copy all", nullptr, NoHandler},        // N39Click
    {1, "N55", "Copy add", nullptr, NoHandler},        // N30Click
    {1, "N171", "Copy filepath", nullptr, NoHandler},  // N78Click
    {1, "N24", "Paste", nullptr, &T::N16Click},
    {1, "N65", "Swap", nullptr, NoHandler},  // N56Click
    {1, "N85", "Clear", nullptr, &T::N59Click},
    {1, "N95", "Clear all", nullptr, NoHandler},        // N57Click
    {1, "N96", "Clear clipboard", nullptr, NoHandler},  // N46Click
    {1, "N25", "Select all", nullptr, &T::N14Click},
};

}  // namespace

// Hands out a view of the table, not a copy. The array has static storage, so the span stays valid
// for the whole run and may be kept. Rows come in menu order, and a reader must walk them from the
// start, remembering the last row seen at each depth, because a single row does not name its
// parent. Rows flagged Dynamic mark submenus whose listed children are not the full set: N127 and
// N117 have some fixed rows, while N74 has none here, so a heading without children is valid.
std::span<const MenuRow> menuBarRows()
{
    // The span takes its length from the array type, so a row can be added or removed above
    // without a count to keep in step.
    return kMenuBar;
}
// The context menu's rows all have depth 1 and there is no heading at 0, so whoever builds it must
// supply the menu they go into. The item names differ from those in the menu bar, while the
// handlers are shared: N19 here and N11 there both run N11Click. A change of handler for such a
// command has to be made in both tables, and a shared handler cannot assume that the object it is
// passed is the menu bar's item.
std::span<const MenuRow> popupRows()
{
    // As above, a view of static rows: nothing is allocated, and the caller has nothing to free
    // and cannot alter the rows.
    return kPopup;
}

}  // namespace app
