// Standard ML: nested (* *) comments, #"c" characters, strings whose "\ ... \" gaps may
// cross lines, symbolic identifiers as operators, and numbers with "~" for minus
// (~12, 0wx1F, 1.5E~3).
#include "syntax/Language.h"

namespace syntax::lexers {
namespace {

// Describes Standard ML as a list of rules, with two functions for tokens peculiar to the
// language. number measures numeric literals with their "~" signs and word prefixes, and symbolic
// measures runs of operator characters. Both return a length from pos; number returns 0 when no
// digit follows, which leaves a lone "~" to symbolic further down the list.
constexpr Attribute kAttrs[] = {
    {"Character", kMaroon},
    {"Comment", kGreen, Italic},
    {"Identifier"},
    {"ReservedWord", kNavy, Bold},
    {"Number", kBlue},
    {"Operator", kPurple},
    {"Space"},
    {"String", kMaroon},
    {"Symbol"},
    {"SyntaxError", kRed, Underline},
};

constexpr std::string_view kWords =
    "abstype and andalso as case datatype do else end eqtype exception fn fun functor handle if in "
    "include infix infixr let local nonfix of op open orelse raise rec sharing sig signature struct "
    "structure then type val where while with withtype";

constexpr std::string_view kOperatorChars = "!%&$#+/:<=>?@\\~`^|*-";  // "-" last: a class, not a range

bool digit(std::string_view s, std::size_t i)
{
    return i < s.size() && s[i] >= '0' && s[i] <= '9';
}
bool hexDigit(std::string_view s, std::size_t i)
{
    return digit(s, i) || (i < s.size() && ((s[i] >= 'a' && s[i] <= 'f') || (s[i] >= 'A' && s[i] <= 'F')));
}

// 12 ~12 0x1F 0w7 0wx1F 1.5 2E~3; "~" alone is an operator.
std::size_t number(std::string_view s, std::size_t pos)
{
    std::size_t p = pos;
    if (s[p] == '~') ++p;
    if (!digit(s, p)) return 0;
    // The prefixed forms are tried first and fall through to the decimal path when no digit
    // follows the prefix: "0x1F" gives 4 and "0wx1F" gives 5, but "0xg" gives 1, the zero alone.
    if (s[p] == '0' && p + 1 < s.size()) {
        std::size_t q = p + 1;
        // p equals pos only when no "~" was taken, so "~0w7" ends after "~0".
        if (s[q] == 'w' && pos == p) ++q;  // words have no sign
        if (q < s.size() && s[q] == 'x' && hexDigit(s, q + 1)) {
            for (q += 1; hexDigit(s, q);) ++q;
            return q - pos;
        }
        if (q > p + 1 && digit(s, q)) {
            while (digit(s, q)) ++q;
            return q - pos;
        }
    }
    while (digit(s, p)) ++p;
    if (p + 1 < s.size() && s[p] == '.' && digit(s, p + 1))
        for (p += 1; digit(s, p);) ++p;
    // The exponent is taken only if a digit follows: "2E~3" gives 4, while "2e" gives 1 and leaves
    // the e.
    if (p < s.size() && (s[p] == 'e' || s[p] == 'E')) {
        std::size_t q = p + 1;
        if (q < s.size() && s[q] == '~') ++q;
        if (digit(s, q)) {
            for (p = q; digit(s, p);) ++p;
        }
    }
    return p - pos;
}

// A run of symbol characters is one symbolic identifier: ::, :=, =>, <>, @ ...
std::size_t symbolic(std::string_view s, std::size_t pos)
{
    // The whole run counts, so "=~1" gives 2 and its "~" isn't a sign.
    std::size_t p = pos;
    while (p < s.size() && kOperatorChars.find(s[p]) != std::string_view::npos) ++p;
    return p - pos;
}

// "#" and "~" are operator characters too, so the character and number rules stand before the
// operator rule.
constexpr Rule kRules[] = {
    block("(*", "*)", "Comment", Nested),
    string("#\"", "\"", "Character", BackslashEscape),
    string("\"", "String", BackslashEscape | Continuation),
    custom("~0-9", number, "Number"),
    custom(kOperatorChars, symbolic, "Operator"),
    keywords("ReservedWord", kWords),
};

}  // namespace

extern const Language StandardML{
    .index = 37,
    .name = "Standard ML",
    .className = "TSynSMLSyn",
    .attributeFile = "syn/sml.ini",
    .filterName = "Standard ML files",
    .filterExtensions = ".sml",
    .attributes = kAttrs,
    .rules = kRules,
    .identStart = "A-Za-z_'",
    .identChars = "A-Za-z0-9_'",
    .symbols = "()[]{},;._",
    .other = "SyntaxError",
    .comments = "Comment",
    .strings = "String Character",
};

}  // namespace syntax::lexers
