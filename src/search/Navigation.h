#pragma once
// Going to a line and column, and finding the bracket that matches the one at the caret.
#include <functional>
#include <optional>

#include "search/SearchDocument.h"

namespace search {

// Where "Go to" puts the caret: the line clamped to the text, the column to just after the
// line's last character, or, when the caret may pass line ends, to the scroll width.
// columnsPastEnd: how far beyond the line's end the caret stands (virtual space).
struct GoToTarget {
    int line = 1, column = 1;  // 1-based; column at most lineLength + 1
    int columnsPastEnd = 0;
    bool operator==(const GoToTarget&) const = default;
};
int clampGoToLine(int line, int lineCount);
GoToTarget clampGoToColumn(int line, int column, int lineLength, bool pastLineEnd, int scrollWidth);

// The partner of the bracket at `at` ((), [], {} and <>), scanning forward from an opening
// and backward from a closing bracket, counting only brackets of its own pair. ignored()
// tells whether a bracket lies in a comment or a string (null: every bracket counts).
// nullopt when `at` is no bracket or the partner is missing.
std::optional<Pos> matchingBracket(SearchDocument& doc, Pos at, const std::function<bool(Pos)>& ignored);

}  // namespace search
