/*
 * Adds or removes single quotes around a text. One template for each direction serves both QString
 * and QByteArray, and the owned overloads let dequote return its input unchanged in either type.
 */
#include "editing/Quoting.h"

namespace editing {
namespace {

QString owned(QStringView v)
{
    return v.toString();
}
QByteArray owned(QByteArrayView v)
{
    return v.toByteArray();
}

template <typename Text, typename View>
Text quote(View text)
{
    const auto q = typename View::value_type('\'');
    Text out;
    // The exact final size: it's has 4 characters, plus 2 outer quotes and 1 doubled, which makes
    // the 7 of 'it''s'.
    out.reserve(text.size() + 2 + text.count(q));
    out += q;
    for (qsizetype from = 0;;) {
        const qsizetype at = text.indexOf(q, from);
        if (at < 0) {
            out += text.sliced(from);
            break;
        }
        // The piece copied includes the quote found, and the next line adds its twin.
        out += text.sliced(from, at + 1 - from);
        out += q;
        from = at + 1;
    }
    out += q;
    return out;
}

template <typename Text, typename View>
Text dequote(View text)
{
    const auto q = typename View::value_type('\'');
    if (text.isEmpty() || text[0] != q) return owned(text);
    Text inner;
    inner.reserve(text.size());
    qsizetype i = 1;
    for (; i < text.size(); ++i) {
        if (text[i] != q) {
            inner += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == q) {
            inner += q;
            ++i;
        } else {
            break;  // the closing quote
        }
    }
    const bool closed = i < text.size();
    // No lone quote was found. 'abc comes back unchanged, while in 'abc'' the last two quotes were
    // read as a pair, so the result is abc'.
    if (!closed) return text.endsWith(q) ? inner : owned(text);
    if (!inner.isEmpty()) return inner;
    // '' alone is the empty string; ''x is no quoted string at all.
    return i + 1 == text.size() ? Text() : owned(text);
}

}  // namespace

QString quoted(QStringView text)
{
    return quote<QString>(text);
}

QByteArray quoted(QByteArrayView utf8)
{
    return quote<QByteArray>(utf8);
}

QString dequoted(QStringView text)
{
    return dequote<QString>(text);
}

QByteArray dequoted(QByteArrayView utf8)
{
    return dequote<QByteArray>(utf8);
}

}  // namespace editing
