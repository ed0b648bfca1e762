#pragma once
// Which lines, and which pieces of wrapped lines, go on which page. Pure: widths come from
// a TextMeasure, so tests lay out pages with a made-up font and no printer. Every unit is
// the target device's (printer pixels); positions within a line count UTF-8 bytes, as the
// document and the highlighters' runs do.
#include <QRectF>
#include <QSizeF>
#include <chrono>
#include <cstdint>
#include <string_view>
#include <vector>

#include "syntax/Lexer.h"

namespace printing {

class DocumentText;

// Widths of characters in the print font. ASCII comes from a table, so laying out 100 MB
// costs a table look-up a byte; other characters ask the virtual function.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    double ascii[128] = {};  // advance of each ASCII character
    virtual double advance(char32_t c) const = 0;
    double width(std::string_view utf8) const;  // tabs count as spaces here
};

struct LayoutBox {
    double textWidth = 0;  // the line's width after any line-number column
    int linesPerPage = 1;  // printed lines (wrapped pieces count singly)
    double tabStop = 0;    // distance between tab stops
    bool wrap = true;      // false: a long line is cut at the right edge
};

// Where things go on a page, in device pixels from the paper's top left corner.
struct PageGeometry {
    QSizeF paper;
    QRectF textArea;      // the paper less the four margins; filled with the background
    double textLeft = 0;  // where each printed line starts; line numbers end here
    double lineHeight = 1;
    LayoutBox box;
};

// The page for a paper of `paper` pixels at the given resolution, margins in millimetres.
// numberWidth is the width of the widest line number with its ": " (0 without numbers);
// unless the numbers go into the margin, the text starts that much further right.
// A text area too small for one line still gets one line and a sliver of width.
PageGeometry pageGeometry(QSizeF paper, double dpiX, double dpiY, double left, double top, double right,
                          double bottom, double lineHeight, double numberWidth, bool numbersInMargin);

// The next tab stop after x (pieces measure from their own left edge).
double nextTabStop(double x, double tabStop);

// End (exclusive) of the printed piece of `line` that starts at byte `from`: the whole rest
// when it fits; else after the last blank that fits, else before the character that does
// not fit. A piece holds at least one character, so a glyph wider than the page still goes.
std::size_t pieceEnd(std::string_view line, std::size_t from, const TextMeasure& measure,
                     const LayoutBox& box);

struct Row {
    int line;             // 0-based
    std::uint32_t begin;  // bytes of the line
    std::uint32_t end;
    bool operator==(const Row&) const = default;
};

struct PageStart {
    int line = 0;
    std::uint32_t offset = 0;  // a page may start inside a wrapped line
    syntax::State state = 0;   // lexer state at the start of `line`
    bool operator==(const PageStart& o) const { return line == o.line && offset == o.offset; }
};

// Lexes each line a page leaves behind, so every page start knows the state it begins in.
struct LineLexing {
    const syntax::Lexer* lexer = nullptr;
    syntax::Runs scratch;
};

// The rows of the page that begins at `start`, appended to *rows when given; returns where
// the next page begins (its line is lineCount() once the text is used up).
PageStart layoutPage(const DocumentText& text, PageStart start, const TextMeasure& measure,
                     const LayoutBox& box, std::vector<Row>* rows = nullptr, LineLexing* lexing = nullptr);

// Counts pages in slices, so a 100 MB document never holds up the window: the preview shows
// page 1 while later pages are still being found.
class Paginator {
public:
    Paginator(const DocumentText& text, const TextMeasure& measure, LayoutBox box,
              const syntax::Lexer* lexer = nullptr);
    // Lays out pages until done or the deadline has passed; true when done.
    bool runUntil(std::chrono::steady_clock::time_point deadline);
    bool runToEnd();
    // Makes sure page `index` (0-based) is known when it exists; false when it does not.
    bool reach(int index);
    bool finished() const { return m_finished; }
    // Starts of the pages found so far (at least the first page's); the count once finished.
    const std::vector<PageStart>& pages() const { return m_pages; }
    int knownPages() const { return int(m_pages.size()); }
    // How far into the document counting has come, 0..1.
    double progress() const;
    const LayoutBox& box() const { return m_box; }

private:
    bool step();
    const DocumentText& m_text;
    const TextMeasure& m_measure;
    LayoutBox m_box;
    LineLexing m_lexing;
    std::vector<PageStart> m_pages;
    PageStart m_next;
    bool m_finished = false;
};

// Page indexes in print order: every page in order, once per copy (copies of a 3-page
// document: 0 1 2 0 1 2), so each copy comes out whole within one job.
std::vector<int> printOrder(int pageCount, int copies);

}  // namespace printing
