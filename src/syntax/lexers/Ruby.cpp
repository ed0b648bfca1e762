// Ruby: "#" comments and =begin/=end blocks, strings and %-literals (%w[] %q{} %r{} ...)
// with any delimiters, nesting brackets and lines, "#{...}" inside interpolating ones,
// regular expressions where an operand may start, :symbols, here-documents (<<~EOS; the
// end word kept as a hash), and the words of the language and of its core methods.
#include "syntax/Lexer.h"
#include "syntax/LineState.h"
#include "syntax/Quoting.h"
#include "syntax/WordTable.h"
#include "syntax/lexers/LexChars.h"

namespace syntax::lexers {
namespace {

using namespace chars;

// These values are passed to Runs as styles and index kAttrs, so both lists must keep the same
// order.
enum A { Comment, Identifier, ReservedWord, SecondReservedWord, Number, Space, String, Symbol, kAttrCount };

constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic},
    {"Identifier"},
    {"ReservedWord", kNavy, Bold},
    {"SecondReservedWord", kDarkCyan},
    {"Number", kBlue},
    {"Space"},
    {"String", kMaroon},
    {"Symbol"},
};
// Checks the number of entries only; two swapped entries would still compile and exchange their
// styles.
static_assert(std::size(kAttrs) == kAttrCount);

// "defined?" can be listed with its question mark because word() takes a trailing "?" or "!" into
// the word before looking it up.
constexpr std::string_view kReserved =
    "BEGIN END __ENCODING__ __END__ __FILE__ __LINE__ alias and begin break case class def defined? do "
    "else elsif end ensure false for if in module next nil not or redo rescue retry return self super "
    "then true undef unless until when while yield";

constexpr std::string_view kSecond =
    "attr attr_accessor attr_reader attr_writer autoload block_given? catch extend fail format freeze gets "
    "include lambda load loop module_function new p prepend print printf private private_constant proc "
    "protected public puts raise rand require require_relative sleep sprintf srand throw using";

// State: bits 0-1 the mode. In a string: bits 2-9 its closing delimiter, 10-13 the depth of
// nested brackets, bit 14 "interpolates". In a here-document: bit 2 "its end may be
// indented", and the end word as the context's text.
enum Mode : State { kCode, kDoc, kQuote, kHereDoc };
// For example, an open %w[ has "]" (0x5D) as its closing delimiter: 0x5D << 2 is 0x174, and with
// kQuote the state is 0x176.
constexpr int kCloseShift = 2, kDepthShift = 10;
constexpr State kInterpolates = 1u << 14;
// Shares its bit with the closing delimiter of a string; the mode in bits 0-1 tells which meaning
// applies.
constexpr State kIndented = 1u << 2;

bool nameChar(unsigned char c)
{
    return nameStart(c) || (c >= '0' && c <= '9');
}

// <<~EOS <<-EOS <<EOS <<'EOS' <<"EOS" <<`EOS`
constexpr HereDocSyntax kHereDocs{.indentMarks = "~-", .quotes = "\"'`", .nameEnd = scriptNameEnd};

// 42, 1_000, 0x1F, 0b101, 0o17, 1.5, 1e-3, 3r, 2i; not the ".." of a range.
constexpr std::uint32_t kNumbers =
    HexPrefix | BinaryPrefix | OctalPrefix | UnderscoreSep | Fraction | PointNeedsDigit | Exponent;

// Works on one line. run() restores the mode from the state the previous line left, then each
// scanning method styles its piece, returns the position after it and updates mode and operand for
// the next one.
struct Ruby {
    std::string_view line;
    Runs& out;
    std::size_t n = line.size();
    // quote holds the string's bits from bit 2 up, without the mode; run() strips the mode on
    // entry and adds it again on return.
    State mode = kCode, quote = 0;
    State pending = 0;  // a here-document starting on the next line, its end word in `endWord`
    std::string_view endWord{};
    // Blanks leave it unchanged, so "a / b" still divides. It starts false on each line, so a
    // leading "/" opens a regular expression.
    bool operand = false;  // the last token ended an operand: "/" divides, "<<" appends

    std::size_t nameEnd(std::size_t p) const { return scriptNameEnd(line, p); }

    // "#{ ... }" from its "{" at p: its end on this line (brackets and quotes inside skipped over).
    std::size_t interpolation(std::size_t p) const
    {
        int depth = 0;
        for (std::size_t q = p; q < n; ++q) {
            const char c = line[q];
            if (c == '{')
                ++depth;
            else if (c == '}' && --depth == 0)
                return q + 1;
            else if (c == '"' || c == '\'') {
                // Skipping to the matching quote keeps a brace inside it from counting, as in
                // #{h["}"]}. With no matching quote or brace, the rest of the line belongs to the
                // interpolation.
                const std::size_t e = line.find(c, q + 1);
                if (e == std::string_view::npos) return n;
                q = e;
            }
        }
        return n;
    }

