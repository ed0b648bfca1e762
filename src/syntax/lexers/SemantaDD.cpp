// Semanta data dictionaries: "{ }" comments over lines, the words of databases, objects,
// keys and partitions, and the field types, in any case.
#include "syntax/Language.h"

namespace syntax::lexers {
namespace {

constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic},
    {"Identifier"},
    {"ReservedWord", kNavy, Bold},
    {"DataType", kTeal, Bold},
    {"Space"},
    {"Number", kBlue},
    {"Symbol"},
};

constexpr std::string_view kWords =
    "block database end endblock keys object objects of owner partition partitions primary secondary "
    "superblock superspec var";

constexpr std::string_view kTypes = "array binarydata byte date integer longint memotext real string time";

constexpr Rule kRules[] = {
    block("{", "}", "Comment"),
    number(Fraction | Exponent, "Number"),
    keywords("ReservedWord", kWords, IgnoreCase),
    keywords("DataType", kTypes, IgnoreCase),
};

}  // namespace

extern const Language SemantaDD{
    .index = 30,
    .name = "Semanta DD",
    .className = "TSynSDDSyn",
    .attributeFile = "syn/sdd.ini",
    .filterName = "Semanta DD files",
    .filterExtensions = ".sdd",
    .attributes = kAttrs,
    .rules = kRules,
    .symbols = "!\"#$%&'()*+,-./:;<=>?@[\\]^`|}~",
    .comments = "Comment",
};

}  // namespace syntax::lexers
