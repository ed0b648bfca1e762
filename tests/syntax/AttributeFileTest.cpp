// Reading a language's attribute file: what changes an attribute and what leaves it alone.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "support/TestUtil.h"
#include "syntax/Highlighter.h"

namespace {

using namespace syntax;

// The three properties a test compares in one step; the defaulted operator== covers all of them.
struct Look {
    TColor fore, back;
    int style;
    bool operator==(const Look&) const = default;
};

// Finds the attribute by its exact name. An unknown name fails the test and yields a zeroed Look
// instead of stopping the run.
Look lookOf(const TSynCustomHighlighter& h, const char* name)
{
    for (int i = 0; i < h.AttrCount(); ++i)
        if (h.Attribute(i).Name == QLatin1String(name))
            return {h.Attribute(i).Foreground, h.Attribute(i).Background, h.Attribute(i).Style};
    ADD_FAILURE() << "no attribute " << name;
    return {};
}

// GoogleTest builds a new fixture for each test, so every test starts with an empty folder of its
// own.
class AttributeFile : public ::testing::Test {
protected:
    // The look of an attribute of the C/C++ highlighter after reading `file`.
    Look read(const QByteArray& file, const char* attribute, bool* complete = nullptr)
    {
        const QString path = dir.filePath(QStringLiteral("cpp.ini"));
        EXPECT_TRUE(testutil::writeFile(path, file));
        // A new highlighter for each call starts from the built-in looks, so nothing set by one
        // case can leak into the next.
        TSynCustomHighlighter h{languageAt(1)};
        const bool all = h.LoadFromFile(path);
        if (complete) *complete = all;
        return lookOf(h, attribute);
    }
    QTemporaryDir dir;
};

// The built-in look of Comment in C/C++.
const Look kComment{kGreen, clNone, Italic};

TEST_F(AttributeFile, Values)
{
    struct Case {
        const char* name;
        // A QByteArray because the junk case begins with a NUL byte; its length, 23, is passed
        // explicitly since a C string would end there.
        QByteArray file;
        Look comment;
    };
    // Colours hold red in the lowest byte, so $FF is pure red. Style is a sum of bits: 3 is Bold 1
    // plus Italic 2, and the low byte of 0x7FFFFF05 is 5, Bold 1 plus Underline 4. 16 sets only
    // the fifth bit, which is ignored, and so gives Plain. As 32 bits, -16777211 is 0xFF000005, a
    // system colour, while 0xFF000040 lies above the highest one, 0xFF00001E, and is refused.
    // 99999999999 does not fit in 32 bits at all.
    const Case cases[] = {
        {"Style 3 is bold italic", "[Comment]\r\nStyle=3\r\n", {kGreen, clNone, Bold | Italic}},
        {"Style 16 is plain: only the low four bits count",
         "[Comment]\r\nStyle=16\r\n",
         {kGreen, clNone, Plain}},
        {"Style 0 clears a built-in style", "[Comment]\r\nStyle=0\r\n", {kGreen, clNone, Plain}},
        {"$FF is pure red", "[Comment]\r\nForeground=$FF\r\n", {0x0000FF, clNone, Italic}},
        {"0xFF is pure red too", "[Comment]\r\nForeground=0xFF\r\n", {0x0000FF, clNone, Italic}},
        {"a word leaves the colour as it was",
         "[Comment]\r\nForeground=red\r\nStyle=1\r\n",
         {kGreen, clNone, Bold}},
        {"a section header in lower case still names Comment",
         "[comment]\r\nforeground=255\r\n",
         {255, clNone, Italic}},
        {"a negative decimal is a system colour",
         "[Comment]\r\nBackground=-16777211\r\n",
         {kGreen, TColor(0xFF000005), Italic}},
        {"536870911 is no colour of its own",
         "[Comment]\r\nForeground=536870911\r\n",
         {clNone, clNone, Italic}},
        {"only the keys present change", "[Comment]\r\nBackground=$00FFFF\r\n", {kGreen, 0x00FFFF, Italic}},
        {"an unknown section is ignored", "[Commentary]\r\nStyle=1\r\n", kComment},
        {"a section without keys leaves the built-ins", "[Comment]\r\n[Symbol]\r\nStyle=1\r\n", kComment},
        {"out-of-range numbers leave the value", "[Comment]\r\nForeground=99999999999\r\n", kComment},
        {"a number that is no colour form leaves the colour",
         "[Comment]\r\nForeground=0x12345678\r\nBackground=0xFF000040\r\n", kComment},
        {"the highest system colour is one",
         "[Comment]\r\nBackground=0xFF00001E\r\n",
         {kGreen, TColor(0xFF00001E), Italic}},
        {"Style takes the style bits of its low byte",
         "[Comment]\r\nStyle=0x7FFFFF05\r\n",
         {kGreen, clNone, Bold | Underline}},
        {"binary junk reads as nothing", QByteArray("\x00\xFF\xFE[\x01]\r\n=\x80\x80\r\n[Comment\r\n", 23),
         kComment},
    };
    for (const Case& c : cases) EXPECT_EQ(read(c.file, "Comment"), c.comment) << c.name;
}

TEST_F(AttributeFile, MissingFileKeepsEveryBuiltInLook)
{
    // fresh never reads a file and serves as the reference. loaded must match it attribute by
    // attribute after the failed load.
    TSynCustomHighlighter fresh{languageAt(1)}, loaded{languageAt(1)};
    EXPECT_FALSE(loaded.LoadFromFile(dir.filePath(QStringLiteral("none.ini"))));
    for (int i = 0; i < fresh.AttrCount(); ++i)
        EXPECT_EQ(lookOf(loaded, fresh.Attribute(i).Name.toLatin1().constData()),
                  lookOf(fresh, fresh.Attribute(i).Name.toLatin1().constData()));
}

TEST_F(AttributeFile, ReportsWhetherEveryAttributeHadASection)
{
    // Starts as true, so that the false expected below must come from read(). That false then
    // makes the later true meaningful in the same way.
    bool complete = true;
    read("[Comment]\r\nStyle=1\r\n", "Comment", &complete);
    EXPECT_FALSE(complete);
    // One section for each of the 14 names makes the file complete. Leaving out any one of the
    // highlighter's attributes would turn the result to false.
    QByteArray all;
    for (const char* name :
         {"Assembler", "Comment", "Identifier", "IllegalChar", "ReservedWord", "Number", "Character", "Float",
          "Hexadecimal", "Octal", "Space", "String", "Symbol", "Preprocessor"})
        all += QByteArray("[") + name + "]\r\nStyle=0\r\n";
    read(all, "Comment", &complete);
    EXPECT_TRUE(complete);
}

TEST_F(AttributeFile, TenThousandSectionsStillApply)
{
    QByteArray file;
    for (int i = 0; i < 10000; ++i) file += "[junk" + QByteArray::number(i) + "]\r\nStyle=1\r\n";
    // The one section that matters comes last, so it applies only if the reader gets through all
    // the junk before it. String has no background or style of its own, hence clNone and Plain in
    // the result.
    file += "[String]\r\nForeground=$FF0000\r\n";
    EXPECT_EQ(read(file, "String"), (Look{0xFF0000, clNone, Plain}));
}

TEST_F(AttributeFile, MarksWhatTheFileSet)
{
    const QString path = dir.filePath(QStringLiteral("cpp.ini"));
    ASSERT_TRUE(testutil::writeFile(path, "[Comment]\r\nForeground=1\r\n"));
    // Built here and not through read(), which returns only a Look and discards the highlighter
    // that holds the FromFile marks.
    TSynCustomHighlighter h{languageAt(1)};
    h.LoadFromFile(path);
    // The lookup ignores case, and the result is a pointer that must be checked before use.
    const TSynHighlighterAttributes* comment = h.AttributeByName(u"COMMENT");
    ASSERT_TRUE(comment);
    EXPECT_TRUE(comment->ForegroundFromFile);
    // The marks are kept per property: setting the foreground says nothing about the background of
    // the same attribute.
    EXPECT_FALSE(comment->BackgroundFromFile);
    EXPECT_FALSE(h.AttributeByName(u"Number")->ForegroundFromFile);
}

}  // namespace
