/*
 * Checks the chain from raw text to printed pages: text is split into lines, lines are cut into
 * pieces that fit a width, and pieces fill pages. A page start is a line and a byte offset into
 * it, so a page can begin in the middle of a wrapped line, and it also carries the lexer state
 * needed to colour it without reading earlier pages. A made-up measure with fixed widths keeps the
 * expected cuts independent of installed fonts. The page geometry and the order of copies are
 * tested on their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/DocumentText.h"
#include "printing/PageLayout.h"
#include "syntax/Highlighter.h"

using namespace printing;

namespace {

// Every ASCII character 10 wide, anything else 20: widths can be checked by eye.
class FixedMeasure : public TextMeasure {
public:
    FixedMeasure()
    {
        // The base class keeps the ASCII widths in a table; advance() answers for the rest, which
        // includes invalid bytes.
        for (double& a : ascii) a = 10;
    }
    double advance(char32_t) const override { return 20; }
};

std::vector<std::string> lines(const DocumentText& t)
{
    std::vector<std::string> out;
    for (int i = 0; i < t.lineCount(); ++i) out.emplace_back(t.line(i));
    return out;
}

// Calls pieceEnd() again from where the last piece ended until the line is used up. The body runs
// once even for an empty line, which therefore gives one empty piece. Each call has to move
// forward, or the loop would not end.
std::vector<std::string> pieces(const std::string& line, const LayoutBox& box)
{
    const FixedMeasure m;
    std::vector<std::string> out;
    std::size_t from = 0;
    do {
        const std::size_t end = pieceEnd(line, from, m, box);
        out.push_back(line.substr(from, end - from));
        from = end;
    } while (from < line.size());
    return out;
}

}  // namespace

namespace printing {
// GoogleTest finds PrintTo by the namespace of its argument, so these two must stand in printing
// and not in the unnamed namespace above.
void PrintTo(const Row& r, std::ostream* os)
{
    *os << "{line " << r.line << ", " << r.begin << ".." << r.end << "}";
}
void PrintTo(const PageStart& p, std::ostream* os)
{
    *os << "{line " << p.line << ", offset " << p.offset << "}";
}
}  // namespace printing

// CR LF is matched as a pair first. In "a\r\r\nb" the first CR ends "a" by itself, and the CR LF
// after it ends an empty line.
TEST(DocumentText, LinesAsTheEditorCountsThem)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"CR LF, LF and CR each end a line", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"CR CR LF is one empty line between", "a\r\r\nb", {"a", "", "b"}},
        {"LF CR is two breaks", "a\n\rb", {"a", "", "b"}},
        {"a final break starts no line", "a\r\n", {"a"}},
        {"a break alone is one empty line", "\n", {""}},
        {"two final breaks leave one empty line", "a\n\n", {"a", ""}},
        {"empty text has no lines", "", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(lines(DocumentText(c.text)), c.lines) << c.name;
}

TEST(PageLayout, LongLinesWrapAtBlanksOrWhereTheyMust)
{
    LayoutBox box;
    box.textWidth = 50;  // five ASCII characters
    box.tabStop = 40;
    struct Case {
        const char* name;
        std::string line;
        std::vector<std::string> pieces;
    };
    // Traced for "ab cdefgh": "ab cd" fills the 50, so the cut goes after the blank; "cdefgh" has
    // no blank and is cut after five. In "a\tb" the tab moves from 10 to 40 and b ends exactly at
    // 50, which still fits. Two characters of width 20 take 40, and a third would reach 60.
    const Case cases[] = {
        {"a line that fits stays whole", "abcde", {"abcde"}},
        {"no blank: cut before the character that does not fit", "abcdefgh", {"abcde", "fgh"}},
        {"cut after the last blank that fits", "ab cdefgh", {"ab ", "cdefg", "h"}},
        {"a blank past the edge stays on its line", "abcde fg", {"abcde ", "fg"}},
        {"a tab jumps to the next stop", "a\tb", {"a\tb"}},
        {"a tab counts as a blank for breaking", "ab\tcd", {"ab\t", "cd"}},
        {"UTF-8 characters are never split", "\xC3\xA9\xC3\xA9\xC3\xA9", {"\xC3\xA9\xC3\xA9", "\xC3\xA9"}},
        {"each invalid byte is one character", "\xFF\xFF\xFF", {"\xFF\xFF", "\xFF"}},
        {"an empty line is one piece", "", {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(pieces(c.line, box), c.pieces) << c.name;

    box.textWidth = 15;  // narrower than one wide character
    EXPECT_EQ(pieces("\xC3\xA9\xC3\xA9", box), (std::vector<std::string>{"\xC3\xA9", "\xC3\xA9"}))
        << "a character wider than the page goes on a line of its own";
    // With wrapping off the width no longer matters: eight characters stay in one piece though
    // even two exceed 15.
    box.wrap = false;
    EXPECT_EQ(pieces("abcdefgh", box), std::vector<std::string>{"abcdefgh"}) << "without wrapping";
}

TEST(PageLayout, LinesPerPageFollowFontAndMargins)
{
    // 254 dpi: ten pixels a millimetre. A 100 x 150 mm paper with 10 mm margins leaves an
    // 80 x 130 mm text area.
    PageGeometry g = pageGeometry({1000, 1500}, 254, 254, 10, 10, 10, 10, 30, 0, false);
    EXPECT_EQ(g.textArea, QRectF(100, 100, 800, 1300));
    EXPECT_EQ(g.box.linesPerPage, 43);  // 1300 / 30
    EXPECT_EQ(g.box.textWidth, 800);
    // Four different margins show their order: left, top, right, bottom. The width is 1000 - 200 -
    // 50 = 750 and the height 1500 - 250 - 300 = 950. A line that fits only in part is not
    // counted, so 47.5 gives 47.
    g = pageGeometry({1000, 1500}, 254, 254, 20, 25, 5, 30, 20, 0, false);
    EXPECT_EQ(g.textArea, QRectF(200, 250, 750, 950));
    EXPECT_EQ(g.box.linesPerPage, 47);  // 950 / 20
    // Line numbers take their column from the text, or stand in the margin.
    g = pageGeometry({1000, 1500}, 254, 254, 10, 10, 10, 10, 30, 60, false);
    // The column of 60 moves the text from 100 to 160 and narrows it from 800 to 740. With the
    // last argument true, the text keeps its full place.
    EXPECT_EQ(g.textLeft, 160);
    EXPECT_EQ(g.box.textWidth, 740);
    g = pageGeometry({1000, 1500}, 254, 254, 10, 10, 10, 10, 30, 60, true);
    EXPECT_EQ(g.textLeft, 100);
    EXPECT_EQ(g.box.textWidth, 800);
    // Margins wider than the paper still leave one line.
    g = pageGeometry({1000, 1500}, 254, 254, 60, 80, 60, 80, 30, 0, false);
    EXPECT_EQ(g.box.linesPerPage, 1);
    EXPECT_GT(g.box.textWidth, 0);
}

TEST(PageLayout, PagesFollowEachOtherThroughWrappedLines)
{
    const FixedMeasure m;
    LayoutBox box;
    box.textWidth = 50;
    box.linesPerPage = 3;
    // Line 1 takes three printed lines, so page 1 ends inside it and page 2 starts there.
    const DocumentText text("one\nabcdefghijklm\nthree\nfour\nfive");
    Paginator pages(text, m, box);
    EXPECT_TRUE(pages.runToEnd());
    const std::vector<PageStart> expected = {{0, 0}, {1, 10}, {4, 0}};
    EXPECT_EQ(pages.pages(), expected);

    std::vector<Row> rows;
    layoutPage(text, pages.pages()[1], m, box, &rows);
    // The end offset is one past the last byte, so 10..13 is "klm".
    EXPECT_EQ(rows, (std::vector<Row>{{1, 10, 13}, {2, 0, 5}, {3, 0, 4}}));

    const DocumentText empty("");
    Paginator none(empty, m, box);
    // Finished without a run, as there is nothing to lay out.
    EXPECT_TRUE(none.finished());
    EXPECT_EQ(none.knownPages(), 1) << "an empty document still prints one (empty) page";
}

TEST(PageLayout, EachPageKnowsTheLexerStateItStartsIn)
{
    // A block comment across the page break: page 2 must start inside the comment.
    const auto highlighter = syntax::createHighlighter(1);  // C++
    const syntax::Lexer& lexer = highlighter->lexer();
    const DocumentText text("int a;\n/* one\ntwo\nthree */\nint b;\n");
    const FixedMeasure m;
    LayoutBox box;
    box.textWidth = 1000;
    box.linesPerPage = 2;
    Paginator pages(text, m, box, &lexer);
    pages.runToEnd();
    ASSERT_EQ(pages.knownPages(), 3);
    syntax::Runs runs;
    syntax::State s = 0;
    for (int line = 0; line < 4; ++line) {
        if (line == 2) {
            EXPECT_EQ(pages.pages()[1].state, s) << "page 2";
        }
        s = lexer.highlightLine(text.line(line), s, runs);
    }
    EXPECT_EQ(pages.pages()[2].state, s) << "page 3";
    // Without this the test would also pass if all states stayed 0 and the comment were not
    // carried over.
    EXPECT_NE(pages.pages()[1].state, syntax::State(0));
}

TEST(PageLayout, CopiesAreWholeSequences)
{
    // Page indexes count from 0. The arguments are the pages and then the copies, and one copy is
    // complete before the next begins.
    EXPECT_EQ(printOrder(3, 2), (std::vector<int>{0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(printOrder(2, 1), (std::vector<int>{0, 1}));
    EXPECT_EQ(printOrder(2, 0), (std::vector<int>{0, 1})) << "a stored count below 1 prints once";
}
