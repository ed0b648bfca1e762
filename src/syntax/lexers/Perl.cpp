// Perl: "#" comments and POD blocks, variables with their sigils, strings and the quote-like
// operators (q qq qw qx m qr s tr y) with any delimiters, nesting brackets and lines,
// variables inside interpolating ones, regular expressions where an operand may start,
// here-documents (their end line kept as a hash), pragmas after "use", word operators.
#include "syntax/Lexer.h"
#include "syntax/LineState.h"
#include "syntax/Quoting.h"
#include "syntax/WordTable.h"
#include "syntax/lexers/LexChars.h"

namespace syntax::lexers {
namespace {

using namespace chars;

// Lexes Perl by hand, one line at a time, because quote-like operators, POD and here-documents
// depend on what earlier lines left open. For each line lexPerl builds a fresh Perl object, whose
// run() unpacks the incoming State, finishes any open construct and then steps through the line
// token by token. code() picks the token from its first character and hands names to word() and
// quotes to startQuote() and quoted(). Whatever is still open at the end is packed into the State
// returned for the next line.
enum A {
    Comment,
    Identifier,
    IllegalChar,
    ReservedWord,
    Number,
    Operator,
    Pragma,
    Space,
    String,
    Symbol,
    Variable,
    kAttrCount
};

// The entries must follow the order of enum A, whose values are passed to Runs as styles. The
// assertion below compares only the counts, so swapped entries would compile and show wrong
// colours.
constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic},
    {"Identifier"},
    {"IllegalChar", kRed, Underline},
    {"ReservedWord", kNavy, Bold},
    {"Number", kBlue},
    {"Operator", kNavy},
    {"Pragma", kBrown, Bold},
    {"Space"},
    {"String", kMaroon},
    {"Symbol"},
    {"Variable", kPurple},
};
static_assert(std::size(kAttrs) == kAttrCount);

constexpr std::string_view kWords =
    "BEGIN END INIT CHECK UNITCHECK DESTROY AUTOLOAD __END__ __DATA__ __FILE__ __LINE__ __PACKAGE__ __SUB__ "
    "if elsif else unless while until for foreach do last next redo goto return sub my our local state use "
    "no require package defined undef wantarray eval die warn print printf say sprintf open close binmode "
    "eof read readline chomp chop chr ord lc uc lcfirst ucfirst length substr index rindex join split push "
    "pop shift unshift splice reverse sort keys values each exists delete map grep scalar ref bless exit "
    "sleep time localtime gmtime system exec fork wait waitpid kill abs int sqrt sin cos atan2 exp log hex "
    "oct rand srand pack unpack lock tie untie tied caller chdir mkdir rmdir unlink rename opendir readdir "
    "closedir stat lstat chmod chown utime glob select format write sprintf local continue given when "
    "default";

constexpr std::string_view kOperators = "lt gt le ge eq ne cmp and or not xor x";

constexpr std::string_view kPragmas =
    "strict warnings utf8 lib constant integer vars feature parent base overload bytes locale bigint bignum "
    "bigrat subs diagnostics autodie open sort less threads fields mro experimental version";

// State: bits 0-2 the mode. In a quote-like construct: bits 3-10 its closing delimiter,
// 11-14 the depth of nested brackets, 15-16 the parts still to come (s and tr have two),
// bit 17 "interpolates", bit 18 "the next part's opening delimiter is still to come". In a
// here-document: bit 3 "its end may be indented", bit 4 "literal", and the end word as the
// context's text.
enum Mode : State { kCode, kPod, kQuote, kHereDoc };
constexpr int kCloseShift = 3, kDepthShift = 11, kPartsShift = 15;
constexpr State kInterpolates = 1u << 17, kNeedOpen = 1u << 18;
// These reuse bits 3 and 4 of the closing delimiter. That works because the mode in the low bits
// decides how the rest is read, so test the mode first.
constexpr State kIndented = 1u << 3, kLiteral = 1u << 4;

