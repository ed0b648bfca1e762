// Java: documentation comments apart from plain ones, text blocks, annotations.
#include "syntax/Language.h"

namespace syntax::lexers {
namespace {

// Describes Java to the rule engine as data, with attributes, words and rules joined in one
// Language object. The only code is emptyComment, which settles the one comment that looks like
// the start of documentation.
constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic},
    {"Documentation", kTeal, Italic},
    {"Identifier"},
    {"InvalidSymbol", kRed, Underline},
    {"ReservedWord", kNavy, Bold},
    {"Number", kBlue},
    {"Space"},
    {"String", kMaroon},
    {"Symbol"},
};

constexpr std::string_view kWords =
    "abstract assert boolean break byte case catch char class const continue default do double else "
    "enum exports extends final finally float for goto if implements import instanceof int interface "
    "long module native new package permits private protected public record requires return "
    "sealed short static strictfp super switch synchronized this throw throws transient try var void "
    "volatile while yield true false null";

// "/**/" is an empty plain comment, not the start of documentation.
std::size_t emptyComment(std::string_view line, std::size_t pos)
{
    // substr stops at the end of the line, so a shorter rest simply compares unequal.
    return line.substr(pos, 4) == "/**/" ? 4 : 0;
}

constexpr Rule kRules[] = {
    custom("/", emptyComment, "Comment"),
    block("/**", "*/", "Documentation"),
    block("/*", "*/", "Comment"),
    lineComment("//", "Comment"),
    string("\"\"\"", "String", BackslashEscape | MultiLine),
    string("\"", "String"),
    string("'", "String"),
    number(HexPrefix | BinaryPrefix | OctalLeadingZero | Fraction | Exponent | Suffix | UnderscoreSep |
               LeadingDot,
           "Number"),
    keywords("ReservedWord", kWords),
};

}  // namespace

// `comments` lists two attribute names parted by a blank, so documentation counts as comment too.
extern const Language Java{
    .index = 4,
    .name = "Java",
    .className = "TSynJavaSyn",
    .attributeFile = "syn/java.ini",
    .filterName = "Java files",
    .filterExtensions = ".java",
    .attributes = kAttrs,
    .rules = kRules,
    .identStart = "A-Za-z_$",
    .identChars = "A-Za-z0-9_$",
    .symbols = "!%&()*+,-./:;<=>?@[]^{|}~",
    .other = "InvalidSymbol",
    .comments = "Comment Documentation",
    .strings = "String",
};

}  // namespace syntax::lexers
