// The search walk: range, direction, caret conditions, engines and replacement, drawn as
// texts with marks (see WalkFixture.h).
#include <gtest/gtest.h>

#include "WalkFixture.h"

using searchtest::Outcome;
using searchtest::walk;
using searchtest::WalkSetup;

namespace {

// One row of a table. The texts before and after carry marks, and count is the number of matches
// the walk came to, including those that were answered with No or Cancel.
struct Case {
    const char* name;
    const char* before;
    const char* pattern;
    const char* replacement;
    WalkSetup setup;
    const char* after;
    int count;
};

WalkSetup fwd()
{
    return {};
}
WalkSetup back()
{
    WalkSetup s;
    s.backwards = true;
    return s;
}
// The setup is taken by value, so the caller's copy stays as it was. A plain function pointer
// accepts lambdas without captures, which is all the tables need.
WalkSetup with(WalkSetup s, void (*change)(WalkSetup&))
{
    change(s);
    return s;
}

// EXPECT lets the remaining cases run after a failure, and the name tells which row failed.
void expectCases(const Case* cases, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        const Case& c = cases[i];
        const Outcome o = walk(c.before, c.pattern, c.replacement, c.setup);
        EXPECT_EQ(o.marked, c.after) << c.name;
        EXPECT_EQ(o.count, c.count) << c.name;
    }
}

TEST(SearchWalk, FindRangesDirectionsAndCaret)
{
    // For "a|aaa" and "aa" the line's matches are at 0 and 2. The first begins before the caret at
    // 1, so the second is taken. Backwards from "aaa|a" the match at 2 would end at 4, past the
    // caret at 3, so the one at 0 is taken. A backward find draws its selection as "]aa[", with
    // the caret at the beginning.
    const Case cases[] = {
        {"forward: a match on the caret's line must begin at or after the caret", "a|b ab ab", "ab", "",
         fwd(), "ab [ab] ab", 1},
        {"forward: a match beginning at the caret counts", "ab|ab", "ab", "", fwd(), "ab[ab]", 1},
        {"forward: matches are found from the line's start without overlap", "a|aaa", "aa", "", fwd(),
         "aa[aa]", 1},
        {"forward: nothing after the caret is not found", "ab|", "ab", "", fwd(), "ab|", 0},
        {"forward: the next line when the caret's line has none", "x|y\nab", "ab", "", fwd(), "xy\n[ab]", 1},
        {"backwards: a match must end at or before the caret", "ab ab|ab", "ab", "", back(), "ab ]ab[ab", 1},
        {"backwards: the rightmost of the line's left-to-right matches", "aaa|a", "aa", "", back(), "]aa[aa",
         1},
        {"backwards: the previous line when the caret's line has none", "ab\nx|y", "ab", "", back(),
         "]ab[\nxy", 1},
        {"entire scope ignores the caret", "ab |ab", "ab", "",
         with(fwd(), [](WalkSetup& s) { s.entireScope = true; }), "[ab] ab", 1},
        {"entire scope backwards starts at the end", "a|b ab", "ab", "",
         with(back(), [](WalkSetup& s) { s.entireScope = true; }), "ab ]ab[", 1},
        {"selection only: the match must lie inside the selection", "ab [a ab] ab", "ab", "",
         with(fwd(), [](WalkSetup& s) { s.selectionOnly = true; }), "ab a [ab] ab", 1},
        {"selection only: a match crossing the selection's end is not taken", "[ab a]b", "ab", "",
         with(fwd(), [](WalkSetup& s) { s.selectionOnly = true; }), "[ab] ab", 1},
        {"selection only: the found match is the next range, so it is found again", "[ab] ab", "ab", "",
         with(fwd(), [](WalkSetup& s) { s.selectionOnly = true; }), "[ab] ab", 1},
        {"selection only: a backward selection limits a forward search the same way", "]ab a[b", "b", "",
         with(fwd(), [](WalkSetup& s) { s.selectionOnly = true; }), "a[b] ab", 1},
        {"column block: only the block's columns of each line", "[xab\nxab\nx]ab", "a", "",
         with(fwd(),
              [](WalkSetup& s) {
                  // The right column is exclusive, so this block holds the "x" of each line, and
                  // the "a" in column 1 lies just outside.
                  s.selectionOnly = true;
                  s.columnLeft = 0;
                  s.columnRight = 1;
              }),
         "[xab\nxab\nx]ab", 0},
        {"column block: a match inside the block on a later line", "[xyab\nxa\nx]b", "a", "",
         with(fwd(),
              [](WalkSetup& s) {
                  // Column 1 holds "y" on the first line and "a" on the second. The "a" of the
                  // first line is in column 2 and must be passed over.
                  s.selectionOnly = true;
                  s.columnLeft = 1;
                  s.columnRight = 2;
              }),
         "xyab\nx[a]\nxb", 1},
        {"line breaks of every kind end lines", "|x\r\ny\rz\nab", "ab", "", fwd(), "x\r\ny\rz\n[ab]", 1},
        {"backwards over CR, LF and CR LF", "ab\rx\r\ny\nz|", "ab", "", back(), "]ab[\rx\r\ny\nz", 1},
        {"bytes that are not UTF-8 do not stop the search", "|\xff\xfe a", "a", "", fwd(), "\xff\xfe [a]", 1},
    };
    expectCases(cases, std::size(cases));
}