bool nameChar(unsigned char c)
{
    return nameStart(c) || (c >= '0' && c <= '9');
}

// 42, 1_000, 0x1F, 0b101, 017, 1.5, 1e-3; not the ".." of a range.
constexpr std::uint32_t kNumbers =
    HexPrefix | BinaryPrefix | UnderscoreSep | Fraction | PointNeedsDigit | Exponent;

// A name, with package parts: Foo::Bar.
std::size_t perlNameEnd(std::string_view line, std::size_t p)
{
    const std::size_t n = line.size();
    // A "::" is crossed only when a name goes on behind it: Foo::Bar gives 8, while "Foo::" stops
    // at 3 and leaves the colons.
    while (p < n && (nameChar(static_cast<unsigned char>(line[p])) ||
                     (line[p] == ':' && p + 2 < n && line[p + 1] == ':' &&
                      nameStart(static_cast<unsigned char>(line[p + 2])))))
        p += line[p] == ':' ? 2 : 1;
    return p;
}

// <<"EOT", <<'EOT', <<EOT, <<~EOT
constexpr HereDocSyntax kHereDocs{.indentMarks = "~", .quotes = "\"'", .nameEnd = perlNameEnd};

struct Perl {
    std::string_view line;
    Runs& out;
    // Set from line, so line has to stay declared before it.
    std::size_t n = line.size();
    // quote holds the construct's fields at their places in State but with the mode bits clear;
    // run() adds the mode when it packs the result.
    State mode = kCode, quote = 0;
    State pending = 0;  // a here-document starting on the next line, its end word in `endWord`
    std::string_view endWord{};
    // Starts as false on every line and is not carried over in State, so a "/" that opens a line
    // of code begins a regular expression.
    bool operand = false;  // the last token ended an operand: "/" and "%" are operators

    std::size_t nameEnd(std::size_t p) const { return perlNameEnd(line, p); }

    // $name $pkg::name ${name} $#array @$ref $1 (and, in code, $_ $! $@ and the like): length or 0.
    std::size_t variable(std::size_t p, bool inString) const
    {
        const char sigil = line[p];
        std::size_t q = p + 1;
        if (q >= n) return 0;
        // The "#" belongs to the variable only if a name, a brace or another "$" follows, as in
        // $#array or $#{$r}.
        if (sigil == '$' && line[q] == '#' && q + 1 < n &&
            (nameStart(static_cast<unsigned char>(line[q + 1])) || line[q + 1] == '{' || line[q + 1] == '$'))
            ++q;
        // Runs to the first "}", or to the end of the line if there is none.
        if (line[q] == '{') {
            const std::size_t close = line.find('}', q);
            return (close == std::string_view::npos ? n : close + 1) - p;
        }
        // Steps over the inner "$" of a dereference, so @$ref and $$ref are single tokens. A "$$"
        // with neither name nor brace behind it stays for the punctuation test at the end.
        if (line[q] == '$' && q + 1 < n &&
            (nameStart(static_cast<unsigned char>(line[q + 1])) || line[q + 1] == '{'))
            ++q;
        if (nameStart(static_cast<unsigned char>(line[q])) ||
            (line[q] == ':' && q + 1 < n && line[q + 1] == ':'))
            return nameEnd(q + (line[q] == ':' ? 2 : 0)) - p;
        // From here on only "$" can match: digits and punctuation name variables for no other
        // sigil, so "@ " gives 0.
        if (sigil != '$') return 0;
        if (digit(line[q])) {
            while (q < n && digit(line[q])) ++q;
            return q - p;
        }
        // The set is shorter in strings because punctuation after a "$" there is mostly plain
        // text: "$." is a variable in code but not between quotes.
        const std::string_view special = inString ? "!@&" : "&`'+!@/\\,;.0<>[]^$?:-|~=%*\"";
        return special.find(line[q]) != std::string_view::npos ? 2 : 0;
    }

