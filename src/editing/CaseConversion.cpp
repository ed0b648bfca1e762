#include "editing/CaseConversion.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <QChar>
#include <algorithm>
#include <cstring>

namespace editing {
namespace {

// The simple (one-to-one) mappings of Unicode, as ICU has them. A character whose mapping
// would need another number of code units than it has stays as it is.
char32_t mapped(char32_t c, CaseChange change)
{
    const UChar32 u = UChar32(c);
    switch (change) {
        case CaseChange::Upper:
            return char32_t(u_toupper(u));
        case CaseChange::Lower:
            return char32_t(u_tolower(u));
        case CaseChange::Invert: {
            // Where the upper-case form is the character itself, it is upper case or has no case.
            const UChar32 upper = u_toupper(u);
            return char32_t(upper == u ? u_tolower(u) : upper);
        }
    }
    return c;
}

// A code point's mapping when it keeps the number of UTF-16 code units, else the code point.
char32_t mappedSameWidth(char32_t c, CaseChange change)
{
    const char32_t m = mapped(c, change);
    return QChar::requiresSurrogates(m) == QChar::requiresSurrogates(c) ? m : c;
}

char16_t mappedAscii(char16_t c, CaseChange change)
{
    const bool lower = c >= u'a' && c <= u'z', upper = c >= u'A' && c <= u'Z';
    if ((lower && change != CaseChange::Lower) || (upper && change != CaseChange::Upper))
        return char16_t(c ^ 0x20);
    return c;
}

// Converts text[i..] into out[i..]; returns the number of code units done (1 or 2).
qsizetype convertAt(QStringView text, qsizetype i, QChar* out, CaseChange change)
{
    const char16_t c = text[i].unicode();
    if (c < 0x80) {
        out[i] = QChar(mappedAscii(c, change));
        return 1;
    }
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        const char32_t m = mappedSameWidth(QChar::surrogateToUcs4(c, text[i + 1].unicode()), change);
        out[i] = QChar(QChar::highSurrogate(m));
        out[i + 1] = QChar(QChar::lowSurrogate(m));
        return 2;
    }
    out[i] = QChar(char16_t(QChar::isSurrogate(c) ? c : mappedSameWidth(c, change)));
    return 1;
}

// Writes UTF-8 into a buffer that grows as needed: a mapping may take more bytes than the
// character it replaces (U+0250 is two bytes, its upper case U+2C6F three).
class Utf8Writer {
public:
    explicit Utf8Writer(qsizetype expected) { m_out.resize(expected + 4); }
    void ensure(qsizetype more)
    {
        if (m_size + more > m_out.size()) m_out.resize(std::max(m_out.size() * 2, m_size + more));
    }
    char* at() { return m_out.data() + m_size; }
    void advance(qsizetype n) { m_size += n; }
    void append(const char* p, qsizetype n)
    {
        ensure(n);
        memcpy(at(), p, size_t(n));
        m_size += n;
    }
    QByteArray take()
    {
        m_out.resize(m_size);
        return std::move(m_out);
    }
    qsizetype room() const { return m_out.size() - m_size; }

private:
    QByteArray m_out;
    qsizetype m_size = 0;
};

void convertUtf8(QByteArrayView utf8, CaseChange change, Utf8Writer& out)
{
    char ascii[128];
    for (int c = 0; c < 128; ++c) ascii[c] = char(mappedAscii(char16_t(c), change));
    const auto* s = reinterpret_cast<const uint8_t*>(utf8.data());
    const qsizetype n = utf8.size();
    qsizetype i = 0;
    while (i < n) {
        // Runs of ASCII, the bulk of most texts, go through the table.
        qsizetype run = std::min(n - i, out.room());
        char* p = out.at();
        qsizetype k = 0;
        while (k < run && s[i + k] < 0x80) {
            p[k] = ascii[s[i + k]];
            ++k;
        }
        out.advance(k);
        i += k;
        if (i >= n) break;
        if (s[i] < 0x80) {  // the buffer was full
            out.ensure(n - i + 4);
            continue;
        }
        const qsizetype start = i;
        UChar32 c;
        U8_NEXT(s, i, n, c);
        if (c < 0) {
            out.append(utf8.data() + start, i - start);
            continue;
        }
        out.ensure(4);
        int32_t written = 0;
        U8_APPEND_UNSAFE(reinterpret_cast<uint8_t*>(out.at()), written,
                         UChar32(mappedSameWidth(char32_t(c), change)));
        out.advance(written);
    }
}

qsizetype firstCharacterLength(QByteArrayView utf8)
{
    if (utf8.isEmpty()) return 0;
    const auto* s = reinterpret_cast<const uint8_t*>(utf8.data());
    qsizetype i = 0;
    UChar32 c;
    U8_NEXT(s, i, utf8.size(), c);
    return i;
}

}  // namespace

QByteArray changeCase(QByteArrayView utf8, CaseChange change)
{
    Utf8Writer out(utf8.size());
    convertUtf8(utf8, change, out);
    return out.take();
}

QByteArray capitalised(QByteArrayView utf8)
{
    const qsizetype first = firstCharacterLength(utf8);
    Utf8Writer out(utf8.size());
    convertUtf8(utf8.first(first), CaseChange::Upper, out);
    convertUtf8(utf8.sliced(first), CaseChange::Lower, out);
    return out.take();
}

QString changeCase(QStringView text, CaseChange change)
{
    QString out(text.size(), Qt::Uninitialized);
    QChar* data = out.data();
    for (qsizetype i = 0; i < text.size();) i += convertAt(text, i, data, change);
    return out;
}

QString capitalised(QStringView text)
{
    if (text.isEmpty()) return {};
    QString out = changeCase(text, CaseChange::Lower);
    const bool pair = text[0].isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate();
    const QString first = changeCase(text.first(pair ? 2 : 1), CaseChange::Upper);
    out.replace(0, first.size(), first);
    return out;
}

}  // namespace editing
