/*
 * Checks what is reported when text cannot pass through an encoding unharmed. On the way in,
 * invalid bytes become U+FFFD and are described in words, and valid bytes that a save would write
 * differently are reported too. On the way out, characters the target lacks are replaced and
 * counted, and countUnrepresentable must give the same number as the encoder. The tables are run
 * with many piece sizes, because a sequence cut by a piece boundary must be neither lost nor
 * counted twice.
 */
#include <gtest/gtest.h>

#include "CodecTestUtil.h"
#include "support/TestUtil.h"

using namespace document::codec;
using namespace codectest;

namespace {

struct Loss {
    const char* name;
    Encoding encoding;
    const char* charset;
    QByteArray file;
    std::string text;
    // The whole message, compared word for word, so the singular and plural forms and the order of
    // the sentences are fixed here.
    const char* description;
};

// Some literals are split because a hex escape takes in every hex digit after it: "\xD8" followed
// directly by 'a' would read as one longer escape. A lone last byte gets its own sentence and is
// not in the count of sequences. If a high surrogate is pending before it, the two share one
// U+FFFD, yet both sentences appear.
const Loss kLosses[] = {
    {"UTF-16 LE: odd last byte", Encoding::Utf16LE, "", QByteArray("a\0b", 3), "a\uFFFD",
     "The last byte of the file is a lone byte of UTF-16."},
    {"UTF-16 BE: odd last byte", Encoding::Utf16BE, "", QByteArray("\0a\0", 3), "a\uFFFD",
     "The last byte of the file is a lone byte of UTF-16."},
    {"UTF-16 LE: high surrogate without its pair", Encoding::Utf16LE, "",
     QByteArray("\x3D\xD8"
                "a\0",
                4),
     "\uFFFDa", "1 byte sequence is not valid UTF-16 little endian."},
    {"UTF-16 LE: low surrogate alone", Encoding::Utf16LE, "",
     QByteArray("a\0\x00\xDC"
                "b\0",
                6),
     "a\uFFFDb", "1 byte sequence is not valid UTF-16 little endian."},
    {"UTF-16 BE: high surrogate at the very end", Encoding::Utf16BE, "", QByteArray("\0a\xD8\x3D", 4),
     "a\uFFFD", "1 byte sequence is not valid UTF-16 big endian."},
    {"UTF-16 LE: high surrogate, then a lone last byte", Encoding::Utf16LE, "",
     QByteArray("a\0\x3D\xD8"
                "b",
                5),
     "a\uFFFD",
     "The last byte of the file is a lone byte of UTF-16. 1 byte sequence is not valid UTF-16 little "
     "endian."},
    {"ASCII: bytes above 7F", Encoding::Ascii, "",
     QByteArray("a\x80\xFF"
                "b"),
     "a\uFFFD\uFFFDb", "2 byte sequences are not valid ASCII."},
    {"Shift_JIS: lead byte without its trail", Encoding::Ansi, "Shift_JIS", QByteArray("a\x82\r\n"),
     "a\uFFFD\r\n", "1 byte sequence is not valid Shift_JIS."},
    {"UTF-7: a byte above 7F", Encoding::Utf7, "",
     QByteArray("a\xE9"
                "b"),
     "a\uFFFDb", "1 byte sequence is not valid UTF-7."},
};

}  // namespace

TEST(Loss, InvalidBytesBecomeReplacementAndAreCounted)
{
    for (const Loss& c : kLosses) {
        for (qsizetype chunk = 0; chunk <= c.file.size(); ++chunk) {
            // Odd sizes signal the end by a separate empty call and even ones with the last bytes,
            // so both ways are covered without running each size twice.
            const Decoded d = decodeAll(c.encoding, c.charset, c.file, chunk, chunk % 2 == 1);
            EXPECT_BYTES_EQ(bytes(c.text), bytes(d.text)) << c.name << ", chunk " << chunk;
            EXPECT_TRUE(d.lossy) << c.name;
            EXPECT_EQ(d.description.toStdString(), c.description) << c.name << ", chunk " << chunk;
        }
    }
}

// Decoding without error is not enough: the bytes must also be those that encoding the text would
// give. "x+AGE-y" reads as "xay", which is written back as plain "xay", so the file would change.
// "1+IKw 2" lacks the '-' that a save puts after the run.
TEST(Loss, BytesASaveWouldChangeAreReportedThoughTheyDecodeWithoutError)
{
    struct Case {
        const char* name;
        Encoding encoding;
        const char* charset;
        QByteArray file;
        bool lossy;
    };
    const Case cases[] = {
        {"Shift_JIS: NEC row 13 duplicate of a JIS symbol", Encoding::Ansi, "Shift_JIS", "a\x87\x90z", true},
        {"Shift_JIS: plain kana", Encoding::Ansi, "Shift_JIS", "a\x82\xA0\r\nb\x83\x41", false},
        {"Shift_JIS: LF breaks are the save's business, not a loss", Encoding::Ansi, "Shift_JIS",
         "\x82\xA0\n\x82\xA0\n", false},
        {"GBK: valid text", Encoding::Ansi, "GBK", "\xC4\xE3\xBA\xC3\r\n", false},
        {"UTF-7: a letter spelt in base64", Encoding::Utf7, "", "x+AGE-y", true},
        {"UTF-7: an open run closed by a space", Encoding::Utf7, "", "1+IKw 2", true},
        {"UTF-7: the form a save writes", Encoding::Utf7, "", "1+IKw-\r\na+-b", false},
    };
    for (const Case& c : cases) {
        for (qsizetype chunk = 0; chunk <= c.file.size(); ++chunk) {
            const Decoded d = decodeAll(c.encoding, c.charset, c.file, chunk, chunk % 2 == 1);
            EXPECT_EQ(d.lossy, c.lossy) << c.name << ", chunk " << chunk;
            // Rows without loss have no message to compare.
            if (!c.lossy) continue;
            // An Ansi file is named by its charset, while the UTF-7 rows have an empty charset and
            // are named by the encoding.
            EXPECT_EQ(d.description.toStdString(), std::string("Some characters would be written back in ") +
                                                       (c.encoding == Encoding::Utf7 ? "UTF-7" : c.charset) +
                                                       " as other bytes.")
                << c.name;
        }
    }
}

