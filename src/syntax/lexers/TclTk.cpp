// Tcl/Tk: "#" comments where a command starts, strings over lines, $variables, -options,
// widget path names (.top.frame.ok), and the words of Tcl, Tk, its widgets and Tix.
#include "syntax/Language.h"

namespace syntax::lexers {
namespace {

// Describes Tcl/Tk as a list of rules, with functions for tokens that depend on their
// surroundings. The rule functions get the line and the position of a starting character, and
// return the token's length or 0 to decline. option and pathName share wordBoundary, so that a "-"
// or "." inside a word or right after a variable isn't taken for an option or a widget path. No
// state passes between the functions.
constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic},
    {"Identifier"},
    {"ReservedWord", kNavy, Bold},
    {"SecondReservedWord", kNavy},
    {"Tix-Keywords", kOlive},
    {"Widget-Keywords", kDarkCyan, Bold},
    {"Number", kBlue},
    {"Space"},
    {"String", kMaroon},
    {"Symbol"},
    {"Options", kBrown},
    {"Variable", kPurple},
    {"PathName", kTeal},
};

constexpr std::string_view kTcl =
    "after append apply array break catch cd chan close concat continue coroutine dict else elseif "
    "encoding eof error eval exec exit expr fblocked fconfigure fcopy file fileevent finally flush for "
    "foreach format gets glob global if incr info interp join lappend lassign lindex linsert list llength "
    "lmap load lrange lrepeat lreplace lreverse lsearch lset lsort namespace on open package pid proc "
    "puts pwd read regexp regsub rename return scan seek set socket source split string subst switch "
    "tailcall tell then throw time trace try unset update uplevel upvar variable vwait while yield";

constexpr std::string_view kTk =
    "bell bind bindtags clipboard console destroy event focus font grab grid image lower option pack "
    "place raise selection send tk tk_bisque tk_chooseColor tk_chooseDirectory tk_dialog tk_focusNext "
    "tk_getOpenFile tk_getSaveFile tk_messageBox tk_optionMenu tk_popup tk_setPalette tkwait winfo wm "
    "ttk::style";

// The "ttk::" names can match as single words because identChars in TclTk below includes ":".
constexpr std::string_view kWidgets =
    "button canvas checkbutton entry frame label labelframe listbox menu menubutton message panedwindow "
    "radiobutton scale scrollbar spinbox text toplevel ttk::button ttk::checkbutton ttk::combobox "
    "ttk::entry ttk::frame ttk::label ttk::labelframe ttk::menubutton ttk::notebook ttk::panedwindow "
    "ttk::progressbar ttk::radiobutton ttk::scale ttk::scrollbar ttk::separator ttk::sizegrip "
    "ttk::spinbox ttk::treeview";

constexpr std::string_view kTix =
    "tix tixBalloon tixButtonBox tixCheckList tixComboBox tixControl tixDialogShell tixDirList "
    "tixDirSelectBox tixDirSelectDialog tixDirTree tixExFileSelectBox tixExFileSelectDialog tixFileEntry "
    "tixFileSelectBox tixFileSelectDialog tixForm tixGrid tixHList tixInputOnly tixLabelEntry "
    "tixLabelFrame tixListNoteBook tixMeter tixMwm tixNoteBook tixOptionMenu tixPanedWindow tixPopupMenu "
    "tixScrolledGrid tixScrolledHList tixScrolledListBox tixScrolledTList tixScrolledText "
    "tixScrolledWindow tixSelect tixShell tixSimpleDialog tixStdButtonBox tixStdDialogShell tixTList "
    "tixTree tixVStack tixVTree tixWidgetClass";

bool nameChar(char c)
{
    // "| 0x20" folds upper case to lower, so one range test covers both. Bytes from 0x80 count as
    // name characters, which keeps multibyte letters whole.
    return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}
// Where a word may begin: the line's start, a blank, or an opening bracket or quote.
bool wordBoundary(std::string_view line, std::size_t pos)
{
    return pos == 0 || std::string_view(" \t[{\"").find(line[pos - 1]) != std::string_view::npos;
}

