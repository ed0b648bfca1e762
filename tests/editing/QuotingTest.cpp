/*
 * Checks quoting and its inverse on plain strings, without an editor. Both functions exist for
 * QString and for UTF-8 bytes, and each table row runs through both, so the two overloads must
 * agree.
 */
#include <gtest/gtest.h>

#include "editing/Quoting.h"

namespace {

TEST(Quoting, Quote)
{
    struct Case {
        const char* name;
        QString in, out;
    };
    const Case cases[] = {
        {"a quote inside is doubled", u"it's"_qs, u"'it''s'"_qs},
        {"several lines make one string", u"a\r\nb"_qs, u"'a\r\nb'"_qs},
        {"a lone quote", u"'"_qs, u"''''"_qs},
        {"empty text", QString(), u"''"_qs},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(editing::quoted(c.in), c.out) << c.name;
        EXPECT_EQ(editing::quoted(QByteArrayView(c.in.toUtf8())), c.out.toUtf8()) << c.name;
    }
}

TEST(Quoting, Dequote)
{
    struct Case {
        const char* name;
        QString in, out;
    };
    // Input that does not count as a quoted string comes back unchanged, opening quote included,
    // as with 'abc. In 'abc'' the last two quotes are read as a pair, so the string has no closing
    // quote and still gives abc'.
    const Case cases[] = {
        {"pairs become one quote", u"'it''s'"_qs, u"it's"_qs},
        {"text after the closing quote is dropped", u"'abc'def"_qs, u"abc"_qs},
        {"two quotes alone are the empty string", u"''"_qs, QString()},
        {"an empty string followed by text is no string", u"''x"_qs, u"''x"_qs},
        {"no closing quote and no quote at the end", u"'abc"_qs, u"'abc"_qs},
        {"not starting with a quote", u"abc'"_qs, u"abc'"_qs},
        {"a lone quote gives the empty text", u"'"_qs, QString()},
        {"an unclosed string ending in a pair", u"'abc''"_qs, u"abc'"_qs},
        {"a string holding only a quote", u"''''"_qs, u"'"_qs},
        {"line breaks inside stay", u"'a\r\nb'"_qs, u"a\r\nb"_qs},
        {"empty text", QString(), QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(editing::dequoted(c.in), c.out) << c.name;
        EXPECT_EQ(editing::dequoted(QByteArrayView(c.in.toUtf8())), c.out.toUtf8()) << c.name;
    }
}

TEST(Quoting, DequoteUndoesQuote)
{
    // The text of two quotes becomes six: one on each side and two pairs between them, which
    // dequoting must not take for an early end.
    for (const QString& s : {u"it's"_qs, u"''"_qs, u"a'\nb'"_qs, u"x"_qs})
        EXPECT_EQ(editing::dequoted(editing::quoted(s)), s) << s.toStdString();
}

}  // namespace
