// The number reader the Number rule and the hand-written lexers share: one row per form
// and trap.
#include <gtest/gtest.h>

#include "syntax/Language.h"
#include "syntax/Numbers.h"

namespace {

using namespace syntax;

// Reads one number from the start of each text and checks how many bytes it takes and of which
// kind it is. The flags choose the prefixes, separators and point rules a language allows, and the
// suffixes add letters or signs that may follow the digits. The table groups its rows by language
// family; this set of flags stands for script languages.
constexpr std::uint32_t kScript =
    HexPrefix | BinaryPrefix | OctalPrefix | UnderscoreSep | Fraction | PointNeedsDigit | Exponent;

struct Case {
    const char* name;
    std::uint32_t flags;
    // Each character is a possible suffix by itself: "ri" allows r or i. The C rows leave it
    // empty, and the UL in 0x1FUL is still taken.
    std::string_view suffixes;
    std::string_view text;
    // Bytes taken from the start of the text; 0 means no number begins there.
    std::size_t length;
    NumberKind kind;
};

// In "1_000_" the last underscore has no digit after it, so the number is 5 bytes long. In "3rd"
// the r is followed by another identifier character, so it is no suffix and only the 3 is taken.
const Case kCases[] = {
    {"C: hex with a suffix", kCNumbers, {}, "0x1FUL;", 6, NumberKind::Hex},
    {"C: a point before a name is no fraction", kCNumbers, {}, "1.x", 1, NumberKind::Integer},
    {"C: a range is no fraction", kCNumbers, {}, "1..2", 1, NumberKind::Integer},
    {"C: 2.f is a float", kCNumbers, {}, "2.f;", 3, NumberKind::Float},
    {"C: digit separators", kCNumbers, {}, "1'000'000", 9, NumberKind::Integer},
    {"C: a leading zero makes octal", kCNumbers, {}, "017", 3, NumberKind::Octal},
    {"C: 8 is no octal digit", kCNumbers, {}, "018", 3, NumberKind::Integer},
    {"scripts: 0x without a digit is a zero", kScript, {}, "0xg", 1, NumberKind::Integer},
    {"scripts: 1. is an integer and a point", kScript, {}, "1.", 1, NumberKind::Integer},
    {"scripts: an underscore only between digits", kScript, {}, "1_000_", 5, NumberKind::Integer},
    {"scripts: 0o17", kScript, {}, "0o17", 4, NumberKind::Octal},
    {"scripts: a letter suffix", kScript, "ri", "3r + 1", 2, NumberKind::Integer},
    {"scripts: a letter suffix glued to a name is not one", kScript, "ri", "3rd", 1, NumberKind::Integer},
    {"Basic: 1. takes the point", kBasicNumbers, {}, "1.", 2, NumberKind::Float},
    {"Basic: the second point of 1..5 starts a number of its own",
     kBasicNumbers,
     {},
     "1..5",
     2,
     NumberKind::Float},
    {"Basic: type characters", kBasicNumbers, "%&!#@", "2.5#", 4, NumberKind::Float},
    {"Basic: D exponents", kBasicNumbers | ExponentD, {}, "1D5", 3, NumberKind::Float},
    {"Basic: &H with a type character", AmpersandPrefix | PrefixedOnly, "&", "&HFF&", 5, NumberKind::Hex},
    {"Basic: &O", AmpersandPrefix | PrefixedOnly, {}, "&o17", 4, NumberKind::Octal},
    {"Basic: &H without a digit is no number",
     AmpersandPrefix | PrefixedOnly,
     {},
     "&Hx",
     0,
     NumberKind::Integer},
    {"prefixed forms only: no plain digits",
     AmpersandPrefix | PrefixedOnly,
     {},
     "12",
     0,
     NumberKind::Integer},
    {"Pascal: $ hex", DollarHex, {}, "$0D", 3, NumberKind::Hex},
    {"a leading point needs a digit", kPlainNumbers, {}, ".e", 0, NumberKind::Integer},
};

TEST(Numbers, Forms)
{
    for (const Case& c : kCases) {
        const NumberToken t = readNumber(c.text, 0, c.flags, scriptIdentChars(), c.suffixes);
        EXPECT_EQ(t.length, c.length) << c.name;
        // The kind says nothing when no number was read, so it is compared only for a length above
        // 0.
        if (t.length > 0) {
            EXPECT_EQ(int(t.kind), int(c.kind)) << c.name;
        }
    }
}

}  // namespace