TEST(SearchWalk, PlainAndRegexEngines)
{
    auto set = [](void (*f)(WalkSetup&)) { return with(fwd(), f); };
    // The literal with \x80 is split before "foo" because a hex escape takes in every hex digit
    // that follows, and "f" is one. The row for "a|aa" shows that a line is matched from its
    // start, even when the caret is further on: "^a" matches at 0, before the caret, so the search
    // goes on to the next line.
    const Case cases[] = {
        {"plain: case is ignored unless asked for", "|x FOO", "foo", "", fwd(), "x [FOO]", 1},
        {"plain: case sensitive misses other letters", "|x FOO", "foo", "",
         set([](WalkSetup& s) { s.matchCase = true; }), "|x FOO", 0},
        {"plain: case is folded beyond ASCII", "|x ÄÖÜ", "äöü", "", fwd(), "x [ÄÖÜ]", 1},
        {"plain: whole words skip a match inside a longer word", "|foobar foo", "foo", "",
         set([](WalkSetup& s) { s.wholeWord = true; }), "foobar [foo]", 1},
        {"plain: whole words know letters beyond ASCII", "|éfoo foo", "foo", "",
         set([](WalkSetup& s) { s.wholeWord = true; }), "éfoo [foo]", 1},
        {"plain: whole words take bytes that are not UTF-8 for no letters",
         "|\xF8\x80\x80"
         "foo",
         "foo", "", set([](WalkSetup& s) { s.wholeWord = true; }), "\xF8\x80\x80[foo]", 1},
        {"plain: whole words on a line of only rejected matches", "|xfoo\nfoo", "foo", "",
         set([](WalkSetup& s) { s.wholeWord = true; }), "xfoo\n[foo]", 1},
        {"plain: regex characters are plain text", "|a.c abc", "a.c", "", fwd(), "[a.c] abc", 1},
        {"plain: a search text with a line break never matches", "|a\nb", "a\nb", "", fwd(), "|a\nb", 0},
        {"regex: a dot is any character", "|xabc", "a.c", "", set([](WalkSetup& s) { s.regex = true; }),
         "x[abc]", 1},
        {"regex: whole words are ignored", "|foobar", "foo", "", set([](WalkSetup& s) {
             // Both are set on purpose: with plain text, whole words would reject the "foo" inside
             // "foobar".
             s.regex = true;
             s.wholeWord = true;
         }),
         "[foo]bar", 1},
        {"regex: case is ignored when off", "|FOO", "fo+", "", set([](WalkSetup& s) { s.regex = true; }),
         "[FOO]", 1},
        {"regex: case sensitive", "|FOO foo", "fo+", "", set([](WalkSetup& s) {
             // Without this the pattern would already match "FOO" at the caret.
             s.regex = true;
             s.matchCase = true;
         }),
         "FOO [foo]", 1},
        {"regex: ^ anchors at each line's start", "|xa\nab", "^a", "",
         set([](WalkSetup& s) { s.regex = true; }), "xa\n[a]b", 1},
        {"regex: the caret's line is matched whole, so ^ does not match at the caret", "a|aa\nab", "^a", "",
         set([](WalkSetup& s) { s.regex = true; }), "aaa\n[a]b", 1},
        {"regex: a match never spans a line end", "|ab\ncd", "b\\s*c", "",
         set([](WalkSetup& s) { s.regex = true; }), "|ab\ncd", 0},
        {"regex: an empty match at the caret is passed over", "|ab", "x*", "",
         set([](WalkSetup& s) { s.regex = true; }), "a|b", 1},
        {"regex: $ is the end of each line", "|ab\r\ncd", "b$", "", set([](WalkSetup& s) { s.regex = true; }),
         "a[b]\r\ncd", 1},
    };
    expectCases(cases, std::size(cases));
}

