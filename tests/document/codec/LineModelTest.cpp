/*
 * Checks that a decoded file is split into the text the editor holds and a record of its breaks,
 * whatever the pieces it arrives in. The splitter sees each piece twice, before and after the new
 * bytes are added, and gives the record once all pieces are through. The breaks inside the text
 * stay as they were, and only the final one is taken off.
 */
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
    // First the style, set by the first break in the file or Lf if there is none, then the final
    // break, empty if the file ends without one. "a\r\nb\n" gives {CrLf, Lf}.
    LineBreaks breaks;
};

using enum LineBreak;

const LineCase kLines[] = {
    {"empty", "", "", {Lf, {}}},
    {"one line without a break", "a", "a", {Lf, {}}},
    {"one line", "a\r\n", "a", {CrLf, CrLf}},
    {"a line, an empty one", "a\r\n\r\n", "a\r\n", {CrLf, CrLf}},
    {"LF lines", "a\nb\n", "a\nb", {Lf, Lf}},
    {"CR, none at the end", "a\rb", "a\rb", {Cr, {}}},
    {"mixed: the first sets the style", "a\r\nb\n", "a\r\nb", {CrLf, Lf}},
    {"a break alone: one empty line", "\r\n", "", {CrLf, CrLf}},
    {"a lone CR alone", "\r", "", {Cr, Cr}},
    {"CR CR LF", "a\r\r\n", "a\r", {Cr, CrLf}},
    {"LF CR", "a\n\r", "a\n", {Lf, Cr}},
    {"a CR that ends the text after CR LF", "a\r\nb\r", "a\r\nb", {CrLf, Cr}},
};

// The editor's text and breaks when the file reaches it in pieces of `step` bytes.
std::pair<std::string, LineBreaks> load(const std::string& file, std::size_t step)
{
    FinalBreakSplitter splitter;
    std::string text, piece;
    std::size_t at = 0;
    do {
        const std::size_t n = std::min(step, file.size() - at);
        // The string is reused and not cleared here, so beginPiece must leave in it only what
        // belongs in front of the new bytes. endPiece then keeps back a break that may prove to be
        // the final one.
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
        // Step 1 parts CR from LF, so a CR at the end of a piece cannot be judged until the next
        // piece or finish().
        for (std::size_t step = 1; step <= std::max<std::size_t>(c.file.size(), 1); ++step) {
            const auto [text, breaks] = load(c.file, step);
            EXPECT_BYTES_EQ(QByteArray::fromStdString(c.text), QByteArray::fromStdString(text))
                << c.name << ", pieces of " << step;
            EXPECT_EQ(breaks, c.breaks) << c.name << ", pieces of " << step;
            // What the editor writes back after the text gives the file again.
            if (breaks.final) {
                EXPECT_EQ(text + std::string(breakBytes(breaks.final)), c.file) << c.name;
            }
        }
    }
}
