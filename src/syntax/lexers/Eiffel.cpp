// Eiffel, with the words of its Lace build files (.ace): "--" comments, "%" escapes in
// strings and characters, verbatim strings "[ ... ]" over lines, and every operator
// character in one attribute of its own.
#include "syntax/Language.h"

namespace syntax::lexers {
namespace {

// Describes Eiffel by data alone: word lists and a rule table that name the attributes below by
// their text, tied together in one Language record with no custom lexer. Only the strings with "%"
// escapes need a helper, percentString, which fills in a Rule by hand. The attribute names in the
// rules and in the record must match entries of this table.
constexpr Attribute kAttrs[] = {
    {"BasicTypes", kDarkCyan, Bold},
    {"Comment", kGreen, Italic},
    {"Identifier"},
    {"ReservedWord", kNavy, Bold},
    {"Lace", kBrown},
    {"OperatorAndSymbols", kNavy},
    {"Predefined", kPurple},
    {"ResultValue", kPurple, Bold},
    {"Space"},
    {"String", kMaroon},
};

constexpr std::string_view kReserved =
    "across agent alias all and as assign attached attribute check class convert create creation debug "
    "deferred detachable do else elseif end ensure expanded export external feature from frozen if "
    "implies indexing infix inherit inspect invariant is like local loop not note obsolete old once only "
    "or prefix redefine rename require rescue retry select separate some then undefine until variant "
    "when xor";

constexpr std::string_view kBasicTypes =
    "any array bit boolean character character_8 character_32 double integer integer_8 integer_16 "
    "integer_32 integer_64 natural natural_8 natural_16 natural_32 natural_64 none pointer real real_32 "
    "real_64 string string_8 string_32 tuple";

constexpr std::string_view kPredefined = "current false precursor strip true unique void";

// One record serves both .e and .ace files, so these words are coloured in class texts as well.
constexpr std::string_view kLace =
    "adapt assertion cluster default exclude executable generate identifier ignore include include_path "
    "no object optimize option precompiled root system trace use visible yes";

constexpr Rule percentString(std::string_view open, std::string_view close, std::uint32_t flags)
{
    // BackslashEscape switches escapes on and .escape puts "%" in place of the backslash. In
    // "a%"b" the second quote is therefore escaped, and the string ends at the third. The caller's
    // flags are added to this.
    return {.kind = RuleKind::String,
            .open = open,
            .close = close,
            .attr = "String",
            .flags = BackslashEscape | flags,
            .escape = '%'};
}

// The openers "[ and "{ stand before the plain quote, which begins with the same character and
// would otherwise claim them. Numbers go under "Identifier" because kAttrs has no attribute for
// them. The word lists share no word, so their order among themselves does not matter.
constexpr Rule kRules[] = {
    lineComment("--", "Comment"),
    string("\"[", "]\"", "String", MultiLine),
    string("\"{", "}\"", "String", MultiLine),
    percentString("\"", "\"", 0),
    percentString("'", "'", 0),
    number(HexPrefix | Fraction | Exponent | UnderscoreSep, "Identifier"),
    keywords("ReservedWord", kReserved, IgnoreCase),
    keywords("BasicTypes", kBasicTypes, IgnoreCase),
    keywords("Predefined", kPredefined, IgnoreCase),
    keywords("ResultValue", "result", IgnoreCase),
    keywords("Lace", kLace, IgnoreCase),
};

}  // namespace

// The operators need .symbol because kAttrs has no entry called "Symbol".
extern const Language Eiffel{
    .index = 2,
    .name = "Eiffel",
    .className = "TSynEiffelSyn",
    .attributeFile = "syn/eiffel.ini",
    .filterName = "Eiffel",
    .filterExtensions = ".e .ace",
    .attributes = kAttrs,
    .rules = kRules,
    .symbol = "OperatorAndSymbols",
    .symbols = "!#$%&()*+,-./:;<=>?@[\\]^{|}~",
    .comments = "Comment",
    .strings = "String",
};

}  // namespace syntax::lexers
