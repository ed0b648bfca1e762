#include "editing/CaseConversion.h"

#include <unicode/uchar.h>

#include <QChar>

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
        const char32_t m = mapped(QChar::surrogateToUcs4(c, text[i + 1].unicode()), change);
        const bool fits = QChar::requiresSurrogates(m);
        out[i] = fits ? QChar(QChar::highSurrogate(m)) : text[i];
        out[i + 1] = fits ? QChar(QChar::lowSurrogate(m)) : text[i + 1];
        return 2;
    }
    const char32_t m = QChar::isSurrogate(c) ? c : mapped(c, change);
    out[i] = QChar::requiresSurrogates(m) ? QChar(c) : QChar(char16_t(m));
    return 1;
}

}  // namespace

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
