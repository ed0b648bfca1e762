/*
 * Tests reading, editing and saving INI files, from the number parsers up to files on disk. Most
 * tests build an IniFile from bytes, read or change it, and compare the result of toBytes with the
 * exact bytes expected, because lines that were not written to must survive. Names are matched
 * without regard to case, and the first block of a section and the first of equal keys win. The
 * disk test adds load and save, including paths that must be refused.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <functional>

#include "platform/ini/IniFile.h"
#include "support/TestUtil.h"

using platform::IniFile;
using namespace Qt::StringLiterals;

namespace {

// As std::string the text is compared by content with the C strings in the tables and prints
// readably when a check fails.
std::string s(const QString& q)
{
    return q.toStdString();
}

TEST(ParseProfileInteger, Table)
{
    struct Case {
        const char* name;
        const char16_t* in;
        std::optional<qint32> out;
    };
    // Decimal numbers must fit a signed 32-bit integer, while hex may use all 32 bits and is then
    // taken as signed: 0xFF000005 is 4278190085, less 4294967296 gives -16777211. That is why
    // 2147483648 fails as decimal but $FFFFFFFF is -1. The smallest int is written as a
    // subtraction because 2147483648 does not fit an int literal.
    const Case cases[] = {
        {"plain decimal", u"42", 42},
        {"leading zeros are decimal, not octal", u"0012", 12},
        {"minus sign", u"-12", -12},
        {"plus sign", u"+7", 7},
        {"largest int", u"2147483647", 2147483647},
        {"decimal above int range is invalid", u"2147483648", std::nullopt},
        {"smallest int", u"-2147483648", qint32(-2147483647 - 1)},
        {"decimal below int range is invalid", u"-2147483649", std::nullopt},
        {"dollar hex", u"$FF", 255},
        {"0x hex, lower case digits", u"0xff", 255},
        {"0X hex", u"0XFF", 255},
        {"system colour wraps to negative", u"0xFF000005", -16777211},
        {"all ones is -1", u"$FFFFFFFF", -1},
        {"no colour", u"0x1FFFFFFF", 536870911},
        {"hex above 32 bits is invalid", u"$100000000", std::nullopt},
        {"sign before hex prefix", u"-$10", -16},
        {"0x alone is too short", u"0x", std::nullopt},
        {"dollar alone", u"$", std::nullopt},
        {"sign alone", u"-", std::nullopt},
        {"empty", u"", std::nullopt},
        {"trailing junk", u"12a", std::nullopt},
        {"hex digit without prefix", u"FF", std::nullopt},
        {"a word", u"red", std::nullopt},
        {"a float", u"1.5", std::nullopt},
        {"inner space", u"1 2", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::parseProfileInteger(QStringView(c.in)), c.out) << c.name;
}

TEST(ParseProfileFloat, LocaleAndCNotation)
{
    struct Case {
        const char* name;
        const char16_t* in;
        const char16_t* point;
        std::optional<double> out;
    };
    // The second string is the locale's decimal separator. A point is accepted whatever the
    // locale, so a file written under one locale can be read under another; a comma counts only
    // where it is the separator. Text that C would parse as nan or inf is refused.
    const Case cases[] = {
        {"C notation under a point locale", u"10.5", u".", 10.5},
        {"comma under a point locale is invalid", u"10,5", u".", std::nullopt},
        {"comma under a comma locale", u"10,5", u",", 10.5},
        {"C notation also accepted under a comma locale", u"10.5", u",", 10.5},
        {"group separator never accepted", u"1,000.5", u",", std::nullopt},
        {"exponent", u"1E3", u".", 1000.0},
        {"negative", u"-0.25", u".", -0.25},
        {"empty", u"", u".", std::nullopt},
        {"a word", u"ten", u".", std::nullopt},
        {"not a number", u"nan", u".", std::nullopt},
        {"infinity", u"inf", u".", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::parseProfileFloat(QStringView(c.in), QStringView(c.point)), c.out) << c.name;

    EXPECT_EQ(s(platform::formatProfileFloat(10.0, u",")), "10");
    EXPECT_EQ(s(platform::formatProfileFloat(12.75, u",")), "12,75");
    EXPECT_EQ(s(platform::formatProfileFloat(0.1, u".")), "0.1");  // 15 digits hide binary noise
    // Under a comma locale the text has a comma, and parsing with the same separator must give
    // back the very same double.
    EXPECT_EQ(platform::parseProfileFloat(platform::formatProfileFloat(1234567.125, u","), u","),
              1234567.125);
}

// Every reading rule in one file: mixed line ends, duplicates, quotes, comments.
const QByteArray kReadFixture =
    "orphan=before any section\r\n"
    "[Main] text after the bracket\r\n"
    "  Name = Value  \r\n"
    "name=second of the same key\r\n"
    "quoted=\"  spaced \"\r\n"
    "single='x'\r\n"
    "mixed=\"x'\r\n"
    "lone=\"\r\n"
    "eq=a=b\r\n"
    ";comment=not a key\r\n"
    "no equals here\n"
    "empty=\r\n"
    "tabbed\t=\tv\t\r"
    "[ Other ]\r"
    "k=after CR line ends\n"
    "[main]\n"
    "later=in the second block\n"
    "[\xC3\x9Cn\xC3\xAF"
    "code]\n"
    "Schl\xC3\xBCssel=u\n"
    "[numbers]\n"
    "hex=0xFF000005\n"
    "dec=-16777211\n"
    "word=red\n"
    "two=2\n"
    "zero=0\n"
    "yes=yes\n"
    "blank=\n"
    "float=10.5\n"
    "comma=10,5\n";

TEST(IniFileRead, StringTable)
{
    const IniFile ini = IniFile::fromBytes(kReadFixture);
    struct Case {
        const char* name;
        QString section, key;
        const char* out;
    };
    // The fallback "<def>" tells a key that was not found from one that is empty: "empty=" yields
    // an empty string, while a comment line, a key before any section and a key in the second
    // [main] block yield the fallback. The mixed quotes and the lone quote come back unchanged
    // because quotes are removed only as a matching pair.
    const Case cases[] = {
        {"trimmed key and value", u"Main"_s, u"Name"_s, "Value"},
        {"names ignore case; the first of two keys wins", u"MAIN"_s, u"NAME"_s, "Value"},
        {"one pair of quotes goes, spaces inside stay", u"main"_s, u"quoted"_s, "  spaced "},
        {"single quotes too", u"main"_s, u"single"_s, "x"},
        {"different quotes stay", u"main"_s, u"mixed"_s, "\"x'"},
        {"a lone quote stays", u"main"_s, u"lone"_s, "\""},
        {"only the first = splits", u"main"_s, u"eq"_s, "a=b"},
        {"comment line is no key", u"main"_s, u";comment"_s, "<def>"},
        {"empty value is empty, not the default", u"main"_s, u"empty"_s, ""},
        {"tabs trimmed around key and value", u"main"_s, u"tabbed"_s, "v"},
        {"header trimmed inside brackets, CR line ends", u"other"_s, u"k"_s, "after CR line ends"},
        {"a repeated section is not looked at", u"main"_s, u"later"_s, "<def>"},
        {"keys before any section are ignored", u""_s, u"orphan"_s, "<def>"},
        {"unicode names fold", u"\u00DCN\u00CFCODE"_s, u"SCHL\u00DCSSEL"_s, "u"},
        {"missing section", u"nowhere"_s, u"k"_s, "<def>"},
        {"missing key", u"main"_s, u"absent"_s, "<def>"},
    };
    for (const Case& c : cases) EXPECT_EQ(s(ini.readString(c.section, c.key, u"<def>"_s)), c.out) << c.name;
}

TEST(IniFileRead, TypedValues)
{
    const IniFile ini = IniFile::fromBytes(kReadFixture);
    const QString n = u"numbers"_s;
    // The hex and the decimal spelling are the same 32-bit colour and must read as the same
    // number.
    EXPECT_EQ(ini.readInteger(n, u"hex"_s, 0), -16777211);
    EXPECT_EQ(ini.readInteger(n, u"dec"_s, 0), -16777211);
    EXPECT_EQ(ini.readInteger(n, u"word"_s, 77), 77) << "a word keeps the default";
    EXPECT_EQ(ini.readInteger(n, u"missing"_s, 77), 77);
    EXPECT_TRUE(ini.readBool(n, u"two"_s, false)) << "any non-zero number is true";
    EXPECT_FALSE(ini.readBool(n, u"zero"_s, true));
    // Asked with both defaults, since a single call could not tell a parsed yes from a returned
    // default.
    EXPECT_TRUE(ini.readBool(n, u"yes"_s, true)) << "not a number: the default";
    EXPECT_FALSE(ini.readBool(n, u"yes"_s, false));
    EXPECT_TRUE(ini.readBool(n, u"blank"_s, true));
    EXPECT_EQ(ini.readFloat(n, u"float"_s, 1.0), 10.5);
    EXPECT_EQ(ini.readFloat(n, u"comma"_s, 10.0), 10.0) << "tests run under C.UTF-8, a point locale";
    EXPECT_EQ(ini.readFloat(n, u"blank"_s, 3.0), 3.0);
}

TEST(IniFileRead, LongValuesAreCutTo2047Characters)
{
    // Both values are longer than the limit, so a result of exactly 2047 shows where the cut
    // falls.
    const QByteArray plain(3000, 'p');
    const QByteArray quoted = '"' + QByteArray(3000, 'q') + '"';
    // A surrogate pair straddling the limit is dropped whole.
    const QByteArray straddling = QByteArray(2046, 's') + "\xF0\x9F\x98\x80" + "tail";
    const IniFile ini = IniFile::fromBytes("[s]\nplain=" + plain + "\nquoted=" + quoted +
                                           "\nstraddling=" + straddling + "\n");
    EXPECT_EQ(ini.readString(u"s"_s, u"plain"_s, {}), QString(2047, u'p'));
    // If the cut came before the quotes were removed, the opening quote would use up one place and
    // only 2046 letters would be left.
    EXPECT_EQ(ini.readString(u"s"_s, u"quoted"_s, {}), QString(2047, u'q')) << "quotes go first";
    // The emoji takes units 2047 and 2048. A cut at 2047 would leave half a pair, so the value
    // ends at 2046.
    EXPECT_EQ(ini.readString(u"s"_s, u"straddling"_s, {}), QString(2046, u's'));
    // The 35 bytes are what surrounds the values: 4 for "[s]", 7 for plain, 8 for quoted and 12
    // for straddling, each with its LF, make 31, and the four line ends written as CR LF add 4.
    EXPECT_EQ(ini.toBytes().size(), qsizetype(35 + plain.size() + quoted.size() + straddling.size()))
        << "the file keeps the whole value";
}

TEST(IniFileRead, SectionsKeysAndExistence)
{
    const IniFile ini = IniFile::fromBytes(
        "[A]\nx=1\nX=2\n;c=3\ny=\n[empty]\n; only a comment\n"
        "[a]\nz=4\n[B]\nq=1\n");
    // The section list keeps the first spelling, so [a] adds nothing after [A]. It does include
    // [empty], although sectionExists below denies it for having no keys.
    EXPECT_EQ(ini.sections(), (QStringList{u"A"_s, u"empty"_s, u"B"_s}));
    EXPECT_EQ(ini.keys(u"a"_s), (QStringList{u"x"_s, u"y"_s})) << "first block, no repeats";
    EXPECT_TRUE(ini.sectionExists(u"a"_s));
    EXPECT_FALSE(ini.sectionExists(u"empty"_s)) << "a section without keys does not exist";
    EXPECT_FALSE(ini.sectionExists(u"nowhere"_s));
    EXPECT_TRUE(ini.valueExists(u"A"_s, u"y"_s)) << "an empty value still exists";
    EXPECT_FALSE(ini.valueExists(u"A"_s, u"z"_s)) << "the second block is not searched";
}

TEST(IniFileWrite, Table)
{
    using Op = std::function<void(IniFile&)>;
    struct Case {
        const char* name;
        QByteArray in;
        Op op;
        QByteArray out;
    };
    // Expected output has CR LF throughout, whatever the input used. A replaced line is written
    // anew as Key=9, without its indent or the spaces around the equals sign, but with the file's
    // own spelling of the key. A new key goes after the last key or comment of its section, and a
    // new section goes to the end, set off by one blank line unless the file is empty or already
    // ends with one.
    const Case cases[] = {
        {"replacing keeps the line's place and the file's spelling of the key",
         "[S]\r\n;c\r\n  Key = 1\r\nother=2\r\n", [](IniFile& i) { i.writeString(u"s"_s, u"KEY"_s, u"9"_s); },
         "[S]\r\n;c\r\nKey=9\r\nother=2\r\n"},
        {"a new key follows the last key, before blank lines", "[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n",
         [](IniFile& i) { i.writeString(u"A"_s, u"z"_s, u"3"_s); },
         "[a]\r\nx=1\r\nz=3\r\n\r\n[b]\r\ny=2\r\n"},
        {"a new key in a section of comments follows them", "[a]\r\n;note\r\n\r\n[b]\r\n",
         [](IniFile& i) { i.writeString(u"a"_s, u"k"_s, u"v"_s); }, "[a]\r\n;note\r\nk=v\r\n\r\n[b]\r\n"},
        {"a new section in an empty file has no blank line before it", "",
         [](IniFile& i) { i.writeString(u"n"_s, u"k"_s, u"v"_s); }, "[n]\r\nk=v\r\n"},
        {"a new section goes last after one blank line; LF becomes CR LF", "[a]\nx=1",
         [](IniFile& i) { i.writeString(u"n"_s, u"k"_s, u"v"_s); }, "[a]\r\nx=1\r\n\r\n[n]\r\nk=v\r\n"},
        {"no second blank line when the file ends with one", "[a]\r\nx=1\r\n\r\n",
         [](IniFile& i) { i.writeString(u"n"_s, u"k"_s, u"v"_s); }, "[a]\r\nx=1\r\n\r\n[n]\r\nk=v\r\n"},
        {"writing into a repeated section changes the first block", "[a]\r\nx=1\r\n[A]\r\nx=2\r\n",
         [](IniFile& i) {
             // One write replaces a key and the other adds one; both must land in the first block
             // although [A] matches too.
             i.writeString(u"a"_s, u"x"_s, u"9"_s);
             i.writeString(u"a"_s, u"y"_s, u"8"_s);
         },
         "[a]\r\nx=9\r\ny=8\r\n[A]\r\nx=2\r\n"},
        {"integers in decimal, colours negative, booleans 1 and 0", "",
         [](IniFile& i) {
             // As a signed number 0xFF000018 is 24 - 16777216, or -16777192, and it is stored in
             // decimal.
             i.writeInteger(u"s"_s, u"color"_s, qint32(0xFF000018));
             i.writeBool(u"s"_s, u"on"_s, true);
             i.writeBool(u"s"_s, u"off"_s, false);
             i.writeFloat(u"s"_s, u"margin"_s, 10.0);
         },
         "[s]\r\ncolor=-16777192\r\non=1\r\noff=0\r\nmargin=10\r\n"},
        {"erasing a section removes every block of it", "[a]\nx=1\n[b]\ny=2\n[A]\nz=3\n",
         [](IniFile& i) { i.eraseSection(u"a"_s); }, "[b]\r\ny=2\r\n"},
        {"deleting a key removes the first match only", "[a]\nk=1\nK=2\n",
         [](IniFile& i) {
             i.deleteKey(u"A"_s, u"k"_s);
             EXPECT_EQ(s(i.readString(u"a"_s, u"k"_s, {})), "2") << "the next one shows";
         },
         "[a]\r\nK=2\r\n"},
        {"erasing then writing a section puts it at the end",
         "[h]\r\ncount=2\r\n0=a\r\n1=b\r\n\r\n[z]\r\nq=1\r\n",
         [](IniFile& i) {
             // Erasing first is how a shorter list gets rid of old entries: without it the key 1=b
             // would stay behind. The blank line after the block goes with it, so [z] becomes the
             // first line, and the section made anew is appended after it.
             i.eraseSection(u"h"_s);
             i.writeInteger(u"h"_s, u"count"_s, 1);
             i.writeString(u"h"_s, u"0"_s, u"c"_s);
         },
         "[z]\r\nq=1\r\n\r\n[h]\r\ncount=1\r\n0=c\r\n"},
    };
    for (const Case& c : cases) {
        IniFile ini = IniFile::fromBytes(c.in);
        c.op(ini);
        EXPECT_BYTES_EQ(c.out, ini.toBytes()) << c.name;
    }
    // No path is given, so the object works in memory alone.
    IniFile fresh;
    fresh.writeString(u"n"_s, u"k"_s, u"v"_s);
    EXPECT_BYTES_EQ("[n]\r\nk=v\r\n", fresh.toBytes()) << "a default-made file takes writes";
}

TEST(IniFileWrite, RoundTripKeepsUnknownLinesAndComments)
{
    // Gathers lines a parser might be tempted to drop or tidy: a key before any section, a line
    // without equals, spaces around a value, text after a header and a line with an empty key.
    const QByteArray in =
        "; settings\r\nstray=before sections\r\n[general]\r\n  odd line without equals\r\n"
        "recent = 10 \r\n;recent=5\r\n\r\n[x]junk\r\n=no key\r\n";
    IniFile ini = IniFile::fromBytes(in);
    EXPECT_BYTES_EQ(in, ini.toBytes()) << "untouched file comes back byte for byte";
    ini.writeInteger(u"general"_s, u"recent"_s, 12);
    QByteArray expected = in;
    // The pattern includes the trailing space, because the rewritten line loses it together with
    // those around the equals sign. The commented ";recent=5" must stay as it is.
    expected.replace("recent = 10 ", "recent=12");
    EXPECT_BYTES_EQ(expected, ini.toBytes()) << "only the written line changes";
}

TEST(IniFileEncoding, Utf16LeLatin1AndBom)
{
    // Without the WriteBom flag the encoder writes no byte-order mark, so the tests put FF FE in
    // front by hand.
    QStringEncoder toUtf16(QStringEncoder::Utf16LE);
    const QString text = u"[Sec]\r\nkey=\u00E4\u20AC\U0001F600\r\n"_s;
    IniFile wide = IniFile::fromBytes("\xFF\xFE" + QByteArray(toUtf16(text)));
    EXPECT_EQ(wide.readString(u"sec"_s, u"KEY"_s, {}), u"\u00E4\u20AC\U0001F600"_s);
    wide.writeString(u"sec"_s, u"b"_s, u"\u00FC"_s);
    EXPECT_BYTES_EQ("\xFF\xFE" + QByteArray(toUtf16(text + u"b=\u00FC\r\n"_s)), wide.toBytes())
        << "UTF-16 LE stays UTF-16 LE with its BOM";

    const QByteArray bom = "\xEF\xBB\xBF[s]\r\nk=1\r\n";
    const IniFile utf8Bom = IniFile::fromBytes(bom);
    EXPECT_EQ(utf8Bom.readInteger(u"s"_s, u"k"_s, 0), 1) << "the BOM is not part of the first line";
    EXPECT_BYTES_EQ(bom, utf8Bom.toBytes());
}

TEST(IniFileEncoding, LinesOfAFileThatIsNotUtf8KeepTheirBytes)
{
    // Latin-1 in a file means a program wrote its 8-bit charset: each line is read as UTF-8
    // where it is valid UTF-8, else byte by byte, and goes back the way it came.
    struct Case {
        const char* name;
        QByteArray in;
        std::function<void(IniFile&)> change;
        QByteArray out;
    };
    // A new or changed line goes out in Latin-1 only if it can be read back unchanged. The euro
    // sign has no Latin-1 byte, so it becomes E2 82 AC. The two characters U+00C3 U+00A9 do fit,
    // but their bytes C3 A9 would be read as a single é, so they are written in UTF-8 as C3 83 C2
    // A9. A lone E9 at the end is an unfinished UTF-8 sequence and therefore Latin-1.
    const Case cases[] = {
        {"untouched Latin-1 stays Latin-1", "[s]\r\nk=caf\xE9\r\n", [](IniFile&) {}, "[s]\r\nk=caf\xE9\r\n"},
        {"a UTF-8 line beside a Latin-1 one keeps its bytes", "[s]\r\na=\xE9\r\nb=\xC3\xA9\r\n",
         [](IniFile&) {}, "[s]\r\na=\xE9\r\nb=\xC3\xA9\r\n"},
        {"a value written again goes back in Latin-1", "[s]\r\nk=caf\xE9\r\n",
         [](IniFile& i) { i.writeString(u"s"_s, u"k"_s, i.readString(u"s"_s, u"k"_s, {})); },
         "[s]\r\nk=caf\xE9\r\n"},
        {"a character past Latin-1 goes in UTF-8", "[s]\r\nk=\xE9\r\n",
         [](IniFile& i) { i.writeString(u"s"_s, u"n"_s, u"\u20AC"_s); },
         "[s]\r\nk=\xE9\r\nn=\xE2\x82\xAC\r\n"},
        {"Latin-1 that would read as UTF-8 goes in UTF-8", "[s]\r\nk=\xE9\r\n",
         [](IniFile& i) { i.writeString(u"s"_s, u"n"_s, u"\u00C3\u00A9"_s); },
         "[s]\r\nk=\xE9\r\nn=\xC3\x83\xC2\xA9\r\n"},
        {"a sequence cut off at the end is no UTF-8", "[s]\r\nk=\xE9", [](IniFile&) {}, "[s]\r\nk=\xE9\r\n"},
        {"a UTF-8 byte-order mark before bytes that are no UTF-8 stays", "\xEF\xBB\xBF\xFF\xFE[s]\r\nk=1\r\n",
         [](IniFile&) {}, "\xEF\xBB\xBF\xFF\xFE[s]\r\nk=1\r\n"},
        {"a byte-order mark inside a line is kept", "[s]\r\nk=\xE9\r\nm=\xEF\xBB\xBFx\r\n", [](IniFile&) {},
         "[s]\r\nk=\xE9\r\nm=\xEF\xBB\xBFx\r\n"},
    };
    for (const Case& c : cases) {
        IniFile ini = IniFile::fromBytes(c.in);
        c.change(ini);
        const QByteArray out = ini.toBytes();
        EXPECT_BYTES_EQ(c.out, out) << c.name;
        // What was written reads back as the same text.
        const IniFile back = IniFile::fromBytes(out);
        // The keys come from the changed object, so lines added by the case are compared as well
        // as the old ones.
        for (const QString& key : ini.keys(u"s"_s))
            EXPECT_EQ(back.readString(u"s"_s, key, {}), ini.readString(u"s"_s, key, {})) << c.name;
    }
    // The E9 in line a does not turn the whole file into Latin-1: line b still reads as one
    // character, not two.
    EXPECT_EQ(IniFile::fromBytes("[s]\r\na=\xE9\r\nb=\xC3\xA9\r\n").readString(u"s"_s, u"b"_s, {}),
              u"\u00E9"_s)
        << "the UTF-8 line reads as UTF-8";
}

TEST(IniFileDisk, LoadAndSave)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString p = tmp.filePath(u"norvane.ini"_s);

    IniFile ini(p);
    // Shared by all the calls below, so each refusal must put its own message in place of the
    // previous one.
    QString error;
    ASSERT_TRUE(ini.load(&error)) << "a missing file is an empty file";
    EXPECT_TRUE(ini.sections().isEmpty());
    ini.writeString(u"general"_s, u"language"_s, u"de.lng"_s);
    ASSERT_TRUE(ini.save(&error)) << s(error);
    EXPECT_BYTES_EQ("[general]\r\nlanguage=de.lng\r\n", testutil::readFile(p));

    // A second object on the same path shows that the value comes from disk and not from memory.
    IniFile again(p);
    ASSERT_TRUE(again.load(&error)) << s(error);
    EXPECT_EQ(s(again.readString(u"GENERAL"_s, u"Language"_s, {})), "de.lng");
    EXPECT_EQ(again.path(), p);

    IniFile folder(tmp.path());
    EXPECT_FALSE(folder.load(&error));
    EXPECT_EQ(s(error), "Is a directory");
    // A pipe in the settings file's place must not hold up start-up.
    ASSERT_EQ(::mkfifo(QFile::encodeName(tmp.filePath(u"pipe.ini"_s)).constData(), 0600), 0);
    // Opening a pipe for reading normally waits for a writer, and there is none here, so a load
    // that did not look at the file type would hang the test.
    IniFile pipe(tmp.filePath(u"pipe.ini"_s));
    EXPECT_FALSE(pipe.load(&error));
    EXPECT_EQ(s(error), "It is a named pipe, not a regular file.");
    // A sparse file costs no disk: the size alone must refuse it before any reading.
    const QString huge = tmp.filePath(u"huge.ini"_s);
    QFile hugeFile(huge);
    // The size is 2 to the power of 33 bytes, or 8 GiB, set by resize without writing any data.
    ASSERT_TRUE(hugeFile.open(QIODevice::WriteOnly) && hugeFile.resize(qint64(1) << 33));
    hugeFile.close();
    IniFile tooBig(huge);
    EXPECT_FALSE(tooBig.load(&error));
    EXPECT_EQ(s(error), "File too large");
    // The parent folder does not exist; save must report that and not create it.
    IniFile nowhere(tmp.filePath(u"missing/norvane.ini"_s));
    nowhere.writeBool(u"a"_s, u"b"_s, true);
    EXPECT_FALSE(nowhere.save(&error));
    EXPECT_EQ(s(error), "No such file or directory");
}

}  // namespace