    // A string's text from p up to its closing delimiter (and a regular expression's flags).
    std::size_t quoted(std::size_t p)
    {
        const char close = char((quote >> kCloseShift) & 0xFF);
        const bool interpolates = quote & kInterpolates;
        const QuoteForm form{.close = static_cast<unsigned char>(close),
                             .open = openingBracket(close),
                             .style = String,
                             .insetsFirst = true,
                             .flags = true};
        const QuoteEnd end =
            scanQuote(line, p, p, (quote >> kDepthShift) & 0xF, form, out,
                      [&](std::string_view, std::size_t at) -> Inset {
                          if (!interpolates || line[at] != '#' || at + 1 >= n || line[at + 1] != '{')
                              return {};
                          // The length counts from the "#": in "a#{b}c" with its quotes, at is 2,
                          // interpolation(3) returns 6, and the inset is 4 long.
                          return {interpolation(at + 1) - at};
                      });
        if (end.closed) {
            mode = kCode;
            operand = true;
            return end.pos;
        }
        // Only the depth is replaced; the delimiter and the interpolation bit must survive for the
        // next line to find the same end.
        quote = (quote & ~(State(0xF) << kDepthShift)) | (State(end.depth) << kDepthShift);
        return n;
    }

    // start may lie before the delimiter, so that "%w[" or the colon of :"name" is styled with the
    // string. Setting quote afresh also resets the depth to 0.
    std::size_t startQuote(std::size_t start, std::size_t delimiter, bool interpolates)
    {
        const char d = line[delimiter];
        out.add(start, delimiter + 1 - start, String);
        mode = kQuote;
        quote = (State(static_cast<unsigned char>(closingBracket(d))) << kCloseShift) |
                (interpolates ? kInterpolates : 0);
        return quoted(delimiter + 1);
    }

    // %w[...] %q{...} %Q(...) %r{...} %i[...] %x(...) %s(...) %(...)
    std::size_t percentLiteral(std::size_t p)
    {
        std::size_t d = p + 1;
        char kind = 'Q';
        // Without a kind letter the literal acts as %Q, and d stays at p + 1, which the test below
        // uses to tell "%(" from "%Q(".
        if (d < n && std::string_view("qQwWiIrxs").find(line[d]) != std::string_view::npos) kind = line[d++];
        if (d >= n) return 0;
        const char c = line[d];
        // Rejects what is no literal: "%wide" has a name character where the delimiter should be,
        // and "%=" is an operator. A bare "%" accepts only the listed delimiters, whereas after a
        // kind letter other punctuation will do.
        if (nameChar(static_cast<unsigned char>(c)) || blank(c) || c == '=' ||
            (kind == 'Q' && d == p + 1 && std::string_view("([{<|!/").find(c) == std::string_view::npos))
            return 0;
        return startQuote(p, d, std::string_view("QWIrx").find(kind) != std::string_view::npos);
    }

    std::size_t hereDocOpen(std::size_t p)
    {
        const HereDocOpening h = readHereDocOpening(line, p + 2, kHereDocs);
        if (h.end == 0) return 0;
        // The mode stays kCode, because the rest of the opening line is still code, as in
        // foo(<<~EOS, 1). run() hands pending to the next line.
        pending = kHereDoc | (h.indented ? kIndented : 0);
        endWord = h.word;
        out.add(p, h.end - p, String);
        operand = true;
        return h.end;
    }

    bool hereDocLine(const Context& context)
    {
        // Blanks before the end word are allowed only for the "~" and "-" forms; otherwise the
        // word must start the line.
        const std::size_t s = hereDocEnd(line, context.text, context.bits & kIndented ? " \t" : "");
        const bool end = s != std::string_view::npos;
        out.add(0, end ? s : 0, Space);
        out.add(end ? s : 0, end ? n - s : n, String);
        return end;
    }

    std::size_t word(std::size_t p)
    {
        static const WordTable reserved(kReserved, false), second(kSecond, false);
        std::size_t e = nameEnd(p);
        // The "=" test keeps "a!=b" as a name and an operator instead of reading "a!" first.
        if (e < n && (line[e] == '?' || line[e] == '!') && !(e + 1 < n && line[e + 1] == '='))
            ++e;  // empty?, save!
        const std::string_view w = line.substr(p, e - p);
        const bool method = p > 0 && line[p - 1] == '.';  // obj.class, obj.then: names, not words
        int attr = Identifier;
        if (!method && reserved.contains(w))
            attr = ReservedWord;
        else if (!method && second.contains(w))
            attr = SecondReservedWord;
        out.add(p, e - p, attr);
        // After a name or a value "/" divides, but after words such as "return", "if" or "puts" an
        // operand is expected, so "/" opens a regular expression.
        operand =
            attr == Identifier || w == "end" || w == "self" || w == "true" || w == "false" || w == "nil";
        return e;
    }

