#pragma once
// The search option set of the window: what the search and replace dialogs last confirmed,
// kept for the whole run of the program. Only the two histories are saved (settings file).
#include <QString>

namespace search {

struct SearchOptions {
    // Working flag: the next search starts at the caret (true) or covers its whole range.
    bool fromCaretNow = false;
    bool backwards = false;  // the dialog's direction
    bool caseSensitive = false;
    bool fromCaret = false;  // "Search from caret" as last confirmed
    bool regex = false;
    bool selectionOnly = false;
    bool wholeWords = false;
    bool cycle = false;  // wrap around once when nothing is found
    QString replaceText;
    QString replaceHistory;  // up to 10 entries, newest first, joined by CR LF
    QString searchText;      // empty until the first confirmed search
    QString searchHistory;
};

}  // namespace search
