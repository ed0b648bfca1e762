// GW-TEL scripts: a small C-like language with "//" and "/* */" comments, strings and
// characters with backslash escapes, C numbers; a character the language has no use for
// (such as "@", "$" or "`") is marked illegal.
#include "syntax/Language.h"

namespace syntax::lexers {
namespace {

constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic},   {"Identifier"},    {"IllegalChar", kRed, Underline},
    {"ReservedWord", kNavy, Bold}, {"Number", kBlue}, {"Space"},
    {"String", kMaroon},           {"Symbol"},
};

constexpr std::string_view kWords = "bool break char do else false for if int return string true while";

constexpr Rule kRules[] = {
    lineComment("//", "Comment"),
    block("/*", "*/", "Comment"),
    string("\"", "String"),
    string("'", "String"),
    number(HexPrefix | OctalLeadingZero | Fraction | Exponent | Suffix | LeadingDot, "Number"),
    keywords("ReservedWord", kWords),
};

}  // namespace

extern const Language GWScript{
    .index = 23,
    .name = "GW-TEL Script",
    .className = "TSynGWScriptSyn",
    .attributeFile = "syn/gwtel.ini",
    .filterName = "GW-TEL Scripts",
    .filterExtensions = ".gws",
    .attributes = kAttrs,
    .rules = kRules,
    .symbols = "!%&()*+,-./:;<=>?[]^{|}~\\",
    .other = "IllegalChar",
    .comments = "Comment",
    .strings = "String",
};

}  // namespace syntax::lexers
