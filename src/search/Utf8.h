#pragma once
// Just enough UTF-8 for the search: stepping over characters and reading the one before or
// after an offset. Bytes that are not valid UTF-8 count as one character each.
#include <cstddef>
#include <string_view>

namespace search::utf8 {

constexpr char32_t kInvalid = 0xFFFD;

// The character starting at i (i < s.size()) and its length in bytes.
char32_t decodeAt(std::string_view s, std::size_t i, std::size_t* length = nullptr);
// The character ending just before i (i > 0).
char32_t decodeBefore(std::string_view s, std::size_t i);
// Offset of the character after the one at i.
std::size_t nextChar(std::string_view s, std::size_t i);
// UTF-16 code units in s (a character above U+FFFF counts two).
std::size_t utf16Length(std::string_view s);
// The byte offset in s where `units` UTF-16 code units have been passed (clamped to s).
std::size_t offsetOfUtf16(std::string_view s, std::size_t units);

// Letters, digits, combining marks and the underscore: what a whole word is made of.
bool isWordChar(char32_t c);

}  // namespace search::utf8
