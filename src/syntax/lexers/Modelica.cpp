// Modelica: C-style comments, strings over lines, 'quoted identifiers', "#" directive
// lines, and the keywords with the built-in types.
#include "syntax/Language.h"

namespace syntax::lexers {
namespace {

// Defines Modelica for the shared lexer purely by tables: attributes, keywords and rules, joined
// in one Language record, with no matcher function of its own.
constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic},
    {"Directive", kBrown},
    {"Identifier"},
    {"ReservedWord", kNavy, Bold},
    {"Number", kBlue},
    {"Space"},
    {"String", kMaroon},
    {"Symbol"},
};

// Matched with case, since the rule below passes no IgnoreCase: Real is a keyword, real is not.
constexpr std::string_view kWords =
    "algorithm and annotation assert block break class connect connector constant constrainedby der "
    "discrete each else elseif elsewhen encapsulated end enumeration equation expandable extends "
    "external false final flow for function if import impure in initial inner input loop model not "
    "operator or outer output package parameter partial protected public pure record redeclare "
    "replaceable return stream then true type when while within "
    "Real Integer Boolean String Clock";

// A quoted identifier gets the Identifier attribute, so it does not count among the strings that
// the Language record names. Only the double-quoted form carries MultiLine and may run on over
// lines.
constexpr Rule kRules[] = {
    directive("#", "Directive"),
    lineComment("//", "Comment"),
    block("/*", "*/", "Comment"),
    string("\"", "String", BackslashEscape | MultiLine),
    string("'", "Identifier", BackslashEscape),
    number(Fraction | Exponent, "Number"),
    keywords("ReservedWord", kWords),
};

}  // namespace

extern const Language Modelica{
    .index = 36,
    .name = "Modelica",
    .className = "TSynModelicaSyn",
    .attributeFile = "syn/modelic.ini",
    .filterName = "Modelica files",
    .filterExtensions = ".mo",
    .attributes = kAttrs,
    .rules = kRules,
    .symbols = "!#$%&()*+,-./:;<=>?@[\\]^{|}~",
    .comments = "Comment",
    .strings = "String",
};

}  // namespace syntax::lexers