    // Variables inside interpolating text.
    Inset interpolated(std::string_view, std::size_t p) const
    {
        // Hashes are not interpolated, so "%" is left as text.
        if (line[p] != '$' && line[p] != '@') return {};
        return {variable(p, true), Variable};
    }

    // The body of a quote-like construct from p, up to its last delimiter and modifiers.
    std::size_t quoted(std::size_t p)
    {
        char close = char((quote >> kCloseShift) & 0xFF);
        unsigned depth = (quote >> kDepthShift) & 0xF;
        unsigned parts = (quote >> kPartsShift) & 3;
        std::size_t run = p;
        // The previous line ended between the two parts. If this one is blank as well, quote is
        // left unchanged and the wait goes on.
        if (quote & kNeedOpen) {  // between the two bracketed parts of s{...}{...}
            while (p < n && blank(line[p])) ++p;
            out.add(run, p - run, Space);
            run = p;
            if (p == n) return n;
            close = closingBracket(line[p]);
            quote &= ~kNeedOpen;
            ++p;
        }
        const bool interpolates = quote & kInterpolates;
        while (true) {
            // Only the last part sets the flag, since modifiers follow the final delimiter: in
            // s/a/b/g they come after the third slash, not the second.
            const QuoteForm form{.close = static_cast<unsigned char>(close),
                                 .open = openingBracket(close),
                                 .style = String,
                                 .flags = parts == 0};
            const QuoteEnd end =
                scanQuote(line, run, p, depth, form, out, [&](std::string_view l, std::size_t at) {
                    return interpolates ? interpolated(l, at) : Inset{};
                });
            p = run = end.pos;
            if (!end.closed) {
                depth = end.depth;
                break;
            }
            // The construct is complete. It counts as an operand, so a "/" right after it is a
            // division.
            if (parts == 0) {
                mode = kCode;
                operand = true;
                return p;
            }
            --parts;
            depth = 0;
            // With s/a/b/ the second slash both ends "a" and opens "b": parts goes from 1 to 0 and
            // the loop scans on with the same close.
            if (!form.open) continue;  // s/a/b/: the same delimiter goes on
            // The next part brings its own brackets.
            std::size_t q = p;
            while (q < n && blank(line[q])) ++q;
            out.add(p, q - p, Space);
            run = p = q;
            if (q == n) {
                // The second part's bracket may differ from the first, so kNeedOpen makes the next
                // line read it afresh; the old close is packed but replaced then.
                quote = (quote & kInterpolates) | kNeedOpen | (State(parts) << kPartsShift) |
                        (State(static_cast<unsigned char>(close)) << kCloseShift);
                return n;
            }
            close = closingBracket(line[q]);
            ++p;
        }
        // Still open at the end of the line: the local copies of close, depth and parts go back
        // into quote, which run() returns with the mode.
        quote = (quote & kInterpolates) | (State(parts) << kPartsShift) | (State(depth) << kDepthShift) |
                (State(static_cast<unsigned char>(close)) << kCloseShift);
        return n;
    }

    // parts counts the parts after the first: 0 for most operators, 1 for s, tr and y. The
    // operator word, any blanks and the delimiter become one String run, and the body follows at
    // once.
    std::size_t startQuote(std::size_t start, std::size_t delimiter, unsigned parts, bool interpolates)
    {
        const char d = line[delimiter];
        out.add(start, delimiter + 1 - start, String);
        mode = kQuote;
        // For s{ this gives 0x283E8: "}" is 0x7D, shifted by 3 to 0x3E8, plus 0x8000 for one more
        // part and 0x20000 for interpolation. An apostrophe as delimiter switches interpolation
        // off whatever the operator.
        quote = (State(static_cast<unsigned char>(closingBracket(d))) << kCloseShift) |
                (State(parts) << kPartsShift) | (interpolates && d != '\'' ? kInterpolates : 0);
        return quoted(delimiter + 1);
    }

