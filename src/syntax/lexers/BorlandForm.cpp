// Delphi and Kylix form files in text form: object trees with properties, quoted strings
// joined with character codes ('a'#13#10'b'), sets, collections, and the binary data in
// braces, which counts as a comment (it runs over lines).
#include <cctype>

#include "syntax/Language.h"

namespace syntax::lexers {
namespace {

constexpr Attribute kAttrs[] = {
    {"Comment", kGray, Italic}, {"Identifier"}, {"Key", kNavy, Bold}, {"Number", kBlue}, {"Space"},
    {"String", kMaroon},        {"Symbol"},
};

constexpr std::string_view kKeys = "object inherited inline end item";

std::size_t characterCode(std::string_view line, std::size_t pos)  // #13, #$0A
{
    std::size_t p = pos + 1;
    if (p < line.size() && line[p] == '$') ++p;
    const std::size_t digits = p;
    while (p < line.size() && std::isxdigit(static_cast<unsigned char>(line[p]))) ++p;
    return p > digits ? p - pos : 0;
}

constexpr Rule kRules[] = {
    block("{", "}", "Comment"),           string("'", "String", DoubledEscape),
    custom("#", characterCode, "String"), number(DollarHex | Fraction | Exponent, "Number"),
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
