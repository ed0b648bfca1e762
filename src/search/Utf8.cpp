#include "search/Utf8.h"

#include <QChar>

namespace search::utf8 {

namespace {
bool isContinuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}
}  // namespace

char32_t decodeAt(std::string_view s, std::size_t i, std::size_t* length)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t n = 1;
    char32_t c = kInvalid;
    if (b0 < 0x80) {
        c = b0;
    } else {
        std::size_t need = b0 >= 0xF0 && b0 < 0xF5 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC2 && b0 < 0xE0 ? 2 : 0;
        if (need && i + need <= s.size()) {
            char32_t v = b0 & (0xFF >> (need + 1));
            std::size_t k = 1;
            for (; k < need && isContinuation(static_cast<unsigned char>(s[i + k])); ++k)
                v = (v << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
            const char32_t minimum = need == 2 ? 0x80 : need == 3 ? 0x800 : 0x10000;
            if (k == need && v >= minimum && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF)) {
                c = v;
                n = need;
            }
        }
    }
    if (length) *length = n;
    return c;
}

char32_t decodeBefore(std::string_view s, std::size_t i)
{
    std::size_t start = i - 1;
    while (start > 0 && i - start < 4 && isContinuation(static_cast<unsigned char>(s[start]))) --start;
    std::size_t n = 0;
    const char32_t c = decodeAt(s, start, &n);
    return start + n == i ? c : kInvalid;
}

std::size_t nextChar(std::string_view s, std::size_t i)
{
    std::size_t n = 1;
    decodeAt(s, i, &n);
    return i + n;
}

std::size_t utf16Length(std::string_view s)
{
    std::size_t units = 0;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = 1;
        units += decodeAt(s, i, &n) > 0xFFFF ? 2 : 1;
        i += n;
    }
    return units;
}

std::size_t offsetOfUtf16(std::string_view s, std::size_t units)
{
    std::size_t i = 0;
    while (i < s.size() && units > 0) {
        std::size_t n = 1;
        const std::size_t w = decodeAt(s, i, &n) > 0xFFFF ? 2 : 1;
        if (w > units) break;
        units -= w;
        i += n;
    }
    return i;
}

bool isWordChar(char32_t c)
{
    if (c == U'_') return true;
    if (c < 0x80) return (c >= U'0' && c <= U'9') || ((c | 0x20) >= U'a' && (c | 0x20) <= U'z');
    if (c == kInvalid) return false;
    return QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

}  // namespace search::utf8