    // q// qq{} qw() qx m// qr s/// tr/// y///: the delimiter's position, or 0.
    std::size_t quoteLike(std::string_view word, std::size_t end) const
    {
        const std::size_t start = end - word.size();
        if (start >= 2 && line[start - 1] == '>' && line[start - 2] == '-')
            return 0;  // a method: $obj->s(...)
        if (word != "q" && word != "qq" && word != "qw" && word != "qx" && word != "m" && word != "qr" &&
            word != "s" && word != "tr" && word != "y")
            return 0;
        std::size_t d = end;
        while (d < n && blank(line[d])) ++d;
        if (d >= n) return 0;
        const char c = line[d];
        // These show that the word is a plain name: a hash key in {s} or y => 1, a list item
        // before a comma, or a word followed by another.
        if (nameChar(static_cast<unsigned char>(c)) || c == ',' || c == ';' || c == ')' || c == '}' ||
            (c == '=' && d + 1 < n && line[d + 1] == '>'))
            return 0;
        if (d > end && c == '#') return 0;  // "q #" starts a comment
        // Reads "s = 1" and "y = 2" as assignments instead of taking "=" for the delimiter.
        if (c == '=' && (word == "s" || word == "y" || word == "x")) return 0;
        // d is at least the length of the word, so it can never be mistaken for the 0 that means
        // no match.
        return d;
    }

    std::size_t hereDocOpen(std::size_t p)
    {
        const HereDocOpening h = readHereDocOpening(line, p + 2, kHereDocs);
        if (h.end == 0) return 0;
        // Only noted here: the body begins on the next line, and the rest of this one is still
        // code. run() packs pending and endWord once the line is done.
        pending = kHereDoc | (h.indented ? kIndented : 0) | (h.literal ? kLiteral : 0);
        endWord = h.word;
        out.add(p, h.end - p, String);
        return h.end;
    }

    bool hereDocLine(const Context& context)
    {
        // Only the "~" form passes blanks as allowed in front of the end word. A result of true
        // tells run() to go back to code on the next line.
        const std::size_t s = hereDocEnd(line, context.text, context.bits & kIndented ? " \t" : "");
        if (s != std::string_view::npos) {
            out.add(0, s, Space);
            out.add(s, n - s, String);
            return true;
        }
        hereDocBody(line, context.bits & kLiteral, String, out,
                    [this](std::string_view l, std::size_t at) { return interpolated(l, at); });
        return false;
    }

    // The last word before p on the line, for "use strict" and the like.
    std::string_view wordBefore(std::size_t p) const
    {
        while (p > 0 && blank(line[p - 1])) --p;
        std::size_t s = p;
        while (s > 0 && nameChar(static_cast<unsigned char>(line[s - 1]))) --s;
        return line.substr(s, p - s);
    }

    std::size_t word(std::size_t p)
    {
        static const WordTable words(kWords, false), operators(kOperators, false), pragmas(kPragmas, false);
        const std::size_t e = nameEnd(p);
        const std::string_view w = line.substr(p, e - p);
        // Has to come before the table lookups, since a quote-like word takes its delimiter and
        // body with it and would otherwise leave them to be read as code.
        if (const std::size_t d = quoteLike(w, e)) {
            const bool twoParts = w == "s" || w == "tr" || w == "y";
            return startQuote(p, d, twoParts ? 1 : 0, w != "q" && w != "qw" && w != "tr" && w != "y");
        }
        int attr = Identifier;
        if (operators.contains(w))
            attr = Operator;
        else if (words.contains(w))
            attr = ReservedWord;
        else if (pragmas.contains(w) && (wordBefore(p) == "use" || wordBefore(p) == "no"))
            attr = Pragma;
        out.add(p, e - p, attr);
        // Only a plain name ends an operand. After a keyword or a word operator one is still
        // expected, so the slash in "split /,/" starts a regular expression, while in "total / 2"
        // it divides.
        operand = attr == Identifier;
        return e;
    }

