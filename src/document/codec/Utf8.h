#pragma once
// Reading UTF-8 one character at a time. A byte that starts no valid sequence (a stray
// continuation, an overlong form, a surrogate, a value past U+10FFFF, a cut-off sequence)
// is one character of its own, U+FFFD.
#include <cstddef>
#include <string_view>

namespace document::codec {

struct Utf8Char {
    char32_t c;
    std::size_t length;  // in bytes
};

// The character starting at pos (pos < text.size()).
Utf8Char decodeUtf8At(std::string_view text, std::size_t pos);

}  // namespace document::codec
