// INI files: [sections], keys before "=", comments on lines of their own.
#include "syntax/Language.h"

namespace syntax::lexers {
namespace {

// Describes INI highlighting as data alone: rules pick their attributes by name, and the Language
// object joins both tables for the rule engine.
constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic}, {"Text"},  {"Section", kNavy, Bold}, {"Key", kMaroon},
    {"Number", kBlue},           {"Space"}, {"String", kPurple},      {"Symbol"},
};

// Comments and sections count only as the first thing on a line, so the ";" in "path=a;b" stays
// part of the value.
constexpr Rule kRules[] = {
    lineComment(";", "Comment", AtFirstNonBlank),
    lineComment("#", "Comment", AtFirstNonBlank),
    span("[", "]", "Section", AtFirstNonBlank),
    keyBeforeEquals("Key"),
    string("\"", "String", 0),
    number(HexPrefix | Fraction, "Number"),
    chars("=", "Symbol"),
};

}  // namespace

extern const Language Ini{
    .index = 39,
    .name = "INI",
    .className = "TSynIniSyn",
    .attributeFile = "syn/ini.ini",
    .filterName = "INI files",
    .filterExtensions = ".ini",
    .attributes = kAttrs,
    .rules = kRules,
    .identifier = "Text",
    .symbols = "=",
    .other = "Text",
    .comments = "Comment",
    .strings = "String",
};

}  // namespace syntax::lexers
