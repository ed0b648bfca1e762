/*
 * Checks that CR, LF and CR LF all become CR LF, both when a file is decoded and when the editor's
 * text is encoded. One table of break cases is run against a table of encodings in both
 * directions. Each pair is repeated for every piece size and with the end signalled either with
 * the last bytes or by an extra empty call, so a break cut in two must give the same result as a
 * whole one.
 */
#include <gtest/gtest.h>

#include "CodecTestUtil.h"
#include "support/TestUtil.h"

using namespace document::codec;
using namespace codectest;

namespace {

// The same row serves both directions: `in` is the file when decoding and the editor's text when
// encoding, and `out` is the result in either case.
struct BreakCase {
    const char* name;
    std::string in;
    std::string out;
    bool utf7 = true;  // UTF-7 writes NUL in base64, so that row is not plain ASCII there
};

// A CR directly before an LF belongs to it, any other CR is a break of its own. So CR CR LF is two
// breaks, CR and then CR LF, and LF CR is two as well.
const BreakCase kBreaks[] = {
    {"CR CR LF is one empty line between", "a\r\r\nb", "a\r\n\r\nb"},
    {"LF CR is two breaks", "a\n\rb", "a\r\n\r\nb"},
    {"CR LF stays as it is", "a\r\n", "a\r\n"},
    {"no final break is added", "a", "a"},
    {"empty stays empty", "", ""},
    {"lone CR at the end", "a\r", "a\r\n"},
    {"lone CR alone", "\r", "\r\n"},
    {"lone LF alone", "\n", "\r\n"},
    {"LF LF", "\n\n", "\r\n\r\n"},
    {"CR CR", "\r\r", "\r\n\r\n"},
    {"mixed breaks", "a\rb\nc\r\nd\n\r\ne", "a\r\nb\r\nc\r\nd\r\n\r\ne"},
    {"NUL is no break", std::string("a\0\rb", 4), std::string("a\0\r\nb", 5), false},
};

struct Target {
    const char* name;
    Encoding encoding;
    const char* charset;
};

// Every encoding here writes ASCII text as ASCII bytes or as widened UTF-16 units.
const Target kTargets[] = {
    {"Ansi windows-1252", Encoding::Ansi, "windows-1252"},
    {"Ansi UTF-8", Encoding::Ansi, "UTF-8"},
    {"ASCII", Encoding::Ascii, ""},
    {"UTF-16 LE", Encoding::Utf16LE, ""},
    {"UTF-16 BE", Encoding::Utf16BE, ""},
    {"UTF-8", Encoding::Utf8, ""},
    {"UTF-7", Encoding::Utf7, ""},
};

// Puts a zero byte beside each character for UTF-16: 'a' becomes 61 00 in little endian and 00 61
// in big endian. This holds for ASCII input only.
QByteArray inEncoding(const std::string& ascii, Encoding e)
{
    QByteArray b;
    for (char c : ascii) {
        if (e == Encoding::Utf16BE) b.append('\0');
        b.append(c);
        if (e == Encoding::Utf16LE) b.append('\0');
    }
    return b;
}

}  // namespace

TEST(LineBreaks, DecodeEveryChunkingInEveryEncoding)
{
    for (const Target& t : kTargets) {
        for (const BreakCase& c : kBreaks) {
            if (t.encoding == Encoding::Utf7 && !c.utf7) continue;
            const QByteArray file = inEncoding(c.in, t.encoding);
            // Sizes count encoded bytes, so size 1 halves each UTF-16 unit. With "a\r\n" in a
            // one-byte encoding, size 2 ends a piece on the CR, before it is known whether an LF
            // follows.
            for (qsizetype chunk = 0; chunk <= file.size(); ++chunk) {
                for (bool flushAlone : {false, true}) {
                    const Decoded d = decodeAll(t.encoding, t.charset, file, chunk, flushAlone);
                    EXPECT_BYTES_EQ(bytes(c.out), bytes(d.text))
                        << t.name << ": " << c.name << ", chunk " << chunk;
                    EXPECT_FALSE(d.lossy) << t.name << ": " << c.name;
                }
            }
        }
    }
}

TEST(LineBreaks, EncodeEveryChunkingInEveryEncoding)
{
    for (const Target& t : kTargets) {
        for (const BreakCase& c : kBreaks) {
            if (t.encoding == Encoding::Utf7 && !c.utf7) continue;
            const QByteArray expected = inEncoding(c.out, t.encoding);
            // Sizes count bytes of the editor's UTF-8 text here, not bytes of the file that comes
            // out.
            for (std::size_t chunk = 0; chunk <= c.in.size(); ++chunk) {
                for (bool flushAlone : {false, true}) {
                    const Encoded e = encodeAll(t.encoding, t.charset, c.in, chunk, flushAlone);
                    EXPECT_BYTES_EQ(expected, e.bytes) << t.name << ": " << c.name << ", chunk " << chunk;
                    // Changing a lone CR or LF to CR LF must not count as a substitution.
                    EXPECT_EQ(e.substitutions, 0) << t.name << ": " << c.name;
                }
            }
        }
    }
}
