/*
 * Checks that decoding a file and encoding the text again gives the same bytes, for files whose
 * breaks are CR LF or that have none. Each table row holds both forms, so each direction is
 * compared with a known result and not merely with the other. Helpers build inputs that contain
 * each byte value an encoding has to keep. A last test repeats the check on long text.
 */
#include <gtest/gtest.h>

#include "CodecTestUtil.h"
#include "support/TestUtil.h"

using namespace document::codec;
using namespace codectest;

namespace {

// A file whose breaks are already CR LF comes back byte for byte.
struct RoundTrip {
    const char* name;
    Encoding encoding;
    // A UTF-8 row passes windows-1252 here and still expects its bytes unchanged, so the name must
    // not affect that encoding.
    const char* charset;
    QByteArray file;
    std::string text;  // as the editor holds it
};

// Takes the length explicitly, because the UTF-16 literals contain NULs at which a plain
// conversion would stop.
QByteArray raw(const char* s, qsizetype n)
{
    return QByteArray(s, n);
}

// All 256 bytes but CR and LF, then CR LF.
QByteArray allBytes()
{
    // CR and LF are left out of the loop because a lone one would turn into CR LF and the file
    // could not come back unchanged. The result is 254 bytes and one break.
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        if (i != '\r' && i != '\n') b.append(static_cast<char>(i));
    return b + "\r\n";
}

QByteArray asciiBytes()
{
    // Stops at 7F, since a higher byte is invalid in ASCII and would become U+FFFD.
    QByteArray b;
    for (int i = 0; i < 128; ++i)
        if (i != '\r' && i != '\n') b.append(static_cast<char>(i));
    return b + "\r\n";
}

// windows-1252 as the editor holds it: 80..9F per the code page, the five holes as
// U+0081, U+008D, U+008F, U+0090, U+009D, A0..FF as Latin-1.
std::string allBytesAs1252()
{
    static const char16_t k80[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                     0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::u16string u;
    for (int i = 0; i < 256; ++i) {
        if (i == '\r' || i == '\n') continue;
        // Byte 85 takes k80[5], which is U+2026. Bytes below 80 and from A0 up are their own code
        // points.
        u.push_back(i >= 0x80 && i < 0xA0 ? k80[i - 0x80] : static_cast<char16_t>(i));
    }
    u += u"\r\n";
    return QString::fromUtf16(u.data(), static_cast<qsizetype>(u.size())).toStdString();
}

// In the encodings that pass bytes through, the editor holds the file's bytes themselves, even
// where they are no valid UTF-8.
std::string allBytesText()
{
    return str(allBytes());
}

const char kInvalidUtf8Bytes[] = "ok\xC3(\xFF\xED\xA0\x80\xC0\xAF\xF4\x90\x80\x80|\xE2\x82\r\n\0nul\r\n\xE2";
// The explicit size keeps the NUL in the middle and drops only the terminator. The text ends in
// E2, the start of a longer sequence, so the final call must still write out a byte that was
// waiting for more.
const std::string kInvalidUtf8(kInvalidUtf8Bytes, sizeof kInvalidUtf8Bytes - 1);

// Must stay below kInvalidUtf8: both are initialised at run time in the order they are written,
// and these rows copy it. The explicit lengths of 13 count UTF-8 bytes: 1 + 2 + 3 + 4 for the
// characters up to U+1F600, 1 for NUL and 2 for the break.
const RoundTrip kRoundTrips[] = {
    {"windows-1252: every byte, holes included", Encoding::Ansi, "windows-1252", allBytes(),
     allBytesAs1252()},
    {"windows-1252: a UTF-8 mark is three characters", Encoding::Ansi, "windows-1252",
     QByteArray("\xEF\xBB\xBFx\r\n"), "\u00EF\u00BB\u00BFx\r\n"},
    {"windows-1252: UTF-8 bytes show as several characters", Encoding::Ansi, "windows-1252",
     QByteArray("caf\xC3\xA9\r\n"), "caf\u00C3\u00A9\r\n"},
    {"UTF-8 Ansi: every byte passes through", Encoding::Ansi, "UTF-8", allBytes(), allBytesText()},
    {"UTF-8 Ansi: a UTF-8 mark stays three bytes", Encoding::Ansi, "UTF-8", QByteArray("\xEF\xBB\xBFx\r\n"),
     "\xEF\xBB\xBFx\r\n"},
    {"UTF-8 Ansi: invalid UTF-8 and NUL pass through", Encoding::Ansi, "UTF-8", bytes(kInvalidUtf8),
     kInvalidUtf8},
    {"a charset ICU does not know keeps every byte", Encoding::Ansi, "no-such-charset", bytes(kInvalidUtf8),
     kInvalidUtf8},
    {"UTF-8: every byte passes through", Encoding::Utf8, "", allBytes(), allBytesText()},
    {"UTF-8: invalid UTF-8 and NUL pass through", Encoding::Utf8, "windows-1252", bytes(kInvalidUtf8),
     kInvalidUtf8},
    {"UTF-8: multi-byte characters", Encoding::Utf8, "",
     QByteArray("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\r\n"), "\u00E9\u20AC\U0001F600\r\n"},
    {"ASCII: all 7-bit bytes", Encoding::Ascii, "", asciiBytes(), str(asciiBytes())},
    {"UTF-16 LE: BMP, surrogate pair and NUL", Encoding::Utf16LE, "",
     raw("a\0\xE9\0\xAC\x20\x3D\xD8\x00\xDE\0\0\r\0\n\0", 16),
     std::string("a\u00E9\u20AC\U0001F600\0\r\n", 13)},
    {"UTF-16 BE: BMP, surrogate pair and NUL", Encoding::Utf16BE, "",
     raw("\0a\0\xE9\x20\xAC\xD8\x3D\xDE\x00\0\0\0\r\0\n", 16),
     std::string("a\u00E9\u20AC\U0001F600\0\r\n", 13)},
    {"UTF-16 BE: ab with its break", Encoding::Utf16BE, "", raw("\0a\0b\0\r\0\n", 8), "ab\r\n"},
    {"UTF-16 LE: a mark inside the text is a character", Encoding::Utf16LE, "", raw("\xFF\xFEx\0", 4),
     "\uFEFFx"},
    {"UTF-7: the last base64 run is closed", Encoding::Utf7, "", QByteArray("1+IKw-"), "1\u20AC"},
    {"UTF-7: runs end before breaks, NUL is base64", Encoding::Utf7, "",
     QByteArray("a+AOk-b\r\n+2D3eAA-\r\n+AAA-"), std::string("a\u00E9b\r\n\U0001F600\r\n\0", 13)},
};

}  // namespace

TEST(RoundTrip, DecodeThenEncodeIsByteExactInEveryChunking)
{
    for (const RoundTrip& c : kRoundTrips) {
        for (qsizetype chunk = 0; chunk <= c.file.size(); ++chunk) {
            const Decoded d = decodeAll(c.encoding, c.charset, c.file, chunk);
            EXPECT_BYTES_EQ(bytes(c.text), bytes(d.text)) << c.name << ", chunk " << chunk;
            EXPECT_FALSE(d.lossy) << c.name << ": " << d.description.toStdString();
        }
        // Starts from the table's text, not from the decoded one, so an error in decoding cannot
        // be cancelled by its opposite in encoding. The sizes run over the text's length, which
        // can differ from the file's.
        for (std::size_t chunk = 0; chunk <= c.text.size(); ++chunk) {
            const Encoded e = encodeAll(c.encoding, c.charset, c.text, chunk, chunk % 2 == 1);
            EXPECT_BYTES_EQ(c.file, e.bytes) << c.name << ", chunk " << chunk;
            EXPECT_EQ(e.substitutions, 0) << c.name;
        }
    }
}

// Larger than the converters' internal buffers, so their refills are crossed.
TEST(RoundTrip, TextLongerThanTheInternalBuffers)
{
    std::string text;
    QByteArray cp1252;
    QByteArray utf16le;
    // Each round adds 12 bytes of UTF-8, 9 of windows-1252 and 18 of UTF-16, giving 480000, 360000
    // and 720000 bytes.
    for (int i = 0; i < 40000; ++i) {
        text += "line \u00E9\u20AC\r\n";
        cp1252 += "line \xE9\x80\r\n";
        utf16le += QByteArray("l\0i\0n\0e\0 \0\xE9\0\xAC\x20\r\0\n\0", 18);
    }
    const struct {
        const char* name;
        Encoding encoding;
        const char* charset;
        QByteArray file;
    } cases[] = {
        {"windows-1252", Encoding::Ansi, "windows-1252", cp1252},
        {"UTF-16 LE", Encoding::Utf16LE, "", utf16le},
        {"UTF-8", Encoding::Utf8, "", bytes(text)},
    };
    for (const auto& c : cases) {
        // 1 << 20 is more than any of the inputs, so it is one piece with a size set. 4099 is odd
        // and no multiple of a line's 9, 12 or 18 bytes, so the cuts move through the line and
        // also halve UTF-16 units.
        for (qsizetype chunk : {qsizetype(0), qsizetype(1 << 20), qsizetype(4099)}) {
            EXPECT_BYTES_EQ(bytes(text), bytes(decodeAll(c.encoding, c.charset, c.file, chunk).text))
                << c.name << ", chunk " << chunk;
            EXPECT_BYTES_EQ(c.file, encodeAll(c.encoding, c.charset, text, std::size_t(chunk)).bytes)
                << c.name << ", chunk " << chunk;
        }
    }
}
