/*
 * Breaks a text into printed rows and the rows into pages. pageGeometry turns paper and margins
 * into a LayoutBox; layoutPage fills one page, asking pieceEnd where each row stops, and returns
 * the start of the next page; Paginator repeats that and keeps the starts it finds. A page whose
 * start is known can therefore be laid out again without the pages before it. Paginator holds the
 * text and the measure by reference, so both must outlive it.
 */
#include "printing/PageLayout.h"

#include <algorithm>
#include <cmath>

#include "document/codec/Utf8.h"
#include "printing/DocumentText.h"

namespace printing {

namespace {

// Widths are sums of doubles; this keeps a line that fits exactly from wrapping.
constexpr double kSlack = 1e-6;

bool isBlank(char32_t c)
{
    return c == U' ' || c == U'\t';
}

}  // namespace

double TextMeasure::width(std::string_view utf8) const
{
    double w = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const unsigned char byte = static_cast<unsigned char>(utf8[pos]);
        if (byte < 0x80) {
            w += ascii[byte == '\t' ? ' ' : byte];
            ++pos;
            continue;
        }
        const document::codec::Utf8Char d = document::codec::decodeUtf8At(utf8, pos);
        w += advance(d.c);
        pos += d.length;
    }
    return w;
}

PageGeometry pageGeometry(QSizeF paper, double dpiX, double dpiY, double left, double top, double right,
                          double bottom, double lineHeight, double numberWidth, bool numbersInMargin)
{
    // An inch has 25.4 mm: a margin of 12.7 mm at 600 dpi is 300 pixels.
    const auto px = [](double mm, double dpi) { return mm * dpi / 25.4; };
    PageGeometry g;
    g.paper = paper;
    const double l = px(left, dpiX), t = px(top, dpiY);
    g.textArea = QRectF(l, t, std::max(1.0, paper.width() - l - px(right, dpiX)),
                        std::max(1.0, paper.height() - t - px(bottom, dpiY)));
    g.lineHeight = std::max(1.0, lineHeight);
    g.textLeft = g.textArea.left() + (numbersInMargin ? 0.0 : numberWidth);
    g.box.textWidth = std::max(1.0, g.textArea.right() - g.textLeft);
    // The slack makes a height of 19.9999999 lines count as 20, not 19.
    g.box.linesPerPage = std::max(1, int(std::floor(g.textArea.height() / g.lineHeight + kSlack)));
    return g;
}

double nextTabStop(double x, double tabStop)
{
    if (tabStop <= 0) return x;
    // An x already on a stop moves to the next one: with stops 40 apart, 80 and 100 both give 120.
    // The slack takes an x just short of 80 through rounding as 80, so that tab does not advance
    // by next to nothing.
    return (std::floor(x / tabStop + kSlack) + 1) * tabStop;
}

std::size_t pieceEnd(std::string_view line, std::size_t from, const TextMeasure& measure,
                     const LayoutBox& box)
{
    if (!box.wrap) return line.size();
    const double limit = box.textWidth + kSlack;
    double x = 0;
    std::size_t afterBlank = 0;  // 0: no blank in the piece yet
    for (std::size_t pos = from; pos < line.size();) {
        const unsigned char byte = static_cast<unsigned char>(line[pos]);
        char32_t c;
        std::size_t length = 1;
        double w;
        if (byte < 0x80) {
            c = byte;
            w = c == U'\t' ? nextTabStop(x, box.tabStop) - x : measure.ascii[byte];
        } else {
            const document::codec::Utf8Char d = document::codec::decodeUtf8At(line, pos);
            c = d.c;
            length = d.length;
            w = measure.advance(c);
        }
        // The test pos > from lets the first character through however wide it is. Without it a
        // glyph wider than the line would give an empty piece, and the Paginator would come back
        // to the same start for ever.
        if (x + w > limit && pos > from) {
            // A blank that does not fit ends the piece after itself: it shows nothing.
            if (isBlank(c)) return pos + length;
            // With characters 10 wide and a limit of 50, "ab cdef" overflows at the e and breaks
            // at byte 3, after the blank; "abcdef" has no blank and breaks at byte 5, before the
            // f.
            return afterBlank ? afterBlank : pos;
        }
        x += w;
        pos += length;
        if (isBlank(c)) afterBlank = pos;
    }
    return line.size();
}

PageStart layoutPage(const DocumentText& text, PageStart start, const TextMeasure& measure,
                     const LayoutBox& box, std::vector<Row>* rows, LineLexing* lexing)
{
    const int lines = text.lineCount();
    PageStart at = start;
    for (int printed = 0; printed < std::max(1, box.linesPerPage) && at.line < lines; ++printed) {
        const std::string_view line = text.line(at.line);
        const std::size_t end = pieceEnd(line, at.offset, measure, box);
        if (rows) rows->push_back({at.line, at.offset, std::uint32_t(end)});
        // The rest of the line goes into the next row, or onto the next page when this one is
        // full. The state stays that of the line's start, as PageStart requires.
        if (end < line.size()) {
            at.offset = std::uint32_t(end);
            continue;
        }
        // A wrapped line is lexed once, when its last piece is placed, even if it spans pages.
        // Only the state it ends in is wanted, so the runs are thrown away.
        if (lexing && lexing->lexer) {
            lexing->scratch.clear();
            at.state = lexing->lexer->highlightLine(line, at.state, lexing->scratch);
        }
        ++at.line;
        at.offset = 0;
    }
    return at;
}

Paginator::Paginator(const DocumentText& text, const TextMeasure& measure, LayoutBox box,
                     const syntax::Lexer* lexer)
    : m_text(text), m_measure(measure), m_box(box)
{
    m_lexing.lexer = lexer;
    m_pages.push_back({});
    m_next = m_pages.back();
    // An empty text still has the one page pushed above, with nothing left to count.
    m_finished = text.lineCount() == 0;
}

// Until counting is finished, m_next equals the last entry of m_pages. Laying out that page finds
// where the following one starts, which is added only if lines remain, so no empty page trails the
// document.
bool Paginator::step()
{
    if (m_finished) return true;
    m_next = layoutPage(m_text, m_next, m_measure, m_box, nullptr, &m_lexing);
    if (m_next.line >= m_text.lineCount())
        m_finished = true;
    else
        m_pages.push_back(m_next);
    return m_finished;
}

bool Paginator::runUntil(std::chrono::steady_clock::time_point deadline)
{
    // The clock is read every few pages only: a page takes microseconds.
    while (!m_finished) {
        for (int i = 0; i < 16 && !m_finished; ++i) step();
        if (std::chrono::steady_clock::now() >= deadline) break;
    }
    return m_finished;
}

bool Paginator::runToEnd()
{
    while (!step()) {
    }
    return true;
}

bool Paginator::reach(int index)
{
    while (knownPages() <= index && !m_finished) step();
    return index >= 0 && index < knownPages();
}

// Measured in whole lines, so the value stands still while one very long line fills several pages.
double Paginator::progress() const
{
    if (m_finished || m_text.lineCount() == 0) return 1.0;
    return double(m_next.line) / m_text.lineCount();
}

// Copies below 1 count as 1; without pages the order is empty.
std::vector<int> printOrder(int pageCount, int copies)
{
    std::vector<int> order;
    order.reserve(std::size_t(std::max(0, pageCount) * std::max(1, copies)));
    for (int copy = 0; copy < std::max(1, copies); ++copy)
        for (int page = 0; page < pageCount; ++page) order.push_back(page);
    return order;
}

}  // namespace printing
