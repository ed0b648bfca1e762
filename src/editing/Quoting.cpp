#include "editing/Quoting.h"

namespace editing {
namespace {
constexpr QChar kQuote = u'\'';
}

QString quoted(QStringView text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += kQuote;
    for (QChar c : text) {
        out += c;
        if (c == kQuote) out += kQuote;
    }
    out += kQuote;
    return out;
}

QString dequoted(QStringView text)
{
    if (text.isEmpty() || text[0] != kQuote) return text.toString();
    QString inner;
    qsizetype i = 1;
    for (; i < text.size(); ++i) {
        if (text[i] != kQuote) {
            inner += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == kQuote) {
            inner += kQuote;
            ++i;
        } else {
            break;  // the closing quote
        }
    }
    const bool closed = i < text.size();
    if (!closed) return text.endsWith(kQuote) ? inner : text.toString();
    if (!inner.isEmpty()) return inner;
    // '' alone is the empty string; ''x is no quoted string at all.
    return i + 1 == text.size() ? QString() : text.toString();
}

}  // namespace editing
