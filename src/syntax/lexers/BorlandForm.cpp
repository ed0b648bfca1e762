// Delphi and Kylix form files in text form: object trees with properties, quoted strings
// joined with character codes ('a'#13#10'b'), sets, collections, and the binary data in
// braces, which counts as a comment (it runs over lines).
#include "syntax/Language.h"
#include "syntax/lexers/LexChars.h"

namespace syntax::lexers {
namespace {

constexpr Attribute kAttrs[] = {
    {"Comment", kGray, Italic}, {"Identifier"}, {"Key", kNavy, Bold}, {"Number", kBlue}, {"Space"},
    {"String", kMaroon},        {"Symbol"},
};

constexpr std::string_view kKeys = "object inherited inline end item";

constexpr Rule kRules[] = {
    block("{", "}", "Comment"),
    string("'", "String", DoubledEscape),
    custom("#", chars::characterCode, "String"),
    number(DollarHex | Fraction | Exponent, "Number"),
    keywords("Key", kKeys, IgnoreCase),
};

}  // namespace

extern const Language BorlandForm{
    .index = 38,
    .name = "Borland Form",
    .className = "TSynDfmSyn",
    .attributeFile = "syn/dfm.ini",
    .filterName = "Borland Form files",
    .filterExtensions = ".dfm .xfm",
    .attributes = kAttrs,
    .rules = kRules,
    .symbols = "!#$%&()*+,-./:;<=>?@[\\]^|~",
    .comments = "Comment",
    .strings = "String",
};

}  // namespace syntax::lexers