// "# ..." after a ";" ends the command before it.
std::size_t commentAfterSemicolon(std::string_view line, std::size_t pos)
{
    // Walks back over blanks to look for a ";": in "set a 1 ;# note" the comment runs from the "#"
    // to the line's end, whereas the "#" in "-bg #fff" gives 0. A "#" that opens the line also
    // gives 0 and belongs to the lineComment rule.
    std::size_t b = pos;
    while (b > 0 && (line[b - 1] == ' ' || line[b - 1] == '\t')) --b;
    return b > 0 && line[b - 1] == ';' ? line.size() - pos : 0;
}

// $name, $ns::name, ${any name}, $name(key) (the key left to the rules)
std::size_t variable(std::string_view line, std::size_t pos)
{
    std::size_t p = pos + 1;
    // A braced name may hold blanks and signs, so it is read up to the first "}"; with none on the
    // line, the rest of the line is taken.
    if (p < line.size() && line[p] == '{') {
        const std::size_t close = line.find('}', p);
        return (close == std::string_view::npos ? line.size() : close + 1) - pos;
    }
    // Colons count only in pairs, and both are stepped over at once: "$ns::name" gives 9, while
    // "$host:80" gives 5 and stops before the single colon.
    while (p < line.size() &&
           (nameChar(line[p]) || (line[p] == ':' && p + 1 < line.size() && line[p + 1] == ':')))
        p += line[p] == ':' ? 2 : 1;
    return p > pos + 1 ? p - pos : 0;
}

// -text, -command
std::size_t option(std::string_view line, std::size_t pos)
{
    // A letter has to follow, so "-5" is declined and can be a number; a word has to begin here,
    // so the "-" in "$a-b" is no option.
    if (!wordBoundary(line, pos) || pos + 1 >= line.size() ||
        !((line[pos + 1] | 0x20) >= 'a' && (line[pos + 1] | 0x20) <= 'z'))
        return 0;
    std::size_t p = pos + 1;
    while (p < line.size() && nameChar(line[p])) ++p;
    return p - pos;
}

// ".", ".top", ".top.frame.ok"
std::size_t pathName(std::string_view line, std::size_t pos)
{
    if (!wordBoundary(line, pos)) return 0;
    std::size_t p = pos;
    // Each turn takes a dot and the name behind it. A dot with no name ends the walk in front of
    // it, so ".top." gives 4.
    while (p < line.size() && line[p] == '.') {
        std::size_t q = p + 1;
        while (q < line.size() && nameChar(line[q])) ++q;
        if (q == p + 1) break;
        p = q;
    }
    // p hasn't moved, so this dot has no name. It is a path only at the line's end or before a
    // blank, a closing bracket or quote, or ";"; the first dot of ".." gives 0.
    if (p == pos) {  // the main window alone
        const bool alone = pos + 1 == line.size() ||
                           std::string_view(" \t]}\";").find(line[pos + 1]) != std::string_view::npos;
        return alone ? 1 : 0;
    }
    return p - pos;
}

// The two "#" rules cover the two places where a comment may start. The keyword rules have no
// IgnoreCase, so mixed-case words such as tixForm must be written as listed.
constexpr Rule kRules[] = {
    lineComment("#", "Comment", AtFirstNonBlank),
    custom("#", commentAfterSemicolon, "Comment"),
    string("\"", "String", BackslashEscape | MultiLine),
    custom("$", variable, "Variable"),
    custom("-", option, "Options"),
    custom(".", pathName, "PathName"),
    number(HexPrefix | Fraction | Exponent | LeadingDot, "Number"),
    keywords("ReservedWord", kTcl),
    keywords("SecondReservedWord", kTk),
    keywords("Widget-Keywords", kWidgets),
    keywords("Tix-Keywords", kTix),
};

}  // namespace

extern const Language TclTk{
    .index = 22,
    .name = "Tcl/Tk",
    .className = "TSynTclTkSyn",
    .attributeFile = "syn/tcltk.ini",
    .filterName = "Tcl/Tk files",
    .filterExtensions = ".tcl",
    .attributes = kAttrs,
    .rules = kRules,
    .identChars = "A-Za-z0-9_:",
    .symbols = "!#$%&()*+,-./:;<=>?@[\\]^{|}~",
    .comments = "Comment",
    .strings = "String",
};

}  // namespace syntax::lexers
