/*
 * Decodes one character at a time through the document codec and builds stepping, UTF-16 counting
 * and word tests on that.
 */
#include "search/Utf8.h"

#include <QChar>

#include "document/codec/Utf8.h"

namespace search::utf8 {

namespace {
bool isContinuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}
}  // namespace

char32_t decodeAt(std::string_view s, std::size_t i, std::size_t* length)
{
    const document::codec::Utf8Char d = document::codec::decodeUtf8At(s, i);
    if (length) *length = d.length;
    return d.c;
}

char32_t decodeBefore(std::string_view s, std::size_t i)
{
    // Backs up over at most three continuation bytes, then decodes forward. The result counts only
    // if it ends exactly at i: for 'a' followed by a stray 0x80, decoding 'a' ends one byte short,
    // so kInvalid is returned.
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
        // A surrogate pair is not split: asking for one unit of a four-byte character stays before
        // it.
        if (w > units) break;
        units -= w;
        i += n;
    }
    return i;
}

bool isWordChar(char32_t c)
{
    if (c == U'_') return true;
    // Setting bit 0x20 folds ASCII capitals onto small letters, so one range test covers both.
    if (c < 0x80) return (c >= U'0' && c <= U'9') || ((c | 0x20) >= U'a' && (c | 0x20) <= U'z');
    if (c == kInvalid) return false;
    return QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

}  // namespace search::utf8
