/*
 * Turns one snapshot of the editor, document and printer state into a list of item ids, each with
 * its enabled state. enablingRules only reads its argument, so equal states give equal lists, and
 * the switching itself is left to the caller.
 */
#include "app/Enabling.h"

namespace app {

// Both ids of a twin pair need an entry, because the switching goes by single id. With modified
// and fileOnDisk true and readOnly false, N4 comes out true; setting readOnly turns N4 off but
// leaves N15, which asks only for a selection. An id can also stand for a whole submenu, as N44
// does. The names are string literals, so they stay valid after the vector is gone.
std::vector<ItemEnabled> enablingRules(const EnableState& s)
{
    const bool writable = !s.readOnly;
    // An item and its context-menu twin share a line.
    // clang-format off
    return {
        {"N4", s.modified && s.fileOnDisk && writable},
        {"N7", s.hasText && s.printer},
        {"N11", s.canUndo && writable}, {"N19", s.canUndo && writable},
        {"N12", s.canRedo && writable}, {"N20", s.canRedo && writable},
        {"N14", s.hasText}, {"N25", s.hasText},
        {"N15", s.hasSelection}, {"N23", s.hasSelection},
        {"N16", s.canPaste && writable}, {"N24", s.canPaste && writable},
        {"N17", s.hasSelection && writable}, {"N22", s.hasSelection && writable},
        {"N18", s.hasReplaceText && writable}, {"N33", s.hasReplaceText && writable},
        {"N27", s.hasSearchText}, {"N28", s.hasSearchText},
        {"N29", writable},
        {"N30", s.hasSelection && s.canPaste}, {"N55", s.hasSelection && s.canPaste},
        {"N36", s.hasText},
        {"N37", s.hasSelection},
        {"N39", s.hasText}, {"N45", s.hasText},
        {"N44", s.fileOnDisk},
        {"N46", s.canPaste}, {"N96", s.canPaste},
        {"N56", s.canPaste && s.hasSelection && writable}, {"N65", s.canPaste && s.hasSelection && writable},
        {"N57", s.hasText && writable}, {"N95", s.hasText && writable},
        {"N59", s.hasText && writable}, {"N85", s.hasText && writable},
        {"N66", s.hasText && writable},
        {"N71", s.hasSelection && writable}, {"N72", s.hasSelection && writable},
        {"N76", s.hasSelection && writable},
        {"N77", writable},
        {"N78", s.fileOnDisk}, {"N171", s.fileOnDisk},
        {"N80", s.fileOnDisk},
        {"N88", writable},
        {"N90", s.hasSelection},
        {"N100", s.fileOnDisk}, {"N102", s.fileOnDisk},
        {"N104", s.fileOnDisk},
        {"N114", s.fileOnDisk},
        {"N119", s.fileOnDisk},
        {"N124", s.fileOnDisk},
        {"N127", s.hasRecentFiles},
        {"N163", s.fileOnDisk},
        {"N166", s.printer}, {"N167", s.printer},
        {"N168", s.hasText && s.printer},
    };
    // clang-format on
}

}  // namespace app