// An empty string of answers means no questions at all: each match is replaced. That differs from
// running out of letters, which cancels.
WalkSetup replacing(std::string answers, bool backwards = false)
{
    WalkSetup s;
    s.replace = true;
    s.answers = std::move(answers);
    s.backwards = backwards;
    return s;
}

TEST(SearchWalk, ReplaceQuestionsAndCounts)
{
    // In the first row the matches at 0 and 4 are replaced and the one at 2 is kept. All three
    // count, and the caret follows the last replacement. With "YC" the second match counts as
    // well, but it stays in the text and is selected. Backwards the first letter answers the
    // rightmost match. Replacing "a" by "aa" ends after two matches, since inserted text is not
    // searched again.
    const Case cases[] = {
        {"Yes, No, Yes: the caret ends after the last replacement", "|a a a", "a", "b", replacing("YNY"),
         "b a b|", 3},
        {"No to every question changes nothing; the last match stays selected", "|a a a", "a", "b",
         replacing("NNN"), "a a [a]", 3},
        {"Cancel keeps what was replaced and leaves that match selected", "|a a a", "a", "b", replacing("YC"),
         "b [a] a", 2},
        {"Yes to all at the first question replaces the rest without asking", "|a a a\na", "a", "b",
         replacing("A"), "b b b\nb|", 4},
        {"Yes, then Yes to all", "|a a a", "a", "bb", replacing("YA"), "bb bb bb|", 3},
        {"without questions every match goes", "|a a", "a", "xyz", replacing(""), "xyz xyz|", 2},
        {"the walk continues after the inserted text", "|aa", "a", "aa", replacing(""), "aaaa|", 2},
        {"only matches after the caret", "a |a", "a", "b", replacing(""), "a b|", 1},
        {"backwards: from the right, the caret before the last replacement", "a a a|", "a", "b",
         replacing("", true), "|b b b", 3},
        {"backwards with questions", "a a a|", "a", "b", replacing("YNY", true), "|b a b", 3},
        {"backwards cancel leaves the match selected backwards", "a a a|", "a", "b", replacing("YC", true),
         "a ]a[ b", 2},
        {"a replacement with line breaks", "|a a", "a", "x\ny", replacing(""), "x\ny x\ny|", 2},
        {"a replacement with line breaks, backwards", "a a|", "a", "x\ny", replacing("", true), "|x\ny x\ny",
         2},
        {"nothing to replace", "|b", "a", "c", replacing("Y"), "|b", 0},
    };
    expectCases(cases, std::size(cases));
    // The table has no column for the questions. Three matches with a single question show that
    // "A" covers the rest.
    EXPECT_EQ(walk("|a a a", "a", "b", replacing("A")).asked, 1);
}

TEST(SearchWalk, RegexReplacementUsesTheMatchOnItsOriginalLine)
{
    WalkSetup s = replacing("");
    s.regex = true;
    // In "aaa" the lookbehind matches at 1 and 2. The second match needs the "a" at 1, which has
    // already been replaced, so matching must use the original line to give "abb". For "x*" on
    // "ab" the empty matches are at 0, 1 and 2, the line's end included, hence three dashes. In
    // the last row the selection ends at 3, where the second line starts, and that line gets no
    // ">".
    const Case cases[] = {
        {"groups swap", "|john@example", "(\\w+)@(\\w+)", "$2 at $1", s, "example at john|", 1},
        {"lookbehind sees the line as it was before the first replacement", "|aaa", "(?<=a)a", "b", s, "abb|",
         2},
        {"an empty match at each line's start", "|a\nb", "^", "> ", s, "> a\n> |b", 2},
        {"empty and non-empty matches do not overlap", "|ab", "x*", "-", s, "-a-b-|", 3},
        {"a selection ending where a line starts takes nothing of that line", "[xy\n]ab", "^", ">",
         with(s, [](WalkSetup& x) { x.selectionOnly = true; }), ">|xy\nab", 1},
    };
    expectCases(cases, std::size(cases));
}

