// The settings file: every key's default, hostile values, the file a fresh save writes, round
// trips that keep the user's own keys, the histories, the recent list and where the file lives.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <functional>

#include "platform/ini/IniFile.h"
#include "settings/SettingsFields.h"
#include "settings/SettingsFile.h"
#include "support/TestUtil.h"

using platform::IniFile;
using settings::Settings;
using namespace Qt::StringLiterals;

namespace {

// The work area used unless a test brings its own. Many expected positions depend on it, so
// changing it means changing those numbers and the reference file of the fresh save.
const QRect kArea(0, 0, 1920, 1080);

// Parses the bytes in memory and reads them into a new record, so whatever the bytes do not set
// shows up as its default.
Settings read(const QByteArray& bytes, QRect area = kArea)
{
    Settings s;
    settings::readSettings(IniFile::fromBytes(bytes), s, area);
    return s;
}

// This helper and the two after it turn values of different types into text, so that one table can
// hold the expected result for any field.
QString b(bool v)
{
    return v ? u"1"_s : u"0"_s;
}
QString n(qint64 v)
{
    return QString::number(v);
}
// Fifteen significant digits without trailing zeros: 12.5 gives 12.5 and 10.0 gives 10.
QString f(double v)
{
    return QString::number(v, 'g', 15);
}

using settings::Field;
using settings::Kind;
using settings::Value;

// Names a field as section/key, both for failure messages and as the identity used to find
// duplicates.
QString where(const Field& field)
{
    return QString::fromLatin1(field.section) + u'/' + QString::fromLatin1(field.key);
}

// The value a field has on kArea without a file: its default, the window centred.
Value expectedDefault(const Field& field)
{
    // The default window is 600 by 450, so on kArea the left is (1920 - 600) / 2 = 660 and the top
    // (1080 - 450) / 2 = 315.
    if (field.placement == Field::Placement::Left) return qint32(660);
    if (field.placement == Field::Placement::Top) return qint32(315);
    return field.defaultValue();
}

TEST(SettingsFields, MatchTheReferenceTable)
{
    // Every key's kind, default, accepted range, read-only mark and dialog control.
    const QString path = QStringLiteral(NORVANE_TEST_DATA "/data/fields.txt");
    const QByteArray expected = testutil::readFile(path);
    const QByteArray actual = settings::describeFields().toUtf8();
    // On a mismatch the current table is written next to the reference with .new added to its
    // name, so the two can be compared and the reference replaced if the change is wanted.
    if (expected != actual) testutil::writeFile(path + u".new"_s, actual);
    EXPECT_BYTES_EQ(expected, actual);
}

// Guards the field table itself. A repeated key or control would leave two fields fighting over
// one value, and the lookup could reach just one of them.
TEST(SettingsFields, EachKeyOnceAndEveryDialogControlOnce)
{
    QSet<QString> keys, controls;
    for (const Field& field : settings::settingsFields()) {
        EXPECT_FALSE(keys.contains(where(field).toLower())) << where(field).toStdString();
        // Lower case, because section and key names are matched without regard to case in the
        // file.
        keys.insert(where(field).toLower());
        if (field.control) {
            EXPECT_FALSE(controls.contains(QString::fromLatin1(field.control))) << field.control;
            controls.insert(QString::fromLatin1(field.control));
        }
        // Compares addresses, not contents: findField must return the entry inside the table
        // itself, and a section in upper case must find it too.
        EXPECT_EQ(
            settings::findField(QString::fromLatin1(field.section).toUpper(), QString::fromLatin1(field.key)),
            &field);
    }
    // The count of fields tied to a dialog control. It has to be raised when a control is added.
    EXPECT_EQ(controls.size(), 19 + 9 + 4);
}

TEST(SettingsDefaults, EveryKeyWithoutAFileAndWithAnEmptyValue)
{
    const Settings none = read("");
    // A bare record knows nothing of the screen, so its window position is set by hand to the
    // centred one before the comparison.
    Settings record;
    record.wndpos.left = 660;
    record.wndpos.top = 315;
    EXPECT_TRUE(none == record) << "a new record holds the defaults, the window aside";
    for (const Field& field : settings::settingsFields()) {
        EXPECT_EQ(field.get(none), expectedDefault(field)) << where(field).toStdString() << " without a file";
        // An empty value does not parse, except for text, where it is the value.
        const Settings empty = read("[" + QByteArray(field.section) + "]\r\n" + field.key + "=\r\n");
        // A number, colour or boolean that is empty cannot be parsed and gives the default. For
        // text, empty is a valid value and must not be replaced by the default.
        EXPECT_EQ(field.get(empty), field.kind == Kind::Text ? Value(QString()) : expectedDefault(field))
            << where(field).toStdString() << " empty";
    }
}

// A value of the field's kind, inside its range and different from its default.
Value otherValue(const Field& field, int i)
{
    // The result depends on nothing but the field and i. The test relies on this when it writes a
    // value and later works it out a second time to compare.
    const Value d = field.defaultValue();
    switch (field.kind) {
        case Kind::Boolean:
            return !std::get<bool>(d);
        case Kind::Text:
            return u"v"_s + QString::number(i);
        case Kind::Real:
            return std::get<double>(d) + 1.5;
        case Kind::Colour:
            return settings::rgb(i, 2, 3);
        case Kind::Style:
            // Flipping one bit gives a different style whether or not the default has it set.
            return qint32(std::get<qint32>(d) ^ settings::fsItalic);
        default: {
            // Goes one up, or one down where the default already sits at the top of the range, so
            // the value stays acceptable.
            const qint32 v = std::get<qint32>(d);
            return qint32(v < field.high ? v + 1 : v - 1);
        }
    }
}

// Writes a value the way a file holds it, booleans as 1 or 0. The last line throws if the variant
// holds some further type, so a new kind needs a branch of its own here.
QString textOf(const Value& v)
{
    if (const auto* t = std::get_if<QString>(&v)) return *t;
    if (const auto* b = std::get_if<bool>(&v)) return *b ? u"1"_s : u"0"_s;
    if (const auto* r = std::get_if<double>(&v)) return f(*r);
    return n(std::get<qint32>(v));
}

TEST(SettingsDefaults, EveryKeyIsReadFromItsOwnSection)
{
    // Every key gets a value of its own; each must land in its own field.
    QByteArray file;
    QByteArray section;
    int i = 0;
    for (const Field& field : settings::settingsFields()) {
        // A header is written whenever the section changes. This needs the fields of a section to
        // stand together in the table, because a second block with the same name would not be
        // read.
        if (section != field.section) {
            section = field.section;
            file += "[" + section + "]\r\n";
        }
        file += QByteArray(field.key) + "=" + textOf(otherValue(field, ++i)).toUtf8() + "\r\n";
    }
    const Settings s = read(file);
    // The count starts over so that each field meets the same i, and so the same value, as when
    // the file was written.
    i = 0;
    for (const Field& field : settings::settingsFields())
        EXPECT_EQ(field.get(s), otherValue(field, ++i)) << where(field).toStdString();
}

// Half pixels go to the nearest even number. An area of 601 leaves 1 pixel, and 0.5 becomes 0; an
// area of 603 leaves 3, and 1.5 becomes 2.
TEST(SettingsDefaults, WindowCentredOnTheWorkAreaHalvesToEven)
{
    struct Case {
        const char* name;
        QRect area;
        QByteArray file;
        int left, top;
    };
    // The area's own origin is added after halving: 30 + (850 - 450) / 2 = 230. A stored size is
    // used in place of the default, so a width of 800 in 1000 gives 100. A larger window than the
    // area goes negative: (500 - 600) / 2 = -50.
    const Case cases[] = {
        {"even margins", QRect(0, 0, 1000, 850), "", 200, 200},
        {"half a pixel rounds down to even 0", QRect(0, 0, 601, 451), "", 0, 0},
        {"one and a half rounds up to even 2", QRect(0, 0, 603, 453), "", 2, 2},
        {"work area below a top panel", QRect(0, 30, 1000, 850), "", 200, 230},
        {"stored width and height decide the centring", QRect(0, 0, 1000, 1000),
         "[wndpos]\r\nwidth=800\r\nheight=200\r\n", 100, 400},
        {"a window bigger than the area goes negative", QRect(0, 0, 500, 400), "", -50, -25},
        {"stored position wins", QRect(0, 0, 1000, 1000), "[wndpos]\r\nleft=-7\r\ntop=9\r\n", -7, 9},
    };
    for (const Case& c : cases) {
        const Settings s = read(c.file, c.area);
        EXPECT_EQ(s.wndpos.left, c.left) << c.name;
        EXPECT_EQ(s.wndpos.top, c.top) << c.name;
    }
}

// Each case is a small file with one odd feature, and a function picks out the value it affects.
// Two rules show throughout: a value that does not parse gives the default, and a byte-sized field
// is cut to its low bits before its range is checked.
TEST(SettingsRead, HostileValues)
{
    struct Case {
        const char* name;
        QByteArray file;
        std::function<QString(const Settings&)> get;
        QString expected;
    };
    // Longer than the 2047 characters a value may have, to show that the rest is cut off and the
    // value is still used.
    const QByteArray longName(3000, 'x');
    // 258 is 0x102, whose low byte 2 is column mode, while 3 stays 3 and is past the last mode.
    // The caret case joins both defaults, 0 and 3, into 03. In the duplicate section case the
    // right edge stays at its default of 80, because the second block is ignored as a whole.
    const Case cases[] = {
        {"junk after digits gives the default", "[editor]\r\ntabwidth=8x\r\n",
         [](auto& s) { return n(s.tabwidth); }, u"8"_s},
        {"hexadecimal with 0x", "[editor]\r\ntabwidth=0x10\r\n", [](auto& s) { return n(s.tabwidth); },
         u"16"_s},
        {"hexadecimal with $", "[editor]\r\ntabwidth=$C\r\n", [](auto& s) { return n(s.tabwidth); }, u"12"_s},
        {"decimal past 32 bits gives the default", "[editor]\r\nmaxundo=99999999999\r\n",
         [](auto& s) { return n(s.maxundo); }, u"1024"_s},
        {"colour as hex: the window background", "[editor]\r\ncolor=0xFF000005\r\n",
         [](auto& s) { return n(s.color); }, n(settings::clWindow)},
        {"colour as negative decimal: the same", "[editor]\r\ncolor=-16777211\r\n",
         [](auto& s) { return n(s.color); }, n(settings::clWindow)},
        {"any non-zero number is true", "[general]\r\nhidetotray=-1\r\n",
         [](auto& s) { return b(s.hidetotray); }, u"1"_s},
        {"a word is no boolean", "[general]\r\nstatusbar=no\r\n", [](auto& s) { return b(s.statusbar); },
         u"1"_s},
        {"blanks around a value are ignored", "[editor]\r\ntabwidth =  4  \r\n",
         [](auto& s) { return n(s.tabwidth); }, u"4"_s},
        {"selection mode past column gives normal", "[editor]\r\nselectionmode=3\r\n",
         [](auto& s) { return n(s.selectionmode); }, u"0"_s},
        {"selection mode keeps its low byte", "[editor]\r\nselectionmode=258\r\n",
         [](auto& s) { return n(s.selectionmode); }, u"2"_s},
        {"caret type past block gives the default", "[editor]\r\ninsertcaret=4\r\noverwritecaret=-1\r\n",
         [](auto& s) { return n(s.insertcaret) + n(s.overwritecaret); }, u"03"_s},
        {"border style keeps its low byte", "[gutter]\r\nborderstyle=0x102\r\n",
         [](auto& s) { return n(s.gutter.borderstyle); }, u"2"_s},
        {"font style keeps the four style bits", "[font]\r\nstyle=255\r\n",
         [](auto& s) { return n(s.font.style); }, u"15"_s},
        {"margin in C notation", "[printmargins]\r\nleft=12.5\r\n",
         [](auto& s) { return f(s.printmargins.left); }, u"12.5"_s},
        {"comma decimals under a point locale fall back to 10", "[printmargins]\r\nleft=12,5\r\n",
         [](auto& s) { return f(s.printmargins.left); }, u"10"_s},
        {"a 3000-character value reads as its first 2047", "[font]\r\nname=" + longName + "\r\n",
         [](auto& s) { return n(s.font.name.size()); }, u"2047"_s},
        {"duplicate key: the first counts", "[editor]\r\ntabwidth=3\r\ntabwidth=5\r\n",
         [](auto& s) { return n(s.tabwidth); }, u"3"_s},
        {"duplicate section: the first block counts",
         "[editor]\r\ntabwidth=3\r\n[editor]\r\ntabwidth=5\r\nrightedge=7\r\n",
         [](auto& s) { return n(s.tabwidth) + u"/"_s + n(s.rightedge); }, u"3/80"_s},
        {"section and key names ignore case", "[EDITOR]\r\nTabWidth=6\r\n",
         [](auto& s) { return n(s.tabwidth); }, u"6"_s},
        {"a key before any section belongs to none", "tabwidth=2\r\n[editor]\r\n",
         [](auto& s) { return n(s.tabwidth); }, u"8"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.get(read(c.file)).toStdString(), c.expected.toStdString()) << c.name;
}

// A value outside its range is not pulled to the nearest limit. A tab width of 257 gives the
// default 8 and not 256, so a damaged file cannot leave a field at an extreme.
TEST(SettingsRead, ValuesOutOfRangeGiveTheDefault)
{
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    // 0x8000000 is the first bit after the 27 options, and -1 has all the bits past them set. A
    // colour needs more than a number in range: 0xFF000040 has the system form, but there is no
    // system colour with that index.
    const Case cases[] = {
        {"general", "recent", "0"},         // a list holds at least one name
        {"wndpos", "width", "2147483647"},  // wider than every screen together
        {"wndpos", "height", "2147483647"},
        {"wndpos", "width", "0"},
        {"wndpos", "height", "-450"},
        {"font", "height", "-2147483648"},  // the size of a font one can draw
        {"font", "height", "1335"},
        {"font", "size", "100000"},
        {"font", "orientation", "3601"},
        {"gutterfont", "height", "-2147483648"},
        {"editor", "options", "-1"},  // bits past the 27 options
        {"editor", "options", "0x8000000"},
        {"editor", "tabwidth", "0"},
        {"editor", "tabwidth", "257"},
        {"editor", "maxscrollwidth", "0"},
        {"editor", "maxundo", "-1"},
        {"editor", "extralinespacing", "-3"},
        {"editor", "color", "0x12345678"},    // no colour form
        {"editor", "selback", "0xFF000040"},  // no such system colour
        {"editor", "activelinecolor", "0xFF010005"},
        {"gutter", "digitcount", "1"},
        {"gutter", "gradientsteps", "1"},
        {"gutter", "linenumberstart", "-1"},
        {"gutter", "width", "-1"},
        {"gutter", "width", "10001"},
        {"wrapglyph", "copies", "0"},
        {"wrapglyph", "copies", "1000000"},
        {"printmargins", "left", "-5"},
        {"printmargins", "top", "1e300"},
    };
    for (const Case& c : cases) {
        const Settings s = read("[" + QByteArray(c.section) + "]\r\n" + c.key + "=" + c.value + "\r\n");
        const Field* field = settings::findField(QString::fromLatin1(c.section), QString::fromLatin1(c.key));
        // Stops the test at a row with a mistyped name, before the pointer is used.
        ASSERT_TRUE(field) << c.section << "/" << c.key;
        EXPECT_EQ(field->get(s), field->defaultValue()) << c.section << "/" << c.key << "=" << c.value;
    }
}

// The counterpart of the test before: the last value inside each limit must come through
// unchanged. Together the two pin the limits, such as 256 and 257 for the tab width.
TEST(SettingsRead, ValuesAtTheEdgesOfTheirRangeAreKept)
{
    struct Case {
        const char* section;
        const char* key;
        const char* value;
        Value expected;
    };
    // 0x7FFFFFF has exactly the 27 option bits set. 536870911 is 0x1FFFFFFF, the value for no
    // colour, written in decimal. The charset keeps one byte, so 0x1CC becomes 0xCC. A width of
    // 1920 fills the work area and is still accepted.
    const Case cases[] = {
        {"general", "recent", "2147483647", qint32(2147483647)},
        {"editor", "tabwidth", "256", qint32(256)},
        {"editor", "rightedge", "-2147483648", qint32(-2147483647 - 1)},
        {"editor", "options", "0x7FFFFFF", qint32(0x7FFFFFF)},
        {"editor", "selback", "0xFF00001E", qint32(settings::systemColor(30))},
        {"editor", "color", "536870911", settings::clNone},
        {"font", "height", "-1334", qint32(-1334)},
        {"font", "size", "-1000", qint32(-1000)},
        {"font", "charset", "0x1CC", qint32(0xCC)},  // one byte: the low 8 bits
        {"gutter", "width", "0", qint32(0)},
        {"wrapglyph", "copies", "999", qint32(999)},
        {"printmargins", "left", "0", 0.0},
        {"wndpos", "width", "1920", qint32(1920)},
    };
    for (const Case& c : cases) {
        const Settings s = read("[" + QByteArray(c.section) + "]\r\n" + c.key + "=" + c.value + "\r\n");
        // The lookup result is used directly, so each row has to name a field that is in the
        // table.
        EXPECT_EQ(settings::findField(QString::fromLatin1(c.section), QString::fromLatin1(c.key))->get(s),
                  c.expected)
            << c.section << "/" << c.key << "=" << c.value;
    }
}

// Decides when a stored position is kept and when the window is centred on the primary screen.
// There the left is (1920 - 600) / 2 = 660 and the top 30 + (1050 - 450) / 2 = 330, as the panel
// pushes the work area down by 30.
TEST(SettingsRead, TheWindowOpensOnAScreen)
{
    // Two screens side by side, the primary on the left with a panel on top.
    const settings::Desktop two({QRect(0, 30, 1920, 1050), QRect(1920, 0, 1280, 1024)});
    struct Case {
        const char* name;
        QByteArray wndpos;
        QPoint at;
        QSize size;
    };
    // A left of -500 leaves 100 pixels of the window in view, which is enough; -590 leaves 10,
    // which is not. The screens end at 1920 + 1280 = 3200, so a left of 3300 is off both. With a
    // left of 2147483647, adding the width goes past 32 bits, so the edges have to be computed in
    // a wider type.
    const Case cases[] = {
        {"far off every screen comes back centred", "left=-5000\r\ntop=-5000\r\n", {660, 330}, {600, 450}},
        {"on the second screen stays there", "left=2000\r\ntop=100\r\n", {2000, 100}, {600, 450}},
        {"partly on a screen stays", "left=-500\r\ntop=900\r\n", {-500, 900}, {600, 450}},
        {"a sliver on screen is not enough", "left=-590\r\ntop=100\r\n", {660, 330}, {600, 450}},
        {"where a screen was unplugged", "left=3300\r\ntop=100\r\n", {660, 330}, {600, 450}},
        {"across both screens stays", "left=1000\r\ntop=40\r\nwidth=2000\r\n", {1000, 40}, {2000, 450}},
        {"only the left given: top centred", "left=100\r\n", {100, 330}, {600, 450}},
        {"a size past both screens gives the default",
         "width=4000\r\nheight=1200\r\n",
         {660, 330},
         {600, 450}},
        {"an edge past 32 bits of room is no overflow",
         "left=2147483647\r\ntop=-2147483648\r\n",
         {660, 330},
         {600, 450}},
    };
    for (const Case& c : cases) {
        Settings s;
        settings::readSettings(IniFile::fromBytes("[wndpos]\r\n" + c.wndpos), s, two);
        EXPECT_EQ(QPoint(s.wndpos.left, s.wndpos.top), c.at) << c.name;
        EXPECT_EQ(QSize(s.wndpos.width, s.wndpos.height), c.size) << c.name;
    }
}

TEST(SettingsRead, Utf16FileWithBom)
{
    // The encoder does not write a byte order mark unless asked to, so the two bytes FF FE are put
    // in front by hand. They are what tells the reader that the file is UTF-16.
    QStringEncoder enc(QStringEncoder::Utf16LE);
    const QByteArray bytes =
        "\xFF\xFE" + QByteArray(enc(u"[general]\r\nlanguage=Español.lng\r\n[editor]\r\ntabwidth=3\r\n"_s));
    const Settings s = read(bytes);
    EXPECT_EQ(s.language.toStdString(), "Español.lng");
    EXPECT_EQ(s.tabwidth, 3);
}

// --- writing ---

QByteArray freshSave(const Settings& s, const settings::Lists& lists = {})
{
    // Starts from an empty file, so the bytes show what a first save writes, with nothing kept
    // from before. The order of the calls below is also the order of the history sections in the
    // result.
    IniFile ini;
    // The last argument says whether the window's placement is written; with false, stored values
    // stay as they are.
    settings::writeSettings(ini, s, true);
    settings::writeHistory(ini, u"searchhistory"_s, lists.search);
    settings::writeHistory(ini, u"replacehistory"_s, lists.replace);
    settings::writeRecent(ini, lists.recent);
    return ini.toBytes();
}

// Compares byte for byte, so a change in key order, number format or line breaks fails here even
// if the file would read back the same.
TEST(SettingsWrite, FreshSaveMatchesTheReferenceFile)
{
    Settings s = read("");  // left 660, top 315 on the 1920 x 1080 area
    const QByteArray expected = testutil::readFile(QStringLiteral(NORVANE_TEST_DATA "/data/fresh-save.ini"));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_BYTES_EQ(expected, freshSave(s));
}

TEST(SettingsWrite, FreshSaveHoldsNoReadOnlyKeyAndEveryOtherKey)
{
    const IniFile saved = IniFile::fromBytes(freshSave(read("")));
    // Checks both directions: a read-only key must be absent, and any other key must be present
    // even when it holds its default.
    for (const Field& field : settings::settingsFields())
        EXPECT_EQ(saved.valueExists(QString::fromLatin1(field.section), QString::fromLatin1(field.key)),
                  !field.readOnly)
            << where(field).toStdString();
    // gutterfont is a known section but does not appear, since its keys are all read-only and no
    // empty header is written for it.
    EXPECT_EQ(saved.sections(), QStringList({u"wndpos"_s, u"general"_s, u"editor"_s, u"font"_s, u"gutter"_s,
                                             u"print"_s, u"printmargins"_s, u"wrapglyph"_s,
                                             u"searchhistory"_s, u"replacehistory"_s, u"recenthistory"_s}));
}

// Read-only fields are left at their defaults here. They are not written, so a changed one could
// not come back and the comparison would fail.
TEST(SettingsWrite, WhatIsWrittenReadsBackTheSame)
{
    Settings s;
    // In order: height, left, top, width and maximized. The window must lie well on kArea, because
    // reading would otherwise centre it and the record would not match.
    s.wndpos = {300, -20, 40, 700, false};
    s.acceptdrag = false;
    s.recent = 25;
    s.language = u"Deutsch.lng"_s;
    s.insertcaret = settings::ctHalfBlock;
    s.selectionmode = settings::smLine;
    s.options = settings::kDefaultEditorOptions | settings::OptionBit(settings::eoDropFiles);
    s.rightedge = -5;
    s.font = {
        204, settings::fpFixed,    settings::fsBold | settings::fsStrikeOut, settings::rgb(1, 2, 3), -20, 900,
        15,  u"DejaVu Sans Mono"_s};
    s.gutter.zerostart = true;
    s.gutter.linenumberstart = 0;
    s.print.linenumbers = true;
    // 0.1 and 99.999 have no exact binary form, so they come back equal only if enough digits are
    // written.
    s.printmargins = {1.25, 2.5, 0.1, 99.999};
    s.wrapglyph.color = settings::clHighlight;
    s.wrapglyph.copies = 3;
    Settings back = read(freshSave(s));
    EXPECT_TRUE(back == s) << freshSave(s).toStdString();
}

// The value 0xFF000018 is written as the signed 32-bit number with the same bits, -16777192.
TEST(SettingsWrite, SystemColoursAreWrittenAsSignedDecimal)
{
    Settings s;
    s.font.color = settings::clInfoBk;
    const IniFile saved = IniFile::fromBytes(freshSave(s));
    EXPECT_EQ(saved.readString(u"font"_s, u"color"_s, {}).toStdString(), "-16777192");
}

TEST(SettingsWrite, MaximizedOrMinimizedWindowKeepsTheStoredPlacement)
{
    IniFile ini =
        IniFile::fromBytes("[wndpos]\r\nheight=111\r\nleft=22\r\ntop=33\r\nwidth=444\r\nmaximized=0\r\n");
    Settings s;
    s.wndpos = {1, 2, 3, 4, true};
    // The placement is not to be written. The four numbers of the earlier normal window stay, so
    // it can be restored to them later, while the maximized mark is updated.
    settings::writeSettings(ini, s, false);
    EXPECT_EQ(ini.readInteger(u"wndpos"_s, u"height"_s, 0), 111);
    EXPECT_EQ(ini.readInteger(u"wndpos"_s, u"left"_s, 0), 22);
    EXPECT_EQ(ini.readInteger(u"wndpos"_s, u"width"_s, 0), 444);
    EXPECT_TRUE(ini.readBool(u"wndpos"_s, u"maximized"_s, false));
    // The same record with the flag set overwrites the stored placement, which shows that the flag
    // alone held it back.
    settings::writeSettings(ini, s, true);
    EXPECT_EQ(ini.readInteger(u"wndpos"_s, u"height"_s, 0), 1);
    EXPECT_EQ(ini.readInteger(u"wndpos"_s, u"top"_s, 0), 3);
}

// A settings file the user wrote by hand, loaded and saved again on disk.
class HandWrittenFile {
public:
    // Writes the bytes to a real file and loads it, so a test can change s or lists and call
    // save().
    explicit HandWrittenFile(const QByteArray& bytes) : m_path(m_dir.filePath(u"norvane.ini"_s))
    {
        EXPECT_TRUE(testutil::writeFile(m_path, bytes));
        settings::loadSettingsFile(m_path, s, lists, kArea);
    }
    // Saves over the file that was loaded and returns its new bytes. The saved text combines the
    // record with what is already on disk, which is how comments and unknown keys get through.
    QByteArray save()
    {
        EXPECT_TRUE(settings::saveSettingsFile(m_path, s, lists, true));
        return testutil::readFile(m_path);
    }
    Settings s;
    settings::Lists lists;

private:
    // Must be declared before m_path, whose initialiser asks it for the path. The folder is
    // removed when the object goes.
    QTemporaryDir m_dir;
    QString m_path;
};

// Looks for each piece anywhere in the bytes and does not check their order. The pieces end in CR
// LF so that tabwidth=2 cannot be taken for the start of tabwidth=25.
void expectLines(const QByteArray& saved, std::initializer_list<const char*> lines)
{
    for (const char* line : lines)
        EXPECT_TRUE(saved.contains(line)) << line << " in\n" << saved.toStdString();
}

TEST(SettingsWrite, RoundTripKeepsUnknownAndReadOnlyKeysAsTheUserWroteThem)
{
    const QByteArray hand =
        "; my settings\r\n"
        "[editor]\r\n"
        "color = 0xFF000005\r\n"
        "tabwidth=4\r\n"
        "mykey=kept\r\n"
        "selback=$00FF00\r\n"
        "\r\n"
        "[gutter]\r\n"
        "width=40\r\n"
        "borderstyle=2\r\n"
        "\r\n"
        "[plugin]\r\n"
        "path=/opt/x\r\n";
    HandWrittenFile file(hand);
    // Keys that are not written back must still be read, so the values are checked after loading
    // too.
    EXPECT_EQ(file.s.gutter.width, 40);
    EXPECT_EQ(file.s.selback, settings::rgb(0, 255, 0));
    file.s.tabwidth = 2;
    const QByteArray saved = file.save();
    // The colour keeps its blanks and hexadecimal form although the program itself writes
    // -16777211 for it. A line is rewritten when its value differs, not when its spelling does.
    expectLines(saved,
                {"; my settings\r\n", "color = 0xFF000005\r\n", "mykey=kept\r\n", "selback=$00FF00\r\n",
                 "width=40\r\n", "borderstyle=2\r\n", "[plugin]\r\npath=/opt/x\r\n", "tabwidth=2\r\n"});
    // The changed key must replace the old line. A second line below it would be ignored on the
    // next read, where the first one counts.
    EXPECT_FALSE(saved.contains("tabwidth=4"));
    EXPECT_BYTES_EQ(saved, file.save()) << "a second save changes nothing more";
}

// --- histories and the recent list ---

TEST(SettingsLists, Histories)
{
    struct Case {
        const char* name;
        QByteArray file;
        // No value means the caller keeps the history it has, while an empty text means the
        // history is empty. The two must not be confused.
        std::optional<QString> expected;
    };
    // With count 5 and just key 3 present, the other four read as empty and are dropped, which
    // leaves d. With a count of 2147483647 the work has to go by the keys in the file, since
    // trying each number up to the count would take far too long.
    const Case cases[] = {
        {"no section leaves the history alone", "", std::nullopt},
        {"count 0 leaves it alone", "[searchhistory]\r\ncount=0\r\n0=a\r\n", std::nullopt},
        {"negative count leaves it alone", "[searchhistory]\r\ncount=-3\r\n0=a\r\n", std::nullopt},
        {"entries in key order, each closed by CR LF", "[searchhistory]\r\n1=b\r\n0=a\r\ncount=2\r\n",
         u"a\r\nb\r\n"_s},
        {"an empty key in the middle is dropped", "[searchhistory]\r\ncount=3\r\n0=a\r\n1=\r\n2=c\r\n",
         u"a\r\nc\r\n"_s},
        {"keys at or past count are not read", "[searchhistory]\r\ncount=1\r\n0=a\r\n1=b\r\n", u"a\r\n"_s},
        {"missing keys below count read as empty", "[searchhistory]\r\ncount=5\r\n3=d\r\n", u"d\r\n"_s},
        {"all entries empty gives an empty history", "[searchhistory]\r\ncount=2\r\n0=\r\n", u""_s},
        {"a huge count costs only the keys there", "[searchhistory]\r\ncount=2147483647\r\n7=x\r\n",
         u"x\r\n"_s},
        {"keys spelt with leading zeros are not entries", "[searchhistory]\r\ncount=3\r\n01=x\r\n1=y\r\n",
         u"y\r\n"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(settings::readHistory(IniFile::fromBytes(c.file), u"searchhistory"_s), c.expected)
            << c.name;
}

TEST(SettingsLists, HistoryLinesEndAtCrLfOrCrLf)
{
    // CR LF, a lone LF and a lone CR each end one line, and CR LF is not counted twice.
    EXPECT_EQ(settings::historyLines(u"a\r\nb\nc\rd"_s), QStringList({u"a"_s, u"b"_s, u"c"_s, u"d"_s}));
    // An empty line in the middle is kept, but the break at the very end does not start another
    // line.
    EXPECT_EQ(settings::historyLines(u"a\r\n\r\nb\r\n"_s), QStringList({u"a"_s, u""_s, u"b"_s}));
    EXPECT_EQ(settings::historyLines(u""_s), QStringList());
    IniFile ini = IniFile::fromBytes("[searchhistory]\r\ncount=9\r\n8=old\r\n");
    // Two lines replace a history whose highest key was 8. If the section were not emptied first,
    // that old key would stay in the file and come back with a larger count.
    settings::writeHistory(ini, u"searchhistory"_s, u"x\r\ny\r\n"_s);
    EXPECT_EQ(ini.keys(u"searchhistory"_s), QStringList({u"count"_s, u"0"_s, u"1"_s}));  // emptied first
    EXPECT_EQ(ini.readInteger(u"searchhistory"_s, u"count"_s, -1), 2);
}

// Unlike a history, the recent list is written over what is there: two names replace keys 0 and 1,
// and keys 2 to 4 stay. Reading stops at count, so the extra keys do not show up in the list.
TEST(SettingsLists, RecentCountTwoOfFiveKeysLoadsTwoAndKeepsTheRest)
{
    IniFile ini =
        IniFile::fromBytes("[recenthistory]\r\ncount=2\r\n0=/a\r\n1=/b\r\n2=/c\r\n3=/d\r\n4=/e\r\n");
    EXPECT_EQ(settings::readRecent(ini, 10), QStringList({u"/a"_s, u"/b"_s}));
    settings::writeRecent(ini, {u"/new"_s, u"/a"_s});
    EXPECT_EQ(ini.readString(u"recenthistory"_s, u"0"_s, {}).toStdString(), "/new");
    EXPECT_EQ(ini.readString(u"recenthistory"_s, u"4"_s, {}).toStdString(), "/e");  // not erased
}

// Keys are taken from the highest down to 0 and each name is put in front, so key 0 ends up first.
// A name already in the list, compared without regard to case, is not added again.
TEST(SettingsLists, RecentListAsAddingTheKeysLastToFirstLeavesIt)
{
    struct Case {
        const char* name;
        QByteArray keys;
        int capacity;
        QStringList expected;
    };
    // In the fourth case, with room for two, /a from key 3 goes in, /c and /b follow and push it
    // out, and key 0 then adds /a again: /a, /b. In the repeat case /A is still in the list when
    // key 0 brings /a, so it keeps its spelling and its place.
    const Case cases[] = {
        {"missing keys below count are no entries", "count=3\r\n2=/z\r\n", 10, {u"/z"_s}},
        {"a repeat keeps the place of its last key",
         "count=3\r\n0=/a\r\n1=/b\r\n2=/A\r\n",
         10,
         {u"/b"_s, u"/A"_s}},
        {"the capacity keeps the newest", "count=3\r\n0=/a\r\n1=/b\r\n2=/c\r\n", 2, {u"/a"_s, u"/b"_s}},
        {"a name dropped past the capacity comes back from a lower key",
         "count=4\r\n0=/a\r\n1=/b\r\n2=/c\r\n3=/a\r\n",
         2,
         {u"/a"_s, u"/b"_s}},
        {"a huge count costs only the keys there",
         "count=2147483647\r\n2000000000=/far\r\n",
         2147483647,
         {u"/far"_s}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(settings::readRecent(IniFile::fromBytes("[recenthistory]\r\n" + c.keys), c.capacity),
                  c.expected)
            << c.name;
}

// --- where the file lives ---

class Location : public ::testing::Test {
protected:
    // Points the configuration folder at a temporary one, so the tests do not touch the settings
    // of the user who runs them. The old value is put back in TearDown.
    void SetUp() override
    {
        oldXdg = qgetenv("XDG_CONFIG_HOME");
        // The closing slash is needed because file names are appended directly to this path.
        program = programDir.path() + u'/';
        qputenv("XDG_CONFIG_HOME", configDir.path().toUtf8());
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", oldXdg); }
    // Writes the program folder's profile.ini. A failed assertion here leaves this helper but not
    // the calling test, which then goes on with the failure recorded.
    void profile(const QByteArray& text)
    {
        ASSERT_TRUE(testutil::writeFile(program + u"profile.ini"_s, text));
    }

    QByteArray oldXdg;
    // Two separate folders, so the path that comes back shows which of them was chosen.
    QTemporaryDir programDir, configDir;
    QString program;
};

TEST_F(Location, ProfileDecidesFolderAndPortableMode)
{
    struct Case {
        const char* name;
        std::optional<QByteArray> profile;
        bool inConfig;
        bool portable;
    };
    // Portable mode belongs to saveplace 2 alone, and 2 is also what a missing file, a missing key
    // or an unreadable number gives. Places 1 and 2 use the same folder and differ in that mark.
    const Case cases[] = {
        {"no profile.ini: program folder, portable", std::nullopt, false, true},
        {"no saveplace key: the same", "[settings]\r\nother=1\r\n", false, true},
        {"saveplace 2: program folder, portable", "[settings]\r\nsaveplace=2\r\n", false, true},
        {"saveplace 1: program folder, not portable", "[settings]\r\nsaveplace=1\r\n", false, false},
        {"saveplace 0: the configuration folder", "[settings]\r\nsaveplace=0\r\n", true, false},
        {"saveplace junk reads as 2", "[settings]\r\nsaveplace=zero\r\n", false, true},
    };
    for (const Case& c : cases) {
        // Removes the profile of the round before, so that a case without one really finds none,
        // whatever order the table has.
        QFile::remove(program + u"profile.ini"_s);
        if (c.profile) profile(*c.profile);
        const settings::Location where = settings::locateSettingsFile(program);
        const QString folder = c.inConfig ? configDir.path() + u'/' : program;
        EXPECT_EQ(where.path.toStdString(), (folder + u"norvane.ini"_s).toStdString()) << c.name;
        EXPECT_EQ(where.portable, c.portable) << c.name;
    }
}

TEST_F(Location, MissingConfigurationFolderFallsBackToTheProgramFolder)
{
    // Neither variable leads to an existing folder, so there is nowhere to make a configuration
    // folder and the program folder has to serve even for saveplace 0.
    qputenv("XDG_CONFIG_HOME", QByteArray("/nonexistent/norvane-test"));
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QByteArray("/nonexistent/home"));
    profile("[settings]\r\nsaveplace=0\r\n");
    EXPECT_EQ(settings::settingsFolder(program).toStdString(), program.toStdString());
    EXPECT_EQ(settings::locateSettingsFile(program).path.toStdString(),
              (program + u"norvane.ini"_s).toStdString());
    // TearDown restores the configuration variable but not HOME, so the test has to put it back
    // itself.
    qputenv("HOME", oldHome);
}

// A relative path would depend on the folder the program was started from. Both results are
// accepted because it depends on the machine whether the home folder has a usable .config.
TEST_F(Location, RelativeXdgConfigHomeIsIgnored)
{
    qputenv("XDG_CONFIG_HOME", QByteArray("relative/dir"));
    const QString folder = settings::settingsFolder(program);
    EXPECT_TRUE(folder == QDir::homePath() + u"/.config/"_s || folder == program) << folder.toStdString();
}

// The choice is tested as a plain function: whether the folder is writable and where the user's
// folder lies are passed in, so no folder has to exist and no permission has to be changed.
TEST(SettingsPlace, ReadOnlyProgramFolderKeepsTheSettingsWithTheUser)
{
    struct Case {
        const char* name;
        int savePlace;
        bool writable;
        bool userFolder;
        bool inUserFolder;
    };
    // A read-only program folder overrides saveplace 1 and 2 as long as there is a user folder.
    // Without one the program folder is returned even though saving there may fail.
    const Case cases[] = {
        {"saveplace 0: the user's folder", 0, true, true, true},
        {"saveplace 0, read-only program folder: the user's folder", 0, false, true, true},
        {"saveplace 0 without a user folder: the program folder", 0, true, false, false},
        {"saveplace 1, writable: the program folder", 1, true, true, false},
        {"saveplace 2, writable: portable, the program folder", 2, true, true, false},
        {"saveplace 1, read-only: the user's folder instead", 1, false, true, true},
        {"saveplace 2, read-only: the user's folder instead", 2, false, true, true},
        {"read-only and no user folder: nothing better than the program folder", 2, false, false, false},
    };
    const QString program = u"/opt/norvane/"_s, user = u"/home/u/.config/"_s;
    for (const Case& c : cases) {
        const settings::Location where =
            settings::chooseSettingsFile(c.savePlace, program, c.writable, c.userFolder ? user : QString());
        EXPECT_EQ(where.path.toStdString(),
                  ((c.inUserFolder ? user : program) + u"norvane.ini"_s).toStdString())
            << c.name;
        EXPECT_EQ(where.portable, c.savePlace == 2) << c.name << ": portable mode follows saveplace alone";
    }
}

TEST_F(Location, MissingConfigurationFolderOfAFreshAccountIsMadeWhenSaving)
{
    const QString config = configDir.path() + u"/fresh/.config"_s;
    // Makes the parent but not .config itself. This is the difference from the test with the
    // fallback, where the parent is missing too.
    ASSERT_TRUE(QDir().mkpath(configDir.path() + u"/fresh"_s));
    qputenv("XDG_CONFIG_HOME", config.toUtf8());
    profile("[settings]\r\nsaveplace=0\r\n");
    const settings::Location where = settings::locateSettingsFile(program);
    // The new location is already chosen while the folder does not exist, so saving has to create
    // it.
    EXPECT_EQ(where.path.toStdString(), (config + u"/norvane.ini"_s).toStdString());
    ASSERT_TRUE(settings::saveSettingsFile(where.path, Settings(), {}, true));
    EXPECT_TRUE(QFileInfo::exists(where.path));
    // Reading by group and others and writing by others must all be off in the folder that was
    // made.
    EXPECT_EQ(
        (QFileInfo(config).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther)).toInt(),
        0)
        << "the new folder is the user's own";
}

// --- whole-file saves ---

TEST(SettingsSave, RefusedWriteLeavesTheOldFileAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"norvane.ini"_s);
    // The semicolons form one long comment line. A save keeps comments, so the new file is also
    // over 4000 bytes and must hit the limit of 512.
    const QByteArray old = "[editor]\r\ntabwidth=3\r\n" + QByteArray(4000, ';') + "\r\n";
    ASSERT_TRUE(testutil::writeFile(path, old));
    Settings s;
    QString error;
    bool ok = true;
    {
        // The inner block ends the life of the limit before the checks begin, so it covers the
        // save and not what the test does afterwards.
        const testutil::FileSizeLimit limit(512);
        ASSERT_TRUE(limit.active());
        ok = settings::saveSettingsFile(path, s, {}, true, &error);
    }
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.isEmpty());
    // The old bytes have to be intact after a write that broke off part way, which rules out
    // writing straight into the file.
    EXPECT_BYTES_EQ(old, testutil::readFile(path));
    // Hidden files are listed too, as a temporary file may have a name that starts with a dot. The
    // one entry left is the settings file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file left";
}

TEST(SettingsSave, BytesOfValuesTheProgramDidNotChangeComeBackAsTheyWere)
{
    // Written by a program that stores its 8-bit charset: Latin-1 names, hexadecimal, blanks
    // and quotes, one hostile width and one value the program changes.
    const QByteArray hand =
        "[wndpos]\r\nwidth=2147483647\r\n"
        "[general]\r\nlanguage=Fran\xE7\x61is.lng\r\nrecent = 0x0A\r\n"
        "[editor]\r\ntabwidth=4\r\n"
        "[font]\r\nname=\"Lucida Console\"\r\n"
        "[searchhistory]\r\ncount=1\r\n0=na\xEFve\r\n"
        "[recenthistory]\r\ncount=1\r\n0=/home/b\xE9la/notes.txt\r\n";
    HandWrittenFile file(hand);
    // The byte E7 is not valid UTF-8 at this place, so the file is read as Latin-1 and the letter
    // arrives as one character.
    EXPECT_EQ(file.s.language, u"Fran\u00E7ais.lng"_s);
    EXPECT_EQ(file.lists.recent, QStringList({u"/home/b\u00E9la/notes.txt"_s}));
    // The width is beyond any screen and becomes the default 600. Unlike the other lines, this one
    // is rewritten on saving, because the value in use no longer matches the file.
    EXPECT_EQ(file.s.wndpos.width, 600);
    file.s.tabwidth = 2;
    const QByteArray saved = file.save();
    // recent stays 0x0A, blanks included, since it still means 10. The font name keeps its quotes
    // and the names their single Latin-1 bytes.
    expectLines(saved,
                {"width=600\r\n", "language=Fran\xE7\x61is.lng\r\n", "recent = 0x0A\r\n", "tabwidth=2\r\n",
                 "name=\"Lucida Console\"\r\n", "0=na\xEFve\r\n", "0=/home/b\xE9la/notes.txt\r\n"});
    // The three accented letters used here would each start with C3 in UTF-8, so that byte would
    // give away a converted line.
    EXPECT_FALSE(saved.contains("\xC3")) << "no Latin-1 byte came back as UTF-8";
}

TEST(SettingsSave, UnreadableFileIsNotOverwritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"norvane.ini"_s);
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"norvane.ini"_s));  // a folder in the file's place
    QString error;
    // What is there cannot be read as a settings file. Saving must fail with a message instead of
    // treating it as empty and writing over it, which would lose whatever it holds.
    EXPECT_FALSE(settings::saveSettingsFile(path, Settings(), {}, true, &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
