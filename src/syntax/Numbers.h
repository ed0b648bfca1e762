#pragma once
// Numeric literals in the forms a language allows (the NumberFlag bits of Language.h): the
// engine's Number rule and the hand-written lexers read them here.
#include <array>
#include <cstdint>
#include <string_view>

namespace syntax {

// Which bytes continue a name: a number's letter suffixes are read with it.
using IdentTable = std::array<bool, 256>;

// The default names of the scripting languages: ASCII letters, digits, "_" and any byte of
// a UTF-8 sequence.
const IdentTable& scriptIdentChars();

enum class NumberKind : std::uint8_t { Integer, Float, Hex, Octal };

struct NumberToken {
    std::size_t length = 0;  // 0: no number here
    NumberKind kind = NumberKind::Integer;
};

// The number starting at `pos`. Whether one may start there (not inside a name, not the
// second point of "1..5") is the caller's to decide; a "." at `pos` needs LeadingDot and a
// digit after it. `suffixes` lists single type characters that may end the number; a
// letter among them counts only where no further name character follows (3r, not 3rd).
NumberToken readNumber(std::string_view line, std::size_t pos, std::uint32_t flags, const IdentTable& ident,
                       std::string_view suffixes = {});

}  // namespace syntax