    // Styles one token at p, which must be below n. A percent literal or here-document that turns
    // out not to be one returns 0 and falls through, ending as a plain symbol.
    std::size_t code(std::size_t p)
    {
        const char c = line[p];
        if (blank(c)) return blankRun(line, p, Space, out);
        if (c == '#') {
            out.add(p, n - p, Comment);
            return n;
        }
        // Counts only in the first column and as a whole word, so "=beginning" opens no comment
        // block.
        if (p == 0 && line.substr(0, 6) == "=begin" && (n == 6 || blank(line[6]))) {
            out.add(0, n, Comment);
            mode = kDoc;
            return n;
        }
        if (c == '"' || c == '`') return startQuote(p, p, true);
        if (c == '\'') return startQuote(p, p, false);
        if (c == '/' && !operand) return startQuote(p, p, true);
        if (c == '%' && !operand)
            if (const std::size_t e = percentLiteral(p)) return e;
        if (c == '<' && p + 1 < n && line[p + 1] == '<' && !operand)
            if (const std::size_t e = hereDocOpen(p)) return e;
        // Looking at both neighbours keeps either colon of "A::B" from starting a symbol.
        if (c == ':' && p + 1 < n && !(p > 0 && line[p - 1] == ':') &&
            line[p + 1] != ':') {  // :symbol, :"symbol"
            if (nameStart(static_cast<unsigned char>(line[p + 1]))) {
                std::size_t e = nameEnd(p + 1);
                // Takes the suffix of :empty? or :name=, but leaves the "=" of ":a=>1" and ":a==b"
                // to the operator.
                if (e < n && (line[e] == '?' || line[e] == '!' || line[e] == '=') &&
                    !(e + 1 < n && (line[e + 1] == '=' || line[e + 1] == '>')))
                    ++e;
                out.add(p, e - p, String);
                operand = true;
                return e;
            }
            if (line[p + 1] == '"') return startQuote(p, p + 1, true);
        }
        if (c == '@' || c == '$') {  // @ivar, @@cvar, $global: names
            std::size_t s = p + 1;
            if (c == '@' && s < n && line[s] == '@') ++s;
            const std::size_t e = nameEnd(s);
            // A "$" without a name takes one more character, as in "$!"; a lone "@" is taken by
            // itself, so the scan moves on.
            const std::size_t len = e > s ? e - p : (c == '$' && s < n ? 2 : 1);
            out.add(p, len, Identifier);
            operand = true;
            return p + len;
        }
        if (digit(c)) {
            const std::size_t len = readNumber(line, p, kNumbers, scriptIdentChars(), "ri").length;
            out.add(p, len, Number);
            operand = true;
            return p + len;
        }
        if (nameStart(static_cast<unsigned char>(c))) return word(p);
        out.add(p, 1, Symbol);
        // A closing bracket ends a value, so "(a) / b" divides; after other symbols, such as "="
        // or "(", an operand may start.
        operand = c == ')' || c == ']' || c == '}';
        return p + 1;
    }

    State run(State state)
    {
        const Context context = unpackContext(state);
        mode = context.bits & 3;
        if (mode == kDoc) {
            out.add(0, n, Comment);
            // The "=end" line is still styled as comment in full, and 0 makes the next line code.
            return line.substr(0, 4) == "=end" && (n == 4 || blank(line[4])) ? 0 : state;
        }
        if (mode == kHereDoc) return hereDocLine(context) ? 0 : state;
        std::size_t p = 0;
        if (mode == kQuote) {
            quote = context.bits & ~State(3);
            // If the string closes on this line, the loop below goes on with code behind it.
            p = quoted(0);
        }
        while (p < n) p = code(p);
        if (mode == kQuote) return kQuote | quote;
        // With no here-document opened, pending is 0 and endWord empty, so the next line starts as
        // code.
        return mode == kDoc ? State(kDoc) : packContext(pending, endWord);
    }
};

State lexRuby(const Lexer&, std::string_view line, State state, Runs& out)
{
    // A new object for each line: what the next line needs has to be in the returned State.
    return Ruby{line, out}.run(state);
}

}  // namespace

extern const Language Ruby{
    .index = 24,
    .name = "Ruby",
    .className = "TSynRubySyn",
    .attributeFile = "syn/ruby.ini",
    .filterName = "Ruby files",
    .filterExtensions = ".rb .rbw",
    .attributes = kAttrs,
    .comments = "Comment",
    .strings = "String",
    .custom = lexRuby,
};

}  // namespace syntax::lexers
