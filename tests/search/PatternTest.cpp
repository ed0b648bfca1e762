// Compiling patterns, the regex replacement syntax and the bound on one line's work.
#include <gtest/gtest.h>

#include "WalkFixture.h"
#include "search/Matcher.h"

namespace {

TEST(Patterns, ReplacementSyntax)
{
    // Pattern and replacement are C++ literals, so their backslashes are doubled. The row on
    // literal characters really holds \$1\\\n, which turns into $1, one backslash and a plain n,
    // not a line break.
    struct Case {
        const char* name;
        const char* pattern;
        const char* replacement;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"$n puts a group", "(a)(b)", "$2$1", "ab", "ba"},
        {"${n} puts a group before digits", "(a)", "${1}0", "a", "a0"},
        {"$& and ${&} are the whole match", "ab", "[$&|${&}]", "ab", "[ab|ab]"},
        {"$10 without a tenth group is group 1 and a 0", "(a)", "$10", "a", "a0"},
        {"$10 with ten groups is group 10", "(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)", "$10", "abcdefghij", "j"},
        {"a group that does not exist is empty", "(a)", "<$9>", "a", "<>"},
        {"a group that did not take part is empty", "(a)|(b)", "<$2>", "a", "<>"},
        {"backslash takes the next character literally", "(a)", "\\$1\\\\\\n", "a", "$1\\n"},
        {"a backslash at the end stays", "(a)", "x\\", "a", "x\\"},
        {"a lone $ stays", "(a)", "$ $x ${x}", "a", "$ $x ${x}"},
        {"an unclosed brace stays", "(a)", "${1", "a", "${1"},
        {"text beyond ASCII passes through", "(a)", "é$1ü", "a", "éaü"},
    };
    for (const Case& c : cases) {
        searchtest::WalkSetup s;
        s.regex = true;
        s.replace = true;
        // The leading mark puts the caret at the start of the text. After the replacement the
        // caret stands behind the new text, hence the mark at the end of what is expected.
        EXPECT_EQ(searchtest::walk(std::string("|") + c.text, c.pattern, c.replacement, s).marked,
                  std::string(c.expected) + "|")
            << c.name;
    }
}

TEST(Patterns, PlainReplacementIsLiteral)
{
    searchtest::WalkSetup s;
    s.replace = true;
    // With the regex switch off, $& and \1 go into the text as typed instead of standing for the
    // match or a group.
    EXPECT_EQ(searchtest::walk("|a", "a", "$& \\1", s).marked, "$& \\1|");
}

TEST(Patterns, ARegexThatDoesNotCompileSaysWhy)
{
    // A failed compile gives a null matcher together with a message and a column, so callers have
    // to check the matcher before using it.
    const search::CompiledMatcher bad = search::compileMatcher("éa(b", "", {true, false, false});
    EXPECT_EQ(bad.matcher, nullptr);
    EXPECT_TRUE(bad.error.contains("parenthesis")) << bad.error.toStdString();
    // One past the pattern's four characters, where the closing bracket is missing. The é takes
    // two bytes in UTF-8 but counts as one character.
    EXPECT_EQ(bad.errorColumn, 5);
    EXPECT_NE(search::compileMatcher("éa(b", "", {false, false, false}).matcher, nullptr)
        << "the same text is fine for the plain engine";
}

TEST(Patterns, CatastrophicBacktrackingOnALongLineCountsAsNoMatch)
{
    // Without a bound this pattern takes longer than the universe on the first line.
    std::string text = "|" + std::string(20000, 'a') + "!\nword";
    searchtest::WalkSetup s;
    s.regex = true;
    // The "!" keeps $ from matching after the long run of letters, so the engine would go on
    // trying ways to divide the 20000 letters into words.
    const auto o = searchtest::walk(text, "(\\w+\\s?)+$", "", s);
    // Giving up on the first line must not end the walk: the only match counted is the word on the
    // second line, which the brackets mark below.
    EXPECT_EQ(o.count, 1);
    EXPECT_EQ(o.marked.substr(o.marked.size() - 6), "[word]");
}

}  // namespace
