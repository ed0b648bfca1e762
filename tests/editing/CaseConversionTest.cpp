/*
 * Checks changing the case of text and capitalising it, for UTF-16 and for UTF-8 input. Both forms
 * must agree wherever the text is valid, and both map one character to one character, leaving
 * alone what has no such mapping. Broken input has tests of its own: lone surrogates and stray
 * bytes have to come through unchanged.
 */
#include <gtest/gtest.h>

#include "editing/CaseConversion.h"

namespace {

using editing::CaseChange;

TEST(CaseConversion, Table)
{
    struct Case {
        const char* name;
        CaseChange change;
        QString in, out;
    };
    // A character whose full mapping is longer is kept, as sharp s would become two letters.
    // Invert turns a character to upper case unless it already is its own upper case. The
    // title-case digraph is not, so it goes up rather than down.
    const Case cases[] = {
        {"upper: plain letters", CaseChange::Upper, u"abc xyz"_qs, u"ABC XYZ"_qs},
        {"lower: mixed letters", CaseChange::Lower, u"HeLLo"_qs, u"hello"_qs},
        {"invert: letters swap, digits and spaces stay", CaseChange::Invert, u"HeLLo wORLD 1"_qs,
         u"hEllO World 1"_qs},
        {"upper: accented letters", CaseChange::Upper, u"naïve"_qs, u"NAÏVE"_qs},
        {"upper: sharp s has no one-unit upper case", CaseChange::Upper, u"straße"_qs, u"STRAßE"_qs},
        {"invert: sharp s stays, being its own upper case", CaseChange::Invert, u"Straße"_qs, u"sTRAßE"_qs},
        {"invert: a title-case digraph becomes upper case", CaseChange::Invert, u"ǅ"_qs, u"Ǆ"_qs},
        {"upper: final sigma", CaseChange::Upper, u"ς"_qs, u"Σ"_qs},
        {"lower: dotted capital I maps to plain i", CaseChange::Lower, u"İ"_qs, u"i"_qs},
        {"upper: dotless i maps to plain I", CaseChange::Upper, u"ı"_qs, u"I"_qs},
        {"upper: a pair of surrogates maps as one character", CaseChange::Upper, u"\U00010428"_qs,
         u"\U00010400"_qs},
        {"lower: a lone surrogate stays", CaseChange::Lower, QString(QChar(0xD801)) + u"A"_qs,
         QString(QChar(0xD801)) + u"a"_qs},
        {"line breaks stay", CaseChange::Upper, u"a\r\nb\n"_qs, u"A\r\nB\n"_qs},
        {"empty text", CaseChange::Invert, QString(), QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(editing::changeCase(c.in, c.change), c.out) << c.name;
        if (!c.in.contains(QChar(0xD801))) {  // a lone surrogate has no UTF-8 form
            EXPECT_EQ(editing::changeCase(QByteArrayView(c.in.toUtf8()), c.change), c.out.toUtf8()) << c.name;
        }
    }
}

TEST(CaseConversion, Utf8KeepsBytesThatAreNoUtf8)
{
    // "été" in Latin-1, a stray continuation byte, a truncated sequence at the end.
    const QByteArray latin1("\xE9t\xE9 \x80x \xC3", 9);
    // Only the ASCII letters t and x change. The bytes between them are neither dropped nor
    // replaced by U+FFFD, so text in another charset keeps its content.
    EXPECT_EQ(editing::changeCase(QByteArrayView(latin1), CaseChange::Upper),
              QByteArray("\xE9T\xE9 \x80X \xC3", 9));
    // The invalid first byte counts as the first character, so the T after it is lowered and not
    // kept as a capital.
    EXPECT_EQ(editing::capitalised(QByteArrayView("\xE9T\xE9")), QByteArray("\xE9t\xE9"));
}

TEST(CaseConversion, NoCodeUnitChangesLength)
{
    for (CaseChange change : {CaseChange::Upper, CaseChange::Lower, CaseChange::Invert}) {
        QString all;
        // Takes in each UTF-16 unit once, lone surrogates included. The next loop samples every
        // seventh code point above, each of which adds two units.
        for (char32_t c = 0; c <= 0xFFFF; ++c) all += QChar(char16_t(c));
        for (char32_t c = 0x10000; c <= 0x10FFFF; c += 7) all += QString::fromUcs4(&c, 1);
        const QString converted = editing::changeCase(all, change);
        ASSERT_EQ(converted.size(), all.size()) << int(change);
        QString valid = all;  // lone surrogates have no UTF-8 form
        // This drops the halves of valid pairs as well, so the comparison with UTF-8 covers only
        // characters of one unit.
        valid.removeIf([](QChar c) { return c.isSurrogate(); });
        ASSERT_EQ(editing::changeCase(QByteArrayView(valid.toUtf8()), change),
                  editing::changeCase(valid, change).toUtf8())
            << int(change);
    }
}

TEST(CaseConversion, Capitalised)
{
    struct Case {
        const char* name;
        QString in, out;
    };
    // The whole text counts as one word: a full stop does not start a new capital, and a digit in
    // front uses up the first place. A surrogate pair is one first character, so U+10428 goes up
    // as a whole and the U+10400 after it goes down.
    const Case cases[] = {
        {"only the very first character is capitalised", u"hELLO. wORLD"_qs, u"Hello. world"_qs},
        {"a word", u"WORLD"_qs, u"World"_qs},
        {"a leading non-letter stays and the rest goes lower", u"1ABC"_qs, u"1abc"_qs},
        {"a first character of two code units", u"\U00010428\U00010400"_qs, u"\U00010400\U00010428"_qs},
        {"empty text", QString(), QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(editing::capitalised(c.in), c.out) << c.name;
        EXPECT_EQ(editing::capitalised(QByteArrayView(c.in.toUtf8())), c.out.toUtf8()) << c.name;
    }
}

}  // namespace
