// GEMBASE DML: statements, forms and blocks without case, "!" comment lines, #variables,
// %special variables, and the qualifiers glued to a command with "/" (FIND/NOLOCK).
#include "syntax/Language.h"
#include "syntax/WordTable.h"

namespace syntax::lexers {
namespace {

// Colours GEMBASE with a rule table and three small scanners that tell names apart by the
// character before them: "/" for a qualifier, "%" for a special variable, "#" for a variable. All
// three find the end of the name with nameEnd and return a length, or 0 for no match. The word
// lists are separate because each has its own attribute.
constexpr Attribute kAttrs[] = {
    {"Form", kBlue, Bold},
    {"Block", kTeal, Bold},
    {"Key", kNavy, Bold},
    {"Comment", kGreen, Italic},
    {"Qualifier", kOlive, Italic},
    {"Function", kDarkCyan},
    {"Variable", kPurple, Bold},
    {"SpecialVariable", kPurple, Italic},
    {"Identifier"},
    {"Number", kBlue},
    {"Space"},
    {"String", kMaroon},
    {"Symbol"},
};

constexpr std::string_view kForms = "form end_form";

constexpr std::string_view kBlocks = "begin_block end_block";

constexpr std::string_view kKeys =
    "and or not if then else else_if end_if while end_while begin_case case end_case call exit goto perform "
    "commit rollback open close delete display print message prompt";

constexpr std::string_view kFunctions =
    "abs cos sin tan sqrt int round trim ltrim left right mid len lowercase uppercase date";

constexpr std::string_view kQualifiers = "default heading footing title using";

constexpr bool nameChar(char c)
{
    // ASCII only, so an accented letter ends a name.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
std::size_t nameEnd(std::string_view line, std::size_t p)
{
    while (p < line.size() && nameChar(line[p])) ++p;
    // The index just past the name, or p itself if no name character stands there.
    return p;
}

// A qualifier is a known word straight after "/": elsewhere "/" divides.
std::size_t qualifier(std::string_view line, std::size_t pos)
{
    static const WordTable words(kQualifiers, true);
    // Testing pos first keeps the look back inside the line.
    if (pos == 0 || line[pos - 1] != '/') return 0;
    const std::size_t e = nameEnd(line, pos);
    // The "/" is not part of the match: in "X/TITLE" the scan starts at 2 and returns 5. In "a/b"
    // the word is not in the list, so the result is 0.
    return words.contains(line.substr(pos, e - pos)) ? e - pos : 0;
}

// Any name after "%" is one of the system's variables (%STATUS, %LINE ...).
std::size_t specialVariable(std::string_view line, std::size_t pos)
{
    // The "%" stays outside the match as well: "%STATUS" gives 6, counted from the "S".
    return pos > 0 && line[pos - 1] == '%' ? nameEnd(line, pos) - pos : 0;
}

std::size_t variable(std::string_view line, std::size_t pos)  // #name
{
    // Here the "#" belongs to the match, so "#total" gives 6, and a bare "#" gives 0.
    const std::size_t e = nameEnd(line, pos + 1);
    return e > pos + 1 ? e - pos : 0;
}

// The scanners for names stand before the word lists because the same word can be in both: "date"
// is a function, but in %DATE it is a special variable. "!" starts a comment only as the first
// thing on a line.
constexpr Rule kRules[] = {
    lineComment("!", "Comment", AtFirstNonBlank),
    string("\"", "String", 0),
    custom("#", variable, "Variable"),
    custom("A-Za-z_", qualifier, "Qualifier"),
    custom("A-Za-z_", specialVariable, "SpecialVariable"),
    number(Fraction, "Number"),
    keywords("Form", kForms, IgnoreCase),
    keywords("Block", kBlocks, IgnoreCase),
    keywords("Key", kKeys, IgnoreCase),
    keywords("Function", kFunctions, IgnoreCase),
};

}  // namespace

// The apostrophe is among the symbols, since only the double quote opens a string here.
extern const Language Gembase{
    .index = 35,
    .name = "GEMBASE",
    .className = "TSynDmlSyn",
    .attributeFile = "syn/gembase.ini",
    .filterName = "GEMBASE files",
    .filterExtensions = ".dml .gem",
    .attributes = kAttrs,
    .rules = kRules,
    .symbols = "!#$%&'()*+,-./:;<=>?@[\\]^`{|}~",
    .comments = "Comment",
    .strings = "String",
};

}  // namespace syntax::lexers
