// Row 0, "Default": the general-purpose highlighter in its default configuration. No
// keyword list and no comment syntax, strings between apostrophes, identifiers of ASCII
// letters, digits and "_". With no colours of its own it reads as plain text.
#include "syntax/Language.h"

namespace syntax::lexers {
namespace {

constexpr Attribute kAttrs[] = {
    {"Comment", clNone, Italic},
    {"Identifier"},
    {"ReservedWord", clNone, Bold},
    {"Number"},
    {"Space"},
    {"String"},
    {"Symbol"},
    {"Preprocessor"},
};

constexpr Rule kRules[] = {
    string("'", "String", 0),
    number(Fraction | Exponent | HexPrefix, "Number"),
};

}  // namespace

extern const Language General{
    .index = 0,
    .name = "Default",
    .className = "TSynGeneralSyn",
    .attributeFile = "syn/default.ini",
    .filterName = "All files",
    .filterExtensions = ".*",
    .attributes = kAttrs,
    .rules = kRules,
    .unicodeIdentifiers = false,
    .symbols = "!\"#$%&()*+,-./:;<=>?@[\\]^`{|}~",
    .comments = "Comment",
    .strings = "String",
};

}  // namespace syntax::lexers
