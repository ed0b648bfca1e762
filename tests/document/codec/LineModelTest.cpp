#include <gtest/gtest.h>

#include <algorithm>

#include "document/codec/LineModel.h"
#include "support/TestUtil.h"

using namespace document::codec;

namespace {

struct LineCase {
    const char* name;
    std::string file;  // as decoded, byte-order mark already gone
    std::string text;  // what the editor holds
    LineBreaks breaks;
    int lines;
    std::string saved;        // the file saved unchanged: the last line gets a break
    std::string afterXEnter;  // the file saved after typing X and Enter at the end
};

using enum LineBreak;

const LineCase kLines[] = {
    {"empty", "", "", {Lf, {}}, 0, "", "X\n\n"},
    {"one line without a break", "a", "a", {Lf, {}}, 1, "a\n", "aX\n\n"},
    {"one line", "a\r\n", "a", {CrLf, CrLf}, 1, "a\r\n", "aX\r\n\r\n"},
    {"a line, an empty one", "a\r\n\r\n", "a\r\n", {CrLf, CrLf}, 2, "a\r\n\r\n", "a\r\nX\r\n\r\n"},
    {"LF lines", "a\nb\n", "a\nb", {Lf, Lf}, 2, "a\nb\n", "a\nbX\n\n"},
    {"CR, none at the end", "a\rb", "a\rb", {Cr, {}}, 2, "a\rb\r", "a\rbX\r\r"},
    {"mixed: the first sets the style", "a\r\nb\n", "a\r\nb", {CrLf, Lf}, 2, "a\r\nb\n", "a\r\nbX\r\n\n"},
    {"three lines", "1\n2\n3\n", "1\n2\n3", {Lf, Lf}, 3, "1\n2\n3\n", "1\n2\n3X\n\n"},
    {"a break alone: one empty line", "\r\n", "", {CrLf, CrLf}, 1, "\r\n", "X\r\n\r\n"},
    {"a lone CR alone", "\r", "", {Cr, Cr}, 1, "\r", "X\r\r"},
    {"CR CR LF", "a\r\r\n", "a\r", {Cr, CrLf}, 2, "a\r\r\n", "a\rX\r\r\n"},
    {"LF CR", "a\n\r", "a\n", {Lf, Cr}, 2, "a\n\r", "a\nX\n\r"},
};

int scintillaLines(const std::string& text)
{
    int n = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++n;
    }
    return n;
}

// The editor's text and breaks when the file reaches it in pieces of `step` bytes.
std::pair<std::string, LineBreaks> load(const std::string& file, std::size_t step)
{
    FinalBreakSplitter splitter;
    std::string text, piece;
    std::size_t at = 0;
    do {
        const std::size_t n = std::min(step, file.size() - at);
        splitter.beginPiece(piece);
        piece.append(file, at, n);
        splitter.endPiece(piece);
        text += piece;
        at += n;
    } while (at < file.size());
    return {text, splitter.finish()};
}

}  // namespace

TEST(LineModel, EveryBreakIsKeptAndTheFinalOneHeldBesideTheTextInEveryChunking)
{
    for (const LineCase& c : kLines) {
        for (std::size_t step = 1; step <= std::max<std::size_t>(c.file.size(), 1); ++step) {
            const auto [text, breaks] = load(c.file, step);
            EXPECT_BYTES_EQ(QByteArray::fromStdString(c.text), QByteArray::fromStdString(text))
                << c.name << ", pieces of " << step;
            EXPECT_EQ(breaks, c.breaks) << c.name << ", pieces of " << step;
        }
    }
}

TEST(LineModel, LinesCountedAndWrittenBackAsReadWithNewBreaksInTheDocumentsStyle)
{
    for (const LineCase& c : kLines) {
        EXPECT_EQ(documentLineCount(c.text.size(), scintillaLines(c.text), c.breaks), c.lines) << c.name;
        EXPECT_BYTES_EQ(QByteArray::fromStdString(c.saved),
                        QByteArray::fromStdString(c.text + std::string(closingBreak(c.text, c.breaks))))
            << c.name;
        const std::string typed = c.text + "X" + std::string(breakBytes(c.breaks.style));
        EXPECT_BYTES_EQ(QByteArray::fromStdString(c.afterXEnter),
                        QByteArray::fromStdString(typed + std::string(closingBreak(typed, c.breaks))))
            << c.name;
    }
}

TEST(LineModel, TextComingInTakesTheDocumentsBreakAndTextGoingOutTakesLf)
{
    const QString mixed = QStringLiteral("a\r\nb\rc\nd\n\re\r\r\n");
    EXPECT_EQ(withBreaks(mixed, Lf), QStringLiteral("a\nb\nc\nd\n\ne\n\n"));
    EXPECT_EQ(withBreaks(mixed, CrLf), QStringLiteral("a\r\nb\r\nc\r\nd\r\n\r\ne\r\n\r\n"));
    EXPECT_EQ(withBreaks(mixed, Cr), QStringLiteral("a\rb\rc\rd\r\re\r\r"));
    EXPECT_EQ(withBreaks(QStringLiteral("no break"), CrLf), QStringLiteral("no break"));
}