// The unit for 'a' is cut between the calls: 61 ends the first and 00 begins the second. The
// decoder must keep the half unit, and the loss it has already counted, until the end.
TEST(Loss, OneDecoderCountsAllItsLosses)
{
    TextDecoder d(Encoding::Utf16LE, "");
    std::string out;
    d.decode(QByteArrayView("\x00\xDC"
                            "a",
                            3),
             false, out);
    d.decode(QByteArrayView("\0\x00\xDC"
                            "b",
                            4),
             true, out);
    // DC00, 'a', DC00 and a lone 62 give three replacements. Only the two surrogates count as
    // sequences, the odd byte being reported by itself.
    EXPECT_EQ(out, "\uFFFDa\uFFFD\uFFFD");
    EXPECT_EQ(d.lossDescription().toStdString(),
              "The last byte of the file is a lone byte of UTF-16. "
              "2 byte sequences are not valid UTF-16 little endian.");
}

namespace {

struct Substitution {
    const char* name;
    Encoding encoding;
    const char* charset;
    // The editor's text, which may hold bytes that are not valid UTF-8.
    std::string text;
    QByteArray file;
    qint64 substitutions;
};

// In the first row the euro sign has a place in windows-1252, byte 80, while U+1F600 and U+0100
// have none, which makes 2. The count is of characters, not bytes: the four bytes of U+1F600 give
// one '?', and a truncated E2 82 gives one replacement. UTF-8 targets copy even invalid bytes, so
// they count 0.
const Substitution kSubstitutions[] = {
    {"windows-1252: what it lacks becomes ?", Encoding::Ansi, "windows-1252", "a\U0001F600b\u20AC\u0100Z\r\n",
     QByteArray("a?b\x80?Z\r\n"), 2},
    {"windows-1252: invalid UTF-8 counts once", Encoding::Ansi, "windows-1252",
     "a\xFF"
     "b",
     QByteArray("a?b"), 1},
    {"ASCII: non-ASCII becomes ?", Encoding::Ascii, "", "\u00E9t\u00E9", QByteArray("?t?"), 2},
    {"ASCII: invalid UTF-8 counts once", Encoding::Ascii, "", "\xC3", QByteArray("?"), 1},
    {"UTF-16 LE: invalid UTF-8 becomes U+FFFD", Encoding::Utf16LE, "",
     "a\xFF"
     "b",
     QByteArray("a\0\xFD\xFF"
                "b\0",
                6),
     1},
    {"UTF-16 BE: truncated sequence at the end", Encoding::Utf16BE, "", "a\xE2\x82",
     QByteArray("\0a\xFF\xFD", 4), 1},
    {"UTF-8: invalid UTF-8 is kept, no substitution", Encoding::Utf8, "", "a\xFF\xE2\x82",
     QByteArray("a\xFF\xE2\x82"), 0},
    {"UTF-8 Ansi: invalid UTF-8 is kept", Encoding::Ansi, "UTF-8", "a\xFF", QByteArray("a\xFF"), 0},
};

}  // namespace

TEST(Loss, UnrepresentableCharactersAreSubstitutedAndCounted)
{
    for (const Substitution& c : kSubstitutions) {
        // Size 1 feeds U+1F600 in four calls, which must still produce a single '?' and a count of
        // 1.
        for (std::size_t chunk = 0; chunk <= c.text.size(); ++chunk) {
            const Encoded e = encodeAll(c.encoding, c.charset, c.text, chunk);
            EXPECT_BYTES_EQ(c.file, e.bytes) << c.name << ", chunk " << chunk;
            EXPECT_EQ(e.substitutions, c.substitutions) << c.name << ", chunk " << chunk;
        }
        // The count made in advance from the whole text must match what the encoder reports
        // afterwards.
        EXPECT_EQ(countUnrepresentable(c.text, c.encoding, c.charset), c.substitutions) << c.name;
    }
}

TEST(Loss, CountUnrepresentable)
{
    const std::string ascii(3 << 20, 'x');  // spans several internal pieces
    // The two characters come after 3145728 plain ones, so they are missed if only the first piece
    // is looked at. ASCII lacks both, windows-1252 lacks only U+0100, and the Unicode encodings
    // lack neither.
    const std::string tail = ascii + "\u20AC\u0100";
    EXPECT_EQ(countUnrepresentable(ascii, Encoding::Ascii, ""), 0);
    EXPECT_EQ(countUnrepresentable(tail, Encoding::Ascii, ""), 2);
    EXPECT_EQ(countUnrepresentable(tail, Encoding::Ansi, "windows-1252"), 1);
    EXPECT_EQ(countUnrepresentable(tail, Encoding::Ansi, "UTF-8"), 0);
    EXPECT_EQ(countUnrepresentable(tail, Encoding::Utf16BE, ""), 0);
    EXPECT_EQ(countUnrepresentable(tail, Encoding::Utf7, ""), 0);
    EXPECT_EQ(countUnrepresentable("", Encoding::Ascii, ""), 0);
}