    // Handles one token at p and returns the position behind it, which is always greater than p;
    // the loop in run() relies on that to end.
    std::size_t code(std::size_t p)
    {
        const char c = line[p];
        const auto u = static_cast<unsigned char>(c);
        // Blanks leave operand as it was, so "$a / 2" is still seen as a division.
        if (blank(c)) return blankRun(line, p, Space, out);
        if (c == '#') {
            out.add(p, n - p, Comment);
            return n;
        }
        if (c == '=' && p == 0 && n > 1 && nameStart(static_cast<unsigned char>(line[1]))) {  // POD
            out.add(0, n, Comment);
            // A stray =cut in code is coloured as a comment but opens no block.
            if (line.substr(0, 4) != "=cut") mode = kPod;
            return n;
        }
        if (c == '"' || c == '`') return startQuote(p, p, 0, true);
        if (c == '\'') return startQuote(p, p, 0, false);
        // After an operand "%" is the remainder operator, as in $a % $b, and falls through to
        // Symbol; the other two sigils need no such test.
        if (c == '$' || c == '@' || (c == '%' && !operand)) {
            if (const std::size_t len = std::min(variable(p, false), n - p)) {
                out.add(p, len, Variable);
                operand = true;
                return p + len;
            }
        }
        if (digit(c)) {
            const std::size_t len = readNumber(line, p, kNumbers, scriptIdentChars()).length;
            out.add(p, len, Number);
            operand = true;
            return p + len;
        }
        if (nameStart(u)) return word(p);
        if (c == '/' && !operand) return startQuote(p, p, 0, true);
        // After an operand "<<" is a shift, as in 1 << 3. If no valid end word follows, the
        // character goes on to the symbol case.
        if (c == '<' && p + 1 < n && line[p + 1] == '<' && !operand)
            if (const std::size_t e = hereDocOpen(p)) return e;
        if ((c == '=' || c == '!') && p + 1 < n && line[p + 1] == '~') {
            out.add(p, 2, Operator);
            // A pattern is expected next, so the "/" in $x =~ /a/ has to start one.
            operand = false;
            return p + 2;
        }
        if (u < 0x20 || u == 0x7F) {
            out.add(p, 1, IllegalChar);
            return p + 1;
        }
        out.add(p, 1, Symbol);
        // A closing bracket ends an operand, so the slash in ($a + $b) / 2 divides; after other
        // symbols a new operand may start.
        operand = c == ')' || c == ']' || c == '}';
        return p + 1;
    }

    State run(State state)
    {
        const Context context = unpackContext(state);
        mode = context.bits & 7;
        std::size_t p = 0;
        if (mode == kPod) {
            out.add(0, n, Comment);
            // The =cut line itself is still a comment; code resumes on the line after it.
            return line.substr(0, 4) == "=cut" ? 0 : state;
        }
        if (mode == kHereDoc) return hereDocLine(context) ? 0 : state;
        if (mode == kQuote) {
            // Clears the mode bits to match the layout that quoted() and startQuote() use.
            quote = context.bits & ~State(7);
            p = quoted(0);
        }
        while (p < n) p = mode == kQuote ? quoted(p) : code(p);
        // An unclosed quote always returns n, so the loop has ended and quote holds everything
        // needed to resume.
        if (mode == kQuote) return kQuote | quote;
        return mode == kPod ? State(kPod) : packContext(pending, endWord);
    }
};

State lexPerl(const Lexer&, std::string_view line, State state, Runs& out)
{
    return Perl{line, out}.run(state);
}

}  // namespace

extern const Language Perl{
    .index = 20,
    .name = "Perl",
    .className = "TSynPerlSyn",
    .attributeFile = "syn/perl.ini",
    .filterName = "Perl files",
    .filterExtensions = ".pl .pm .cgi",
    .attributes = kAttrs,
    .comments = "Comment",
    .strings = "String",
    .custom = lexPerl,
};

}  // namespace syntax::lexers
