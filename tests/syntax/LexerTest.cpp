// The rule engine on a made-up language that uses every kind of rule, one row per trap.
#include <gtest/gtest.h>

#include "syntax/Dump.h"
#include "syntax/Lexer.h"
#include "syntax/LineState.h"

namespace {

using namespace syntax;

// Runs a small invented language through the lexer and compares the result with text dumps, then
// checks the pieces below it: line splitting, run merging and the packing of line states. The
// rules name their styles by the strings in this table, and a run's style is an index into it. A
// lexer built from kTest takes each case's text line by line, passing the end state of one line to
// the next, so the multi-line cases test that state as well as the runs.
constexpr Attribute kAttrs[] = {
    {"Comment"}, {"Ident"}, {"Key"}, {"Num"},   {"Float"}, {"Hex"}, {"Oct"}, {"Str"},
    {"Sym"},     {"Space"}, {"Dir"}, {"Other"}, {"Asm"},   {"Sec"}, {"Var"},
};

// Matcher for the custom rule: returns how many bytes the token takes from pos, or 0 when there is
// no match. The scan stops at the end of the line.
std::size_t variable(std::string_view line, std::size_t pos)  // $name
{
    std::size_t p = pos + 1;
    while (p < line.size() && std::isalpha(static_cast<unsigned char>(line[p]))) ++p;
    // For "$abc" at 0, p stops at 4 and the length is 4. For a lone $, p stays at 1, so the result
    // is 0 and the character is left to be styled as Other.
    return p > pos + 1 ? p - pos : 0;
}

// Several rows can match at the same place: three quotes also begin with one quote, and two rows
// share the plain quote but differ in prefix and flags. The cases below pin down which one wins. A
// quote with no prefix behaves like the L row, with backslash escapes and continuation.
constexpr Rule kRules[] = {
    directive("#", "Dir", AtFirstNonBlank | Continuation),
    lineComment("//", "Comment", Continuation),
    block("(*", "*)", "Comment", Nested),
    block("/*", "*/", "Comment"),
    string("\"\"\"", "Str", MultiLine),
    string("\"", "Str", RawDelimiter, "R"),
    string("\"", "Str", BackslashEscape | Continuation, "L"),
    string("'", "Str", DoubledEscape),
    span("[", "]", "Sec", AtLineStart),
    block("begin", "end", "Asm", IgnoreCase | WordStart | WordEnd, "Key"),
    custom("$", variable, "Var"),
    number(kCNumbers, "Num", "Float", "Hex", "Oct"),
    keywords("Key", "if else while"),
    keywords("Key", "SELECT", IgnoreCase),
};

// The characters # $ [ ] are left out of the symbols, so they come out as Other wherever no rule
// takes them, which several cases rely on.
constexpr Language kTest{
    .name = "Test",
    .attributes = kAttrs,
    .rules = kRules,
    .identifier = "Ident",
    .symbol = "Sym",
    .symbols = "(){};=+-*/.,<>",
    .other = "Other",
};

struct Case {
    const char* name;
    // A view carries its own length, so a text can hold a NUL byte, as the control byte row does
    // with length 4.
    std::string_view text;
    // Each run is written as its attribute name in braces followed by its text, and each line ends
    // with a line feed; an empty line gives just the line feed.
    std::string_view dump;
};

// The nesting row shows how state is carried: "(* (*" ends its line at depth 2, the "*)" on the
// next line brings it to 1, and the one after closes the comment, so x is an identifier again. In
// the raw string row with tag ab, the text ba)" has a closing parenthesis and a quote but not the
// tag between them, so the string goes on to )ab".
const Case kCases[] = {
    {"keywords, identifiers and symbols", "if (x) y;",
     "{Key}if{Space} {Sym}({Ident}x{Sym}){Space} {Ident}y{Sym};\n"},
    {"a case-insensitive list matches any case", "select Select", "{Key}select{Space} {Key}Select\n"},
    {"a case-sensitive list does not", "If", "{Ident}If\n"},
    {"a keyword inside a longer word is no keyword", "ifx elsewhere", "{Ident}ifx{Space} {Ident}elsewhere\n"},
    {"a line comment runs to the line end", "a // b", "{Ident}a{Space} {Comment}// b\n"},
    {"a backslash ending a line comment continues it", "// a \\\nb\nc",
     "{Comment}// a \\\n{Comment}b\n{Ident}c\n"},
    {"a block comment runs over lines", "a /* b\nc */ d",
     "{Ident}a{Space} {Comment}/* b\n{Comment}c */{Space} {Ident}d\n"},
    {"nested comments need every close", "(* a (* b *) c *) d",
     "{Comment}(* a (* b *) c *){Space} {Ident}d\n"},
    {"the nesting depth survives the line end", "(* (*\n*)\n*) x",
     "{Comment}(* (*\n{Comment}*)\n{Comment}*){Space} {Ident}x\n"},
    {"an escaped quote does not end a string", "\"a\\\"b\" c", "{Str}\"a\\\"b\"{Space} {Ident}c\n"},
    {"an unterminated string ends with its line", "\"abc\nd", "{Str}\"abc\n{Ident}d\n"},
    {"a backslash at the end continues a string", "\"ab\\\ncd\" e",
     "{Str}\"ab\\\n{Str}cd\"{Space} {Ident}e\n"},
    {"a doubled quote stands for itself", "'it''s' x", "{Str}'it''s'{Space} {Ident}x\n"},
    {"a multi-line string keeps its state", "\"\"\"a\n\nb\"\"\" c",
     "{Str}\"\"\"a\n\n{Str}b\"\"\"{Space} {Ident}c\n"},
    {"a prefix joins the string, a longer word does not", "L\"w\" Lx\"v\"",
     "{Str}L\"w\"{Space} {Ident}Lx{Str}\"v\"\n"},
    {"a raw string ends only at its tag", "R\"x(a)\" b\nc)x\" d",
     "{Str}R\"x(a)\" b\n{Str}c)x\"{Space} {Ident}d\n"},
    {"a raw string's tag is kept exactly, not as a hash", "R\"ab(x\nba)\" )ab\" y",
     "{Str}R\"ab(x\n{Str}ba)\" )ab\"{Space} {Ident}y\n"},
    {"a raw string without its parenthesis is a plain string", "R\"ab\" c",
     "{Ident}R{Str}\"ab\"{Space} {Ident}c\n"},
    {"numbers in each form", "12 0x1F 017 0b1 1.5 1e3 .5 1'000 7UL 2.f",
     "{Num}12{Space} {Hex}0x1F{Space} {Oct}017{Space} {Num}0b1{Space} {Float}1.5{Space} {Float}1e3{Space} "
     "{Float}.5{Space} {Num}1'000{Space} {Num}7UL{Space} {Float}2.f\n"},
    {"a range is two integers", "1..2", "{Num}1{Sym}..{Num}2\n"},
    {"a point before a name is a member access", "1.x", "{Num}1{Sym}.{Ident}x\n"},
    {"a directive keeps comments, and a backslash continues it", "#define A \\\n  B // c\nx",
     "{Dir}#define A \\\n{Dir}  B {Comment}// c\n{Ident}x\n"},
    {"a block comment inside a directive returns to it", "# a /* b */ c",
     "{Dir}# a {Comment}/* b */{Dir} c\n"},
    {"a directive only where blanks precede it", "x # y", "{Ident}x{Space} {Other}#{Space} {Ident}y\n"},
    {"a span needs its close on the line", "[sec] x\n[open",
     "{Sec}[sec]{Space} {Ident}x\n{Other}[{Ident}open\n"},
    {"a span rule applies only at line start", " [a]", "{Space} {Other}[{Ident}a{Other}]\n"},
    {"a word block uses the delimiters' attribute", "BEGIN mov\nax End x",
     "{Key}BEGIN{Asm} mov\n{Asm}ax {Key}End{Space} {Ident}x\n"},
    {"a word block does not open inside a word", "beginning", "{Ident}beginning\n"},
    {"a custom rule", "$abc $", "{Var}$abc{Space} {Other}$\n"},
    {"non-ASCII letters are identifier characters", "caf\xC3\xA9 = 1",
     "{Ident}caf\xC3\xA9{Space} {Sym}={Space} {Num}1\n"},
    {"control bytes are shown escaped and count as other", std::string_view("a\0b\x01", 4),
     "{Ident}a{Other}\\x00{Ident}b{Other}\\x01\n"},
    {"an empty line keeps the state", "/*\n\n*/", "{Comment}/*\n\n{Comment}*/\n"},
};

TEST(Lexer, Rules)
{
    const Lexer lexer(kTest);
    for (const Case& c : kCases) EXPECT_EQ(dumpText(lexer, c.text), c.dump) << c.name;
}

TEST(Lexer, StateAtLineEnds)
{
    const Lexer lexer(kTest);
    struct StateCase {
        const char* name;
        std::string_view text;
        bool openAtEnd;
    };
    // Each text is a single line. In "(* (* *)" two comments open and one closes, so one level is
    // still open at the end.
    const StateCase cases[] = {
        {"closed comment ends in the initial state", "a /* b */", false},
        {"open comment", "a /* b", true},
        {"open nested comment", "(* (* *)", true},
        {"continued directive", "#if a \\", true},
        {"directive without continuation", "#if a", false},
        {"unterminated plain string", "\"abc", false},
        {"open raw string", "R\"(abc", true},
        {"open word block", "begin", true},
    };
    for (const StateCase& c : cases) {
        const auto lines = lexText(lexer, c.text);
        ASSERT_EQ(lines.size(), 1u) << c.name;
        // The initial state is 0, so any other value means something carries over to the next
        // line.
        EXPECT_EQ(lines[0].endState != 0, c.openAtEnd) << c.name;
    }
}

TEST(Lexer, SplitLinesAsScintilla)
{
    using V = std::vector<std::string_view>;
    EXPECT_EQ(splitLines("a\r\nb\nc\rd"), (V{"a", "b", "c", "d"}));
    // The first CR ends the line a by itself; the second belongs with the LF and ends an empty
    // line.
    EXPECT_EQ(splitLines("a\r\r\nb"), (V{"a", "", "b"}));
    // A line end at the very end of the text starts no further line, and an empty text has no
    // lines at all.
    EXPECT_EQ(splitLines("a\n"), (V{"a"}));
    EXPECT_EQ(splitLines(""), V{});
}

TEST(Lexer, RunsMergeAndShift)
{
    Runs runs;
    runs.add(0, 2, 1);
    runs.add(2, 3, 1);  // adjacent, same style: one run
    runs.add(5, 1, 2);
    // The offset and the shift apply to runs added from here on, not to those already stored:
    // start 0 becomes 100 and style 0 becomes 10.
    runs.styleOffset = 10;
    runs.shift = 100;
    runs.add(0, 4, 0);
    EXPECT_EQ(runs.items(), (std::vector<syntax::Run>{{0, 5, 1}, {5, 1, 2}, {100, 4, 10}}));
}

}  // namespace

