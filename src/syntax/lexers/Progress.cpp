// Progress 4GL (OpenEdge ABL): keywords without case and in their usual abbreviations,
// names with hyphens, nested /* */ comments, strings with "~" escapes over lines,
// {include.i} references and {&name} preprocessor references, &-directives, and the
// event names of triggers.
#include "syntax/Language.h"

namespace syntax::lexers {
namespace {

// The rules in kRules and the .comments and .strings entries refer to these styles by name, so
// renaming one here means changing it there too.
constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic},
    {"Event", kPurple},
    {"Identifier"},
    {"Include", kTeal},
    {"ReservedWord", kNavy, Bold},
    {"NonreservedKeyword", kNavy},
    {"Number", kBlue},
    {"Preprocessor", kBrown},
    {"Space"},
    {"DataType", kDarkCyan, Bold},
    {"String", kMaroon},
    {"Symbol"},
};

// An abbreviation counts only if it has its own entry, as "def" beside "define" and "disp" beside
// "display". Entries are lower case because kRules matches them with IgnoreCase.
constexpr std::string_view kReserved =
    "accumulate alert-box and any apply as ascending assign at available avail before-hide begins button "
    "break browse buffer buffer-copy by can-find case catch class close column-label constructor "
    "contains create current def define delete descending destructor disable disp display do down "
    "each else enable end entry eq error exclusive-lock extent false field fields find finally first "
    "for form format frame function ge get global gt hide if implements in index inherits init "
    "initial input input-output interface is label last le leave like lt matches message method ne "
    "new next no no-error no-lock no-undo not of on open or otherwise output param parameter "
    "persistent preselect prev primary private procedure property protected public query quit repeat retry "
    "return returns run scoped set share-lock shared side-labels skip static super temp-table then "
    "this-object "
    "throw to transaction trigger true undo unique update use-index using var variable view view-as void "
    "wait-for when where while with work-table yes";

constexpr std::string_view kNonreserved =
    "absolute caps chr current-window day default-window defined entry error-status etime exp fill focus "
    "keyfunction lastkey lc left-trim length lookup maximum minimum month now num-entries opsys "
    "program-name quoter r-index random replace right-trim round search self session sqrt string "
    "substitute substring this-procedure time today trim truncate weekday year";

constexpr std::string_view kTypes =
    "blob char character class clob com-handle date datetime datetime-tz dec decimal handle int "
    "int64 integer log logical longchar memptr raw recid rowid widget-handle";

constexpr std::string_view kEvents =
    "any-key any-printable choose close default-action end-error entry go help iteration-changed "
    "leave mouse-select-click mouse-select-dblclick off-end row-display row-entry row-leave "
    "start-search value-changed window-close window-resized";

// The hyphen counts, so "GLOBAL-DEFINE" is read as one name. Letters are ASCII only, in either
// case.
bool nameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// {&Name}, {&*}, {&1}: a preprocessor name's value.
std::size_t preprocessorName(std::string_view line, std::size_t pos)
{
    // "{&" at the end of the line has no room for a name; 0 means no match.
    if (pos + 2 >= line.size() || line[pos + 1] != '&') return 0;
    std::size_t p = pos + 2;
    while (p < line.size() && (nameChar(line[p]) || line[p] == '*')) ++p;
    // The length includes both braces: "{&Name}" gives 7. An empty name, as in "{&}", or another
    // character before the brace, as in "{&A B}", gives 0.
    return p > pos + 2 && p < line.size() && line[p] == '}' ? p + 1 - pos : 0;
}

// {file.i &arg = "x" {&Name}}: an include reference with its arguments, braces nested.
// References are short and shallow; giving up early keeps a line of open braces linear.
std::size_t includeReference(std::string_view line, std::size_t pos)
{
    constexpr std::size_t kLongest = 2048;
    // The fifth open brace ends the attempt, while kLongest bounds one whose inner braces keep
    // closing, such as "{ {} {} {}".
    constexpr int kDeepest = 4;
    int depth = 0;
    for (std::size_t p = pos; p < line.size() && p - pos < kLongest; ++p) {
        // The counts change only on their own brace, thanks to the short-circuit. The rule starts
        // at "{", so depth is at least 1 before a "}" is met: "{a {b} c}" goes 1, 2, 1, 0 and
        // gives 9.
        if (line[p] == '{' && ++depth > kDeepest) return 0;
        if (line[p] == '}' && --depth == 0) return p + 1 - pos;
    }
    return 0;
}

// &GLOBAL-DEFINE, &IF, &ENDIF, &ANALYZE-SUSPEND ...
std::size_t directive(std::string_view line, std::size_t pos)
{
    std::size_t p = pos + 1;
    while (p < line.size() && nameChar(line[p])) ++p;
    // Only the word itself is taken, "&IF" giving 3; what follows on the line is left to the other
    // rules. A lone "&" gives 0.
    return p > pos + 1 ? p - pos : 0;
}

// 12 and 1500.50; a point after the digits ends the statement ("INITIAL 0.").
std::size_t number(std::string_view line, std::size_t pos)
{
    // False past the end of the line, so the character after a final point can be asked for.
    auto digit = [&](std::size_t i) { return i < line.size() && line[i] >= '0' && line[i] <= '9'; };
    // A digit straight after a name character is part of that name, like the "1" in "tt-1".
    if (pos > 0 && nameChar(line[pos - 1])) return 0;
    std::size_t p = pos;
    while (digit(p)) ++p;
    // The point is taken only with a digit behind it: "1500.50" gives 7, but "0." gives 1 and
    // leaves the point as the end of the statement.
    if (p < line.size() && line[p] == '.' && digit(p + 1))
        for (++p; digit(p);) ++p;
    return p - pos;
}

// BackslashEscape turns escaping on and .escape makes "~" the escaping character, so ~" does not
// close a string opened by a double quote.
constexpr Rule tildeString(std::string_view quote)
{
    return {.kind = RuleKind::String,
            .open = quote,
            .close = quote,
            .attr = "String",
            .flags = BackslashEscape | MultiLine,
            .escape = '~'};
}

// Order matters for the two "{" rules: includeReference would accept "{&Name}" as well, so
// preprocessorName has to come before it. Words such as "entry" and "leave" stand in more than one
// keyword list, so moving those rules may change their style.
constexpr Rule kRules[] = {
    block("/*", "*/", "Comment", Nested),
    lineComment("//", "Comment"),
    custom("{", preprocessorName, "Preprocessor"),
    custom("{", includeReference, "Include"),
    custom("&", directive, "Preprocessor"),
    tildeString("\""),
    tildeString("'"),
    custom("0-9", number, "Number"),
    keywords("ReservedWord", kReserved, IgnoreCase),
    keywords("DataType", kTypes, IgnoreCase),
    keywords("Event", kEvents, IgnoreCase),
    keywords("NonreservedKeyword", kNonreserved, IgnoreCase),
};

}  // namespace

// .identChars contains the hyphen so that "no-lock" or "temp-table" reaches the keyword lists as
// one word. It is wider than nameChar, which lacks "#", "$" and "%".
extern const Language Progress{
    .index = 43,
    .name = "Progress",
    .className = "TSynProgressSyn",
    .attributeFile = "syn/progress.ini",
    .filterName = "Progress files",
    .filterExtensions = ".w .p .i",
    .attributes = kAttrs,
    .rules = kRules,
    .identChars = "A-Za-z0-9_#$%-",
    .symbols = "!#$%&()*+,-./:;<=>?@[\\]^{|}~",
    .comments = "Comment",
    .strings = "String",
};

}  // namespace syntax::lexers
