/*
 * Prints generated text through the engine, either into a PDF file or onto an image, and checks
 * pages, positions and colours. The PDF tests read the result back with the poppler command-line
 * tools, and those that need the tools skip when they are missing. The image tests call setPage
 * with a size and resolution, then paintPage, and look at single pixels. Expected positions come
 * from the engine's own geometry or from font metrics, so they hold whatever the font measures;
 * PDF positions are compared in points, 72 to the inch.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "printing/PrintEngine.h"

using namespace printing;

namespace {

std::string numberedLines(int count)
{
    std::string s;
    for (int i = 1; i <= count; ++i) s += "line " + std::to_string(i) + "\n";
    return s;
}

PrintSource plainSource(const std::string& text)
{
    PrintSource s;
    s.text = DocumentText(text);
    s.font.Name = QStringLiteral("DejaVu Sans Mono");
    s.font.SetSize(10);
    return s;
}

// The source keeps a pointer to the highlighter's lexer, so the highlighter has to outlive an
// engine made from it. Attributes are appended in index order, so position i in the list is the
// highlighter's attribute i.
PrintSource cppSource(const std::string& text, const syntax::TSynCustomHighlighter& h)
{
    PrintSource s = plainSource(text);
    s.lexer = &h.lexer();
    for (int i = 0; i < h.AttrCount(); ++i) s.attributes.push_back(h.Attribute(i));
    return s;
}

// A PDF printer: the real print path without a printer.
struct PdfPrinter {
    // Must stay ahead of path, whose initialiser already asks the directory for a file name.
    QTemporaryDir dir;
    QString path = dir.filePath("out.pdf");
    QPrinter printer{QPrinter::HighResolution};
    PdfPrinter()
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
    }
};

// Gives an empty string when the program is not on the search path; havePoppler relies on that.
QString tool(const QString& name)
{
    return QStandardPaths::findExecutable(name);
}

// Waits at most 30 seconds and reports no failure: a program that does not start yields an empty
// string, which callers see as no pages or no words.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString& pdf)
{
    const QRegularExpression re(QStringLiteral("Pages:\\s+(\\d+)"));
    // Without a match the capture is empty and toInt makes it 0, so a missing or unreadable PDF
    // counts as having no pages.
    return re.match(run(tool("pdfinfo"), {pdf})).captured(1).toInt();
}

QString pageText(const QString& pdf, int page)
{
    // The same number as first and last page limits the output to that page, and the closing dash
    // sends it to standard output instead of a file.
    return run(tool("pdftotext"),
               {"-layout", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
}

// Words of page 1 with their left edge in points, as pdftotext -bbox gives them.
std::vector<std::pair<QString, double>> firstPageWords(const QString& pdf)
{
    const QString html = run(tool("pdftotext"), {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    // Group 1 is the left edge and group 2 the word, so the captures are swapped when the pair is
    // built.
    const QRegularExpression re(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    std::vector<std::pair<QString, double>> words;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.emplace_back(m.captured(2), m.captured(1).toDouble());
    }
    return words;
}

bool havePoppler()
{
    return !tool("pdfinfo").isEmpty() && !tool("pdftotext").isEmpty();
}

// A page painted into an image at 96 dpi, paper white.
QImage paint(PrintEngine& engine, int page = 0)
{
    // 210 mm / 25.4 x 96 is 793.7 and 297 mm / 25.4 x 96 is 1122.5, both rounded up to whole
    // pixels.
    QImage img(794, 1123, QImage::Format_RGB32);  // A4 at 96 dpi
    img.fill(Qt::white);
    // Has to come before paintPage, which draws with the layout worked out for this size and
    // resolution.
    engine.setPage(img.size(), 96, 96);
    QPainter p(&img);
    engine.paintPage(p, page);
    return img;
}

// Pixels that are neither white, black nor grey: colour.
int colouredPixels(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // Grey has equal channels, so their spread is 0; the threshold of 40 also leaves out
            // faint tints. A pixel of 200, 190, 180 has a spread of 20 and is not counted, pure
            // red has 255 and is.
            if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 40) ++n;
        }
    return n;
}

}  // namespace

TEST(PrintEngine, TwoCopiesOfThreePagesComeOutWholeInOneJob)
{
    if (!havePoppler()) GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    PrintOptions options;
    options.copies = 2;
    options.title = QStringLiteral("/tmp/three pages.txt");
    // This engine never prints. It only tells how many lines fit on a page of this printer, so the
    // real text can be sized to fill exactly three pages.
    PrintEngine probe(options, plainSource("x"));
    PdfPrinter pdf;
    probe.setPage(pdf.printer);
    const int perPage = probe.geometry().box.linesPerPage;
    ASSERT_GT(perPage, 20);

    PrintEngine engine(options, plainSource(numberedLines(2 * perPage + 1)));
    std::vector<int> reported;
    const PrintOutcome outcome = engine.print(pdf.printer, [&](int done, int total) {
        // Calls with a total of 0 are left out of the record. Returning true lets the job go on.
        if (total) reported.push_back(done);
        return true;
    });
    ASSERT_EQ(outcome, PrintOutcome::Printed);
    EXPECT_EQ(pdf.printer.docName(), options.title);
    // Progress runs over both copies, two times three pages, and does not start again at 1 for the
    // second copy.
    EXPECT_EQ(reported, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(pdfPages(pdf.path), 6);
    const std::string first[] = {"line 1\n", "line " + std::to_string(perPage + 1) + "\n",
                                 "line " + std::to_string(2 * perPage + 1) + "\n"};
    for (int page = 1; page <= 6; ++page)
        EXPECT_TRUE(pageText(pdf.path, page)
                        .trimmed()
                        .startsWith(QString::fromStdString(first[(page - 1) % 3]).trimmed()))
            << "page " << page << ": " << pageText(pdf.path, page).left(40).toStdString();
}

TEST(PrintEngine, CancellingStopsBetweenPages)
{
    PdfPrinter pdf;
    // Long enough to run over several pages, so work is left when the callback says stop.
    PrintEngine engine({}, plainSource(numberedLines(500)));
    int calls = 0;
    const PrintOutcome outcome = engine.print(pdf.printer, [&](int done, int) {
        ++calls;
        // Returns false once two pages are reported done, and the job must then end as Cancelled
        // rather than Printed.
        return done < 2;
    });
    EXPECT_EQ(outcome, PrintOutcome::Cancelled);
}

TEST(PrintEngine, MarginsAreMeasuredFromThePapersEdges)
{
    if (!havePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    PrintOptions options;
    // Left and top differ from each other and from the other two, so swapped margins would show up
    // as a wrong left edge.
    options.margins = {25.4, 50.8, 10, 10};  // one and two inches
    PdfPrinter pdf;
    PrintEngine engine(options, plainSource("margin\n"));
    ASSERT_EQ(engine.print(pdf.printer), PrintOutcome::Printed);
    const auto words = firstPageWords(pdf.path);
    ASSERT_FALSE(words.empty());
    // 25.4 mm is one inch, or 72 points. An offset added for the printer's unprintable border
    // would push the word further right.
    EXPECT_NEAR(words[0].second, 72.0, 1.0) << "one inch from the left edge, in points";
}

TEST(PrintEngine, LineNumbersMoveTheTextRightByTheWidestNumber)
{
    if (!havePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::string text = numberedLines(1000);
    // Prints the text once and returns where the first word "line" starts, together with the
    // engine's number width. That width is in printer units, so it is turned into points: at 1200
    // dpi, 600 units x 72 / 1200 is 36 points.
    const auto textStart = [&](bool numbers, bool inMargin) {
        PrintOptions options;
        options.margins = {25.4, 10, 10, 10};
        options.lineNumbers = numbers;
        options.lineNumbersInMargin = inMargin;
        PdfPrinter pdf;
        PrintEngine engine(options, plainSource(text));
        EXPECT_EQ(engine.print(pdf.printer), PrintOutcome::Printed);
        const auto words = firstPageWords(pdf.path);
        // The first word "line" of the first printed line; numbers come as "1:".
        for (const auto& [word, x] : words)
            if (word == "line")
                return std::make_pair(x, engine.lineNumberWidth() * 72.0 / pdf.printer.logicalDpiX());
        // No word found: -1 lies far from any expected position, so the comparisons below fail
        // instead of passing by accident.
        return std::make_pair(-1.0, 0.0);
    };
    const auto [plain, none] = textStart(false, false);
    const auto [numbered, numberWidth] = textStart(true, false);
    const auto [inMargin, unused] = textStart(true, true);
    EXPECT_NEAR(plain, 72.0, 1.0);
    EXPECT_GT(numberWidth, 0);
    // The text has a thousand lines, so room is kept for four digits even on page 1, where the
    // numbers are shorter.
    EXPECT_NEAR(numbered - plain, numberWidth, 1.0) << "the width of \"1000: \"";
    EXPECT_NEAR(inMargin, plain, 1.0) << "numbers in the margin leave the text where it was";
}

// The same rule as in the PDF test, but read from the geometry alone, so it also runs where
// poppler is not installed.
TEST(PrintEngine, LineNumberOffsetIsTheWidthOfTheLastNumber)
{
    PrintOptions options;
    options.lineNumbers = true;
    PrintEngine engine(options, plainSource(numberedLines(1000)));
    engine.setPage({794, 1123}, 96, 96);
    const QFontMetricsF fm(engine.font());
    EXPECT_NEAR(engine.geometry().textLeft - engine.geometry().textArea.left(),
                fm.horizontalAdvance("1000: "), 0.5);
}

TEST(PrintEngine, ColoursFollowTheHighlightAndColourSwitches)
{
    const auto cpp = syntax::createHighlighter(1);
    // Holds a comment, keywords, a string and a number, so several kinds of token can bring colour
    // onto the page.
    const std::string code = "/* a comment */\nint main() { return \"string\"[0]; }\n";
    struct Case {
        const char* name;
        bool highlight, colors, editorHasHighlighter;
        bool coloured;
    };
    // Colour needs all three switches. The first row has them all on, and the other rows turn off
    // one at a time.
    const Case cases[] = {
        {"highlighting in colour", true, true, true, true},
        {"highlighting without colour is black on the page", true, false, true, false},
        {"highlighting off prints plain", false, true, true, false},
        {"no highlighter in the editor prints plain", true, true, false, false},
    };
    for (const Case& c : cases) {
        PrintOptions options;
        options.highlight = c.highlight;
        options.colors = c.colors;
        // The plain source has no lexer and no attributes, which is how an editor without a
        // highlighter looks to the engine.
        PrintEngine engine(options, c.editorHasHighlighter ? cppSource(code, *cpp) : plainSource(code));
        EXPECT_EQ(colouredPixels(paint(engine)) > 0, c.coloured) << c.name;
    }
}

TEST(PrintEngine, TheBackgroundFillsTheTextAreaOnly)
{
    PrintOptions options;
    options.background = 0x00FFFF;  // yellow, as 0x00BBGGRR
    PrintEngine engine(options, plainSource("text\n"));
    const QImage img = paint(engine);
    const QRectF area = engine.geometry().textArea;
    // Two pixels above the bottom edge lies well below the only line of text, so no letter can
    // cover the background there. The other two samples sit three pixels outside the area, where
    // the paper must stay white.
    EXPECT_EQ(img.pixelColor(int(area.center().x()), int(area.bottom()) - 2), QColor(Qt::yellow));
    EXPECT_EQ(img.pixelColor(int(area.left()) - 3, int(area.center().y())), QColor(Qt::white))
        << "left margin";
    EXPECT_EQ(img.pixelColor(int(area.center().x()), int(area.top()) - 3), QColor(Qt::white)) << "top margin";
}