namespace {

TEST(LineState, ContextsPackToOneValueEach)
{
    EXPECT_EQ(syntax::packContext(5), 5u) << "bits alone are their own value";
    // Text does not fit beside the bits in one number, so the context is kept elsewhere and the
    // value is marked with kInternedState.
    const syntax::State eot = syntax::packContext(3, "EOT");
    EXPECT_TRUE(eot & syntax::kInternedState);
    // The text is built at run time, so it has another address; equal values show that contexts
    // are compared by content. Comparing two line states as plain numbers depends on this.
    EXPECT_EQ(syntax::packContext(3, std::string("EO") + "T"), eot) << "the same context, the same value";
    EXPECT_NE(syntax::packContext(3, "EOF"), eot);
    EXPECT_NE(syntax::packContext(4, "EOT"), eot);
    // A context can hold another packed state as its inner one, here the one with EOT, which comes
    // back through inner below.
    const syntax::State nested = syntax::packContext(1, {}, eot);
    EXPECT_NE(nested, eot);
    const syntax::Context c = syntax::unpackContext(nested);
    EXPECT_EQ(c.bits, 1u);
    EXPECT_EQ(syntax::unpackContext(c.inner).text, "EOT");
    // A marked value that was never handed out must unpack to an empty context.
    EXPECT_EQ(syntax::unpackContext(syntax::kInternedState | 0x7FFFFFFF).bits, 0u)
        << "a state from elsewhere";
}

}  // namespace