TEST(SearchWalk, ReplaceAllWritesFewLargeEditsAndKeepsEveryMatch)
{
    std::string text, expected;
    // Of the 50000 lines, 16667 have an index divisible by 3 and hold no match. The other 33333
    // hold two each, which makes the 66666 matches expected below. The two kinds of line also mix
    // CR LF with LF.
    for (int i = 0; i < 50000; ++i) {
        text += i % 3 ? "ab cd ab\r\n" : "nothing here\n";
        expected += i % 3 ? "xyz cd xyz\r\n" : "nothing here\n";
    }
    // Gathering replacements into larger edits must give the same text from either end, though
    // backwards the pieces come in reverse order.
    for (const bool backwards : {false, true}) {
        search::TextDocument doc(text);
        auto m = search::compileMatcher("ab", "xyz", {});
        // Replacing is on and questions are off, so the walk needs nobody to ask. The matcher is
        // kept in m, which outlives the walk.
        search::SearchWalk w(doc, *m.matcher, {0, doc.length(), {}}, {backwards, true, false, -1});
        while (!w.run(search::SearchWalk::Clock::now() + std::chrono::hours(1))) {
        }
        EXPECT_EQ(doc.text(), expected) << "backwards " << backwards;
        EXPECT_EQ(w.count(), 2 * 33333);
        // One edit per match would be 66666 calls.
        EXPECT_LT(doc.replaceCalls(), 10) << "replacements are written in large pieces";
    }
}

TEST(SearchWalk, SlicesAndCancel)
{
    std::string text;
    // Each line is 7 bytes long with its one "a" at offset 5. The replacement has the same length,
    // so a line's position does not depend on how many were replaced before it.
    for (int i = 0; i < 20000; ++i) text += "line a\n";
    search::TextDocument doc(text);
    auto m = search::compileMatcher("a", "b", {});
    search::SearchWalk w(doc, *m.matcher, {0, doc.length(), {}}, {false, true, false, -1});
    // A deadline already passed still lets a slice make progress, then hands back control.
    EXPECT_FALSE(w.run(search::SearchWalk::Clock::now()));
    EXPECT_GT(w.progress(), 0.0);
    EXPECT_LT(w.progress(), 1.0);
    w.cancel();
    // Read after cancel(), when the gathered replacements have been written. The number depends on
    // how much one slice handles, so just its limits are checked.
    const std::size_t replaced = std::size_t(w.replaced());
    EXPECT_GT(replaced, 0u);
    EXPECT_LT(replaced, 20000u);
    // What was gathered before the cancel is in the text, and the caret stands after it.
    EXPECT_EQ(doc.text().substr(0, 7 * replaced), [&] {
        std::string s;
        for (std::size_t i = 0; i < replaced; ++i) s += "line b\n";
        return s;
    }());
    // With two lines replaced, the second "b" is at offset 12 and the caret behind it at 13, which
    // is 7 * 2 - 1: just before the line break.
    EXPECT_EQ(doc.caret(), search::Pos(7 * replaced - 1));
}

}  // namespace

namespace {

TEST(TextDocument, LineIndexFollowsEdits)
{
    struct Edit {
        const char* name;
        search::Pos from, to;
        const char* text;
    };
    // The edits build on one another, so their offsets refer to the text left by the row before.
    // After the first, the text begins "a\nb\n", and the CR inserted at 3 lands right before an
    // LF, forming one break. The third edit then removes "a" and its break.
    const Edit edits[] = {
        {"a break inserted", 1, 1, "\n"},
        {"a CR that meets an LF becomes one break", 3, 3, "\r"},
        {"a break removed joins two lines", 0, 2, "x"},
        {"several breaks of every kind", 4, 6, "a\rb\nc\r\nd"},
        {"at the very start", 0, 0, "\r"},
    };
    search::TextDocument doc("ab\ncd\nef\r\ngh");
    for (const Edit& e : edits) {
        doc.replace(e.from, std::min(e.to, doc.length()), e.text);
        // A document built from the resulting text indexes its lines from scratch and serves as
        // the reference for the index that was updated by edits.
        search::TextDocument fresh(doc.text());
        // Includes the end of the text and the offsets between a CR and its LF, where an outdated
        // index would show first.
        for (search::Pos p = 0; p <= doc.length(); ++p) {
            EXPECT_EQ(doc.lineStart(p), fresh.lineStart(p)) << e.name << " at " << p;
            EXPECT_EQ(doc.lineEnd(p), fresh.lineEnd(p)) << e.name << " at " << p;
        }
    }
}

}  // namespace
