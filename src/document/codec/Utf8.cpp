/*
 * Decodes one character from its lead byte, answering U+FFFD with length 1 on any failure so that
 * a caller can resume at the next byte.
 */
#include "document/codec/Utf8.h"

namespace document::codec {

Utf8Char decodeUtf8At(std::string_view text, std::size_t pos)
{
    const unsigned char c0 = static_cast<unsigned char>(text[pos]);
    if (c0 < 0x80) return {c0, 1};
    const int extra = c0 >= 0xC2 && c0 <= 0xDF   ? 1
                      : c0 >= 0xE0 && c0 <= 0xEF ? 2
                      : c0 >= 0xF0 && c0 <= 0xF4 ? 3
                                                 : 0;
    // For E2 82 at the end of the text, extra is 2 and pos + 2 equals the size, so E2 alone is
    // consumed.
    if (extra == 0 || pos + std::size_t(extra) >= text.size()) return {U'\uFFFD', 1};
    // Keeps the lead byte's payload: 5, 4 or 3 bits.
    char32_t c = c0 & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        const unsigned char ci = static_cast<unsigned char>(text[pos + std::size_t(i)]);
        if ((ci & 0xC0) != 0x80) return {U'\uFFFD', 1};
        c = (c << 6) | (ci & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are no characters.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (c < kMin[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return {U'\uFFFD', 1};
    return {c, std::size_t(extra) + 1};
}

}  // namespace document::codec
