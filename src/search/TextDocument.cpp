/*
 * Keeps a string together with a sorted list of its line starts, so line lookups are binary
 * searches. The constructor builds the list once, and replace() repairs only the part around an
 * edit. select() merely records its two positions.
 */
#include "search/TextDocument.h"

#include <algorithm>

namespace search {

TextDocument::TextDocument(std::string text) : m_text(std::move(text))
{
    index();
}

void TextDocument::index()
{
    // The first entry is 0 even for empty text; lineStart() relies on it when it steps back from
    // upper_bound.
    m_starts.assign(1, 0);
    for (std::size_t i = 0; i < m_text.size(); ++i) {
        if (m_text[i] == '\r' && i + 1 < m_text.size() && m_text[i + 1] == '\n') ++i;
        if (m_text[i] == '\r' || m_text[i] == '\n') m_starts.push_back(Pos(i) + 1);
    }
}

std::string_view TextDocument::bytes(Pos from, Pos to)
{
    from = std::clamp<Pos>(from, 0, length());
    to = std::clamp<Pos>(to, from, length());
    return std::string_view(m_text).substr(std::size_t(from), std::size_t(to - from));
}

Pos TextDocument::lineStart(Pos pos) const
{
    return *(std::upper_bound(m_starts.begin(), m_starts.end(), pos) - 1);
}

Pos TextDocument::lineEnd(Pos pos) const
{
    const auto next = std::upper_bound(m_starts.begin(), m_starts.end(), pos);
    if (next == m_starts.end()) return length();
    // In "ab\r\ncd" the second line starts at 4, so 3 is the LF; the CR before it moves the end to
    // 2.
    Pos end = *next - 1;
    if (end > 0 && m_text[std::size_t(end)] == '\n' && m_text[std::size_t(end - 1)] == '\r') --end;
    return end;
}

void TextDocument::replace(Pos from, Pos to, std::string_view utf8)
{
    // Line starts after the line before the edit, up to the old text's next line, are found
    // again in the new text; later ones move by the change in length.
    const Pos lo = lineStart(from > 0 ? from - 1 : 0);
    const Pos redoTo = std::min(lineEnd(to) + 2, length());
    m_text.replace(std::size_t(from), std::size_t(to - from), utf8);
    ++m_replaceCalls;
    const Pos delta = Pos(utf8.size()) - (to - from);
    const auto first = std::upper_bound(m_starts.begin(), m_starts.end(), lo);
    const auto last = std::upper_bound(first, m_starts.end(), redoTo);
    std::vector<Pos> found;
    const Pos scanTo = std::min(redoTo + delta, length());
    for (Pos i = lo; i < scanTo; ++i) {
        const char c = m_text[std::size_t(i)];
        if (c == '\r' && i + 1 < length() && m_text[std::size_t(i + 1)] == '\n') continue;
        if (c == '\r' || c == '\n') found.push_back(i + 1);
    }
    // Shifting comes before erase(), which invalidates these iterators.
    for (auto it = last; it != m_starts.end(); ++it) *it += delta;
    const auto at = m_starts.erase(first, last);
    m_starts.insert(at, found.begin(), found.end());
}

void TextDocument::select(Pos anchor, Pos caret)
{
    m_anchor = anchor;
    m_caret = caret;
}

}  // namespace search
