#pragma once
// What one line hands to the next, as the editor keeps it: 32 bits a line.
//
// A lexer's state is a context: bits of its own, a text it captured (the word that ends a
// here-document, the tag of a raw string) and the state of a language embedded at that
// point, which is a context again, so that contexts stack (PHP, the HTML around it, the
// JavaScript of a script element). A context with no text and nothing inside whose bits
// fit in 31 is its own value; any other is kept in a table for the program's life and the
// value is its entry's number with the top bit set. The same context always gives the same
// value: equal values are equal states, so restyling can stop at the first line that ends
// as it did before.
#include <cstdint>
#include <string_view>

#include "syntax/Language.h"

namespace syntax {

inline constexpr State kInternedState = 1u << 31;

struct Context {
    std::uint32_t bits = 0;  // the lexer's own, below bit 31
    std::string_view text{};
    State inner = 0;
};

// The table's side of packing and unpacking.
State internContext(std::uint32_t bits, std::string_view text, State inner);
Context internedContext(State state);

inline State packContext(std::uint32_t bits, std::string_view text = {}, State inner = 0)
{
    if (text.empty() && inner == 0) return bits & ~kInternedState;
    return internContext(bits & ~kInternedState, text, inner);
}

// The context a state stands for. Its text stays valid for the program's life (or, for a
// state that was never packed, is empty).
inline Context unpackContext(State state)
{
    if (!(state & kInternedState)) return {state, {}, 0};
    return internedContext(state);
}

// How many contexts the table holds.
std::size_t internedContextCount();

}  // namespace syntax
