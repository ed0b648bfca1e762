/*
 * Checks which characters break a word and which word a search from a caret lands on. The search
 * gets its text through a callback, one line at a time, so the tests feed it short string lists.
 * One table of cases runs under three sets of word characters: plain text, ASCII identifiers and
 * identifiers beyond ASCII.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "editing/WordFinder.h"

namespace {

using editing::WordCharacters;
using editing::WordSpan;

std::bitset<128> defaultIdentifiers()
{
    std::bitset<128> set;
    for (int c = 0; c < 128; ++c) set[c] = QChar(c).isLetterOrNumber() || c == '_';
    return set;
}

TEST(WordFinder, WordBreaks)
{
    for (char16_t c : {u'\0', u' ', u'/', u':', u'@', u'[', u'^', u'`', u'{', u'~', u'§', u'°', u'ґ'})
        EXPECT_TRUE(editing::isWordBreak(c)) << int(c);
    // Case matters here: capital Ґ and DEL stay inside a word, while small ґ above breaks one.
    for (char16_t c : {u'0', u'9', u'A', u'_', u'z', u'\x7f', u'ï', u'Ґ'})
        EXPECT_FALSE(editing::isWordBreak(c)) << int(c);
}

TEST(WordFinder, TitleCaseWord)
{
    const WordCharacters plain = WordCharacters::plainText();
    const WordCharacters ascii = WordCharacters::identifiers(defaultIdentifiers(), false);
    const WordCharacters unicode = WordCharacters::identifiers(defaultIdentifiers(), true);
    struct Case {
        const char* name;
        QStringList lines;
        int line, index;
        // Held by reference, so the three sets above must outlive the table.
        const WordCharacters& word;
        std::optional<WordSpan> found;
    };
    // A span is line, start and exclusive end, all counted from 0: WORLD in "hello WORLD" is 6 to
    // 11.
    const Case cases[] = {
        {"caret after the last word of the line", {u"hello WORLD"_qs}, 0, 11, plain, WordSpan{0, 6, 11}},
        {"caret inside a word", {u"hello WORLD"_qs}, 0, 2, plain, WordSpan{0, 0, 5}},
        {"plain text: a hyphen breaks words, a diaeresis does not",
         {u"naïve-text"_qs},
         0,
         1,
         plain,
         WordSpan{0, 0, 5}},
        {"plain text: the word after the hyphen", {u"naïve-text"_qs}, 0, 7, plain, WordSpan{0, 6, 10}},
        {"ASCII identifiers: the diaeresis ends the word", {u"naïve"_qs}, 0, 1, ascii, WordSpan{0, 0, 2}},
        {"identifiers beyond ASCII take the diaeresis", {u"naïve"_qs}, 0, 1, unicode, WordSpan{0, 0, 5}},
        {"caret between spaces takes the word before", {u"abc   def"_qs}, 0, 4, plain, WordSpan{0, 0, 3}},
        {"caret beyond the end of the line", {u"abc  "_qs}, 0, 20, plain, WordSpan{0, 0, 3}},
        {"caret at a line start takes the last word above",
         {u"bar"_qs, u"   foo"_qs},
         1,
         0,
         plain,
         WordSpan{0, 0, 3}},
        {"the second try reaches two lines up",
         {u"abc"_qs, u"---"_qs, u""_qs},
         2,
         0,
         plain,
         WordSpan{0, 0, 3}},
        {"no third try", {u"abc"_qs, u""_qs, u""_qs, u""_qs}, 3, 0, plain, std::nullopt},
        {"start of the text without a word", {u"  abc"_qs}, 0, 0, plain, std::nullopt},
    };
    for (const Case& c : cases) {
        // value() gives an empty string for an index outside the list, so a search that runs past
        // the text reads an empty line instead of failing.
        auto lineAt = [&](int i) { return c.lines.value(i); };
        EXPECT_EQ(editing::titleCaseWord(lineAt, c.line, c.index, c.word), c.found) << c.name;
    }
}

}  // namespace
