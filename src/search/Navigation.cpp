/*
 * Works out where a "go to" request lands and where a bracket's partner stands. Nothing here moves
 * the caret; the results go back to the caller.
 */
#include "search/Navigation.h"

#include <algorithm>
#include <string_view>

namespace search {

int clampGoToLine(int line, int lineCount)
{
    return std::clamp(line, 1, std::max(lineCount, 1));
}

GoToTarget clampGoToColumn(int line, int column, int lineLength, bool pastLineEnd, int scrollWidth)
{
    const int wanted = std::max(column, 1);
    const int limit = pastLineEnd ? std::max(lineLength, scrollWidth) + 1 : lineLength + 1;
    const int reached = std::min(wanted, limit);
    // Splits the column into a part within the text and the columns beyond it: length 5 and column
    // 9 with a scroll width of 80 give 6 and 3, or 6 and 0 without pastLineEnd.
    return {line, std::min(reached, lineLength + 1), std::max(reached - lineLength - 1, 0)};
}

std::optional<Pos> matchingBracket(SearchDocument& doc, Pos at, const std::function<bool(Pos)>& ignored)
{
    static constexpr std::string_view kOpen = "([{<", kClose = ")]}>";
    if (at < 0 || at >= doc.length()) return std::nullopt;
    const char c = doc.bytes(at, at + 1)[0];
    const std::size_t opening = kOpen.find(c), closing = kClose.find(c);
    if (opening == std::string_view::npos && closing == std::string_view::npos) return std::nullopt;
    const bool forward = opening != std::string_view::npos;
    const char same = c, partner = forward ? kClose[opening] : kOpen[closing];

    // Only the text on the side the partner lies is fetched, walked away from the bracket.
    const Pos from = forward ? at + 1 : 0;
    const std::string_view text = doc.bytes(from, forward ? doc.length() : at);
    // Counts open pairs of this one bracket kind: from 0 in "(a(b)c)" the depth goes 2, 1, 0 and
    // the answer is 6.
    int depth = 1;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const std::size_t i = forward ? k : text.size() - 1 - k;
        const char x = text[i];
        if (x != same && x != partner) continue;
        const Pos p = from + Pos(i);
        if (ignored && ignored(p)) continue;
        if (x == same) {
            ++depth;
        } else if (--depth == 0) {
            return p;
        }
    }
    return std::nullopt;
}

}  // namespace search
