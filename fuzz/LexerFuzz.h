#pragma once
// The check behind the lexer fuzz target, for the plain test that runs it over the samples.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Byte 0 picks the language, bytes 1-4 a starting state, the rest is the text. Returns what
// is wrong with the runs of some line (a gap, an overlap, an empty run, a style the lexer
// does not have), or "" when every line is covered exactly.
std::string lexerFault(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
