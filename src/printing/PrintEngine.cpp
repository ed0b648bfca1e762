/*
 * Turns a snapshot of the editor's text, font and highlighting into painted pages. The constructor
 * settles colours and looks, and setPage derives what depends on the device: font, geometry, text
 * measure and paginator. paintPage then lays one page out again from the start position and lexer
 * state the paginator recorded, so no earlier page has to be painted first. print does all this
 * for a printer and counts the pages before painting one. Layout and painting measure with the
 * same object, so text lands where the line breaks assumed.
 */
#include "printing/PrintEngine.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <unordered_map>

#include "settings/MessageTable.h"

namespace printing {

namespace {

// Widths in the print font. Each job and each thread builds its own.
class FontMeasure : public TextMeasure {
public:
    // Fills the inherited table for codes 0 to 127 at once; setPage takes the width of a space
    // from it for the tab stops.
    explicit FontMeasure(const QFont& font) : m_metrics(font)
    {
        for (int c = 0; c < 128; ++c) ascii[c] = m_metrics.horizontalAdvance(QChar(c));
    }
    double advance(char32_t c) const override
    {
        const auto found = m_cache.find(c);
        if (found != m_cache.end()) return found->second;
        const double w = m_metrics.horizontalAdvance(QString::fromUcs4(&c, 1));
        m_cache.emplace(c, w);
        return w;
    }

private:
    QFontMetricsF m_metrics;
    mutable std::unordered_map<char32_t, double> m_cache;
};

// Paper is light whatever the desktop's theme: system colours resolve as on a light screen.
const QPalette& paperPalette()
{
    static const QPalette palette(QColor(Qt::black), QColor(Qt::white));
    return palette;
}

QColor resolve(TColor color, const QColor& fallback)
{
    const QColor c = platform::ResolveColor(color, paperPalette());
    return c.isValid() ? c : fallback;
}

}  // namespace

// With selectedOnly set but nothing selected, the whole document is taken. The lexer is held by
// pointer and must outlive an engine made from the result; the attributes are copied.
PrintSource sourceFromEditor(platform::TSynEdit& edit, const syntax::TSynCustomHighlighter* highlighter,
                             bool selectedOnly)
{
    PrintSource s;
    if (selectedOnly && edit.SelAvail())
        s.text = DocumentText(edit.SelText().toStdString(), edit.BlockBegin().Line);
    else
        s.text = DocumentText(std::string(edit.TextView()).append(edit.ClosingBreak().toStdString()));
    s.font = edit.Font();
    s.tabWidth = edit.TabWidth();
    if (highlighter) {
        s.lexer = &highlighter->lexer();
        for (int i = 0; i < highlighter->AttrCount(); ++i) s.attributes.push_back(highlighter->Attribute(i));
    }
    return s;
}

// The text colour comes before the looks because lookOf reads it. Without highlighting there are
// no looks, and paintRow draws everything in the plain one.
PrintEngine::PrintEngine(PrintOptions options, PrintSource source)
    : m_options(std::move(options)), m_source(std::move(source))
{
    if (!m_options.highlight) m_source.lexer = nullptr;  // plain text throughout
    m_paper = resolve(m_options.background, Qt::white);
    m_text = resolve(m_source.font.Color, Qt::black);
    if (m_source.lexer)
        for (int i = 0; i < m_source.lexer->styleCount(); ++i) m_looks.push_back(lookOf(i));
    setPage({8.27 * 96, 11.69 * 96}, 96, 96);  // A4 until a printer says otherwise
}

PrintEngine::~PrintEngine() = default;

PrintEngine::Look PrintEngine::lookOf(int style) const
{
    // The language's own attributes come from the highlighter (and its attribute file);
    // those of an embedded language keep their built-in look, as on screen.
    const syntax::StyleInfo& info = m_source.lexer->style(style);
    TColor fg = info.attribute->foreground, bg = info.attribute->background;
    int fontStyle = info.attribute->style;
    if (style < int(m_source.attributes.size())) {
        const syntax::TSynHighlighterAttributes& a = m_source.attributes[std::size_t(style)];
        fg = a.Foreground;
        bg = a.Background;
        fontStyle = a.Style;
    }
    Look look;
    // The bits are joined: a bold font (1) with an italic attribute (2) gives 3. An attribute can
    // add to the font's style but not remove from it.
    look.fontStyle = fontStyle | m_source.font.Style;
    look.foreground = m_options.colors ? resolve(fg, m_text) : m_text;
    if (m_options.colors) look.background = platform::ResolveColor(bg, paperPalette());
    return look;
}

// The order matters: the font gives the measure, both give the geometry, and the paginator is
// built from the measure and the geometry's box.
void PrintEngine::setPage(QSizeF paperPixels, double dpiX, double dpiY)
{
    // The editor's font at the printer's size: its pixels are at 96 per inch.
    const QFont screen = m_source.font.ToQFont();
    // A 16-pixel font is 12 points, which at 600 dpi becomes 100 pixels. Qt reports a pixel size
    // of -1 for a font set in points, and then the point size is used as it is.
    const double points = screen.pixelSize() > 0 ? screen.pixelSize() * 72.0 / 96.0 : screen.pointSizeF();
    m_font = screen;
    m_font.setPixelSize(std::max(1, qRound(points * dpiY / 72.0)));
    m_dpiX = std::max(1.0, dpiX);
    m_dpiY = std::max(1.0, dpiY);
    // Unhinted glyphs scale evenly, so the preview shows what the printer lays out.
    m_font.setHintingPreference(QFont::PreferNoHinting);
    m_font.setBold(false);
    m_font.setItalic(false);
    m_font.setUnderline(false);
    m_font.setStrikeOut(false);
    std::fill(std::begin(m_styledReady), std::end(m_styledReady), false);

    auto measure = std::make_unique<FontMeasure>(m_font);
    const QFontMetricsF metrics(m_font);
    m_ascent = metrics.ascent();
    // Room is kept for the highest number: 120 lines counted from 1 reserve the width of "120: ".
    const int lastNumber = m_source.text.firstLineNumber() + std::max(0, m_source.text.lineCount() - 1);
    m_numberWidth =
        m_options.lineNumbers ? measure->width(QString::number(lastNumber).append(u": ").toStdString()) : 0.0;
    const Margins& mm = m_options.margins;
    m_geometry = pageGeometry(paperPixels, dpiX, dpiY, mm.left, mm.top, mm.right, mm.bottom,
                              metrics.lineSpacing(), m_numberWidth, m_options.lineNumbersInMargin);
    m_geometry.box.wrap = m_options.wrap;
    m_geometry.box.tabStop = std::max(1, m_source.tabWidth) * measure->ascii[int(' ')];
    // The old paginator was built on the old measure, so it goes first.
    m_paginator.reset();
    m_measure = std::move(measure);
    m_paginator = std::make_unique<Paginator>(m_source.text, *m_measure, m_geometry.box, m_source.lexer);
}

// The whole sheet is taken, not the printable area, because the margins count from the paper's
// edges.
void PrintEngine::setPage(const QPrinter& printer)
{
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    setPage(paper.size(), printer.logicalDpiX(), printer.logicalDpiY());
}

// Fonts are built on first use and kept until the next setPage. Only the low four bits count, so 5
// is bold with underline.
const QFont& PrintEngine::styledFont(int fontStyle)
{
    const int i = fontStyle & 15;
    if (!m_styledReady[i]) {
        QFont f = m_font;
        f.setBold(i & 1);
        f.setItalic(i & 2);
        f.setUnderline(i & 4);
        f.setStrikeOut(i & 8);
        m_styledFonts[i] = f;
        m_styledReady[i] = true;
    }
    return m_styledFonts[i];
}

void PrintEngine::paintPage(QPainter& p, int index)
{
    if (!m_paginator->reach(index)) return;
    const PageStart start = m_paginator->pages()[std::size_t(index)];
    std::vector<Row> rows;
    layoutPage(m_source.text, start, *m_measure, m_geometry.box, &rows);

    p.save();
    p.fillRect(m_geometry.textArea, m_paper);
    // Numbers may stand in the left margin; nothing passes the right one.
    p.setClipRect(
        QRectF(0, m_geometry.textArea.top(), m_geometry.textArea.right(), m_geometry.textArea.height()));
    // A page may start inside a wrapped line, so this is the state at that line's beginning: the
    // whole line is highlighted and paintRow cuts out each row's part.
    syntax::State state = start.state;
    syntax::Runs runs;
    int lexedLine = -1;
    double y = m_geometry.textArea.top();
    for (const Row& row : rows) {
        const std::string_view line = m_source.text.line(row.line);
        // Further rows of a wrapped line reuse its runs; lexing it twice would start the second
        // pass from the state at the line's end.
        if (row.line != lexedLine) {
            runs.clear();
            if (m_source.lexer)
                state = m_source.lexer->highlightLine(line, state, runs);
            else
                runs.add(0, line.size(), -1);
            lexedLine = row.line;
        }
        if (m_options.lineNumbers && row.begin == 0) {
            const QString number =
                QString::number(m_source.text.firstLineNumber() + row.line) + QStringLiteral(": ");
            p.setFont(m_font);
            p.setPen(Qt::black);
            const double w = m_measure->width(number.toStdString());
            p.drawText(QPointF(m_geometry.textLeft - w, y + m_ascent), number);
        }
        paintRow(p, row, line, runs.items(), y);
        y += m_geometry.lineHeight;
    }
    p.restore();
}

// Offsets are bytes in the line: a run from 10 to 30 in a row from 20 to 60 draws 20 to 30.
void PrintEngine::paintRow(QPainter& p, const Row& row, std::string_view line,
                           const std::vector<syntax::Run>& runs, double y)
{
    const double left = m_geometry.textLeft;
    double x = left;
    for (const syntax::Run& run : runs) {
        const std::size_t from = std::max<std::size_t>(run.start, row.begin);
        const std::size_t to = std::min<std::size_t>(run.start + run.length, row.end);
        if (from >= to) continue;
        Look plain{m_text, {}, m_source.font.Style};
        const Look& look = m_source.lexer && run.style < m_looks.size() ? m_looks[run.style] : plain;
        p.setFont(styledFont(look.fontStyle));
        p.setPen(look.foreground);
        // Tabs split a run: each stretch between them is drawn where the layout put it.
        std::size_t pos = from;
        while (pos < to) {
            std::size_t stop = line.find('\t', pos);
            if (stop == std::string_view::npos || stop > to) stop = to;
            const std::string_view chunk = line.substr(pos, stop - pos);
            double w = m_measure->width(chunk);
            // A tab widens the stretch to the next stop, counted from the row's left edge: with
            // stops every 60 pixels, text ending at 45 gets 15 more.
            if (stop < to) w = nextTabStop(x - left + w, m_geometry.box.tabStop) - (x - left);
            if (look.background.isValid() && look.background != m_paper)
                p.fillRect(QRectF(x, y, w, m_geometry.lineHeight), look.background);
            if (!chunk.empty())
                p.drawText(QPointF(x, y + m_ascent),
                           QString::fromUtf8(chunk.data(), qsizetype(chunk.size())));
            x += w;
            pos = stop < to ? stop + 1 : to;
        }
    }
}

PrintOutcome PrintEngine::print(QPrinter& printer, const std::function<bool(int, int)>& progress,
                                QString* error)
{
    // Puts the painter's origin at the paper's corner, from where the geometry counts.
    printer.setFullPage(true);
    printer.setDocName(m_options.title);
    printer.setCopyCount(1);
    // This replaces the paginator, so a reference taken from pages() before is no longer valid.
    setPage(printer);
    const auto fail = [&](const QString& why) {
        if (error) *error = why;
        return PrintOutcome::Failed;
    };
    // Counting runs in slices of 50 ms so that progress can cancel it; no page has been painted
    // yet.
    while (!m_paginator->runUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(50)))
        if (progress && !progress(0, 0)) return PrintOutcome::Cancelled;

    // Three pages in two copies give 0 1 2 0 1 2, and progress then counts to 6.
    const std::vector<int> order = printOrder(m_paginator->knownPages(), m_options.copies);
    QPainter painter;
    if (!painter.begin(&printer)) return fail(settings::msg(settings::MsgPrinterNotStarted));
    for (std::size_t i = 0; i < order.size(); ++i) {
        // begin has already opened the first page.
        if (i > 0 && !printer.newPage()) {
            painter.end();
            return fail(settings::msg(settings::MsgPrinterNoPage));
        }
        paintPage(painter, order[i]);
        // After the last page a cancel is ignored, since everything is painted.
        if (progress && !progress(int(i) + 1, int(order.size())) && i + 1 < order.size()) {
            printer.abort();
            painter.end();
            return PrintOutcome::Cancelled;
        }
    }
    // Printed means both that the painter ended well and that the printer shows no error
    // afterwards.
    if (!painter.end()) return fail(settings::msg(settings::MsgPrinterUnfinished));
    return printer.printerState() == QPrinter::Error ? fail(settings::msg(settings::MsgPrinterError))
                                                     : PrintOutcome::Printed;
}

}  // namespace printing
