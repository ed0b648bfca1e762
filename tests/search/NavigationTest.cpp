// Go to line and column, and the bracket lookup.
#include <gtest/gtest.h>

#include "WalkFixture.h"
#include "search/Navigation.h"

namespace {

using search::GoToTarget;

TEST(GoTo, Clamping)
{
    EXPECT_EQ(search::clampGoToLine(500, 100), 100);
    EXPECT_EQ(search::clampGoToLine(0, 100), 1);
    EXPECT_EQ(search::clampGoToLine(7, 0), 1) << "an empty document has its one empty line";
    // The expected target is line, column and columns of virtual space. The text column never goes
    // beyond the line length plus 1, and the rest is virtual space only when pastEnd is set.
    struct Case {
        const char* name;
        int column, lineLength;
        bool pastEnd;
        int scrollWidth;
        GoToTarget expected;
    };
    // Column 80 on a line of 10 characters is text column 11 plus 80 - 11 = 69. A scroll width of
    // 40 leaves 40 - 10 = 30. With 200 characters the text itself is wider than the 40, so the
    // caret may reach column 201 but gets no virtual space.
    const Case cases[] = {
        {"a column past the end goes just after the last character", 80, 10, false, 1024, {3, 11, 0}},
        {"a column inside the line is kept", 4, 10, false, 1024, {3, 4, 0}},
        {"column 0 is column 1", 0, 10, false, 1024, {3, 1, 0}},
        {"past line ends the caret stands in virtual space", 80, 10, true, 1024, {3, 11, 69}},
        {"past line ends the scroll width is the limit", 80, 10, true, 40, {3, 11, 30}},
        {"a line longer than the scroll width can still be walked to its end",
         300,
         200,
         true,
         40,
         {3, 201, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(search::clampGoToColumn(3, c.column, c.lineLength, c.pastEnd, c.scrollWidth), c.expected)
            << c.name;
}

TEST(Brackets, Lookup)
{
    // The mark is taken out before the search, so positions count only the real text. Writing the
    // partner the same way spares the reader from counting offsets across \r\n.
    struct Case {
        const char* name;
        const char* marked;   // "|" before the bracket looked up
        const char* partner;  // "|" before the partner, or nullptr for none
    };
    const Case cases[] = {
        {"an opening bracket finds its closing partner", "f|(a(b)c)", "f(a(b)c|)"},
        {"a closing bracket finds its opening partner", "f(a(b)c|)", "f|(a(b)c)"},
        {"other kinds do not count", "|(}", nullptr},
        {"other kinds inside do not disturb", "|(<)>", "(<|)>"},
        {"the caret after a bracket is not at it", "(|a)", nullptr},
        {"angle brackets pair too", "|<a<b>>", "<a<b>|>"},
        {"across lines, both ways", "|{\r\n  x\n}", "{\r\n  x\n|}"},
        {"back across lines", "{\r\n  x\n|}", "|{\r\n  x\n}"},
        {"no partner before the end", "|((a)", nullptr},
        {"at the end of the text", "()|", nullptr},
    };
    for (const Case& c : cases) {
        const searchtest::Marked m = searchtest::parseMarks(c.marked);
        search::TextDocument doc(m.text);
        // The empty third argument means that no position is skipped, so every bracket in the text
        // counts.
        const auto found = search::matchingBracket(doc, m.caret, {});
        if (!c.partner) {
            EXPECT_FALSE(found.has_value()) << c.name;
        } else {
            ASSERT_TRUE(found.has_value()) << c.name;
            // Passing the found position as both start and end draws a single mark, in the form
            // the table uses.
            EXPECT_EQ(searchtest::drawMarks(m.text, *found, *found), c.partner) << c.name;
        }
    }
}

TEST(Brackets, CommentsAndStringsAreSkipped)
{
    // f(")" ) : the quoted bracket is in a string.
    search::TextDocument doc("f(\")\" )");
    // Offsets count from 0: the opening bracket is at 1, the quoted string covers 2 to 4, and the
    // last bracket is at 6.
    auto inString = [](search::Pos p) { return p >= 2 && p <= 4; };
    EXPECT_EQ(search::matchingBracket(doc, 1, inString), search::Pos(6));
    EXPECT_EQ(search::matchingBracket(doc, 1, {}), search::Pos(3)) << "without a highlighter it counts";
    EXPECT_EQ(search::matchingBracket(doc, 6, inString), search::Pos(1));
    // Walking back from 6 without the filter, the quoted bracket at 3 takes the opening one at 1
    // as its own partner, so nothing is left for the bracket at 6.
    EXPECT_EQ(search::matchingBracket(doc, 6, {}), std::nullopt);
}

}  // namespace
