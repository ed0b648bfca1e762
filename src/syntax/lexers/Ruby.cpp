// Ruby: "#" comments and =begin/=end blocks, strings and %-literals (%w[] %q{} %r{} ...)
// with any delimiters, nesting brackets and lines, "#{...}" inside interpolating ones,
// regular expressions where an operand may start, :symbols, here-documents (<<~EOS; the
// end word kept as a hash), and the words of the language and of its core methods.
#include "syntax/Lexer.h"
#include "syntax/WordTable.h"
#include "syntax/lexers/LexChars.h"

namespace syntax::lexers {
namespace {

using namespace chars;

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
static_assert(std::size(kAttrs) == kAttrCount);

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
// indented", bit 3 "literal", bits 8-31 a hash of the end word.
enum Mode : State { kCode, kDoc, kQuote, kHereDoc };
constexpr int kCloseShift = 2, kDepthShift = 10;
constexpr State kInterpolates = 1u << 14;
constexpr State kIndented = 1u << 2, kLiteral = 1u << 3;
constexpr int kHashShift = 8;

bool nameChar(unsigned char c)
{
    return nameStart(c) || (c >= '0' && c <= '9');
}

struct Ruby {
    std::string_view line;
    Runs& out;
    std::size_t n = line.size();
    State mode = kCode, quote = 0, pending = 0;
    bool operand = false;  // the last token ended an operand: "/" divides, "<<" appends

    std::size_t nameEnd(std::size_t p) const
    {
        while (p < n && nameChar(static_cast<unsigned char>(line[p]))) ++p;
        return p;
    }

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
        const char open = opening(close);
        unsigned depth = (quote >> kDepthShift) & 0xF;
        const bool interpolates = quote & kInterpolates;
        const std::size_t start = p;
        while (p < n) {
            const char c = line[p];
            if (c == '\\') {
                p += 2;
                continue;
            }
            if (interpolates && c == '#' && p + 1 < n && line[p + 1] == '{') {
                p = interpolation(p + 1);
                continue;
            }
            if (open && c == open) {
                depth = std::min(depth + 1, 15u);
            } else if (c == close) {
                if (depth == 0) {
                    ++p;
                    while (p < n && (line[p] >= 'a' && line[p] <= 'z')) ++p;  // /x/im flags
                    out.add(start, p - start, String);
                    mode = kCode;
                    operand = true;
                    return p;
                }
                --depth;
            }
            ++p;
        }
        out.add(start, n - start, String);
        quote = (quote & ~(State(0xF) << kDepthShift)) | (State(depth) << kDepthShift);
        return n;
    }

    std::size_t startQuote(std::size_t start, std::size_t delimiter, bool interpolates)
    {
        const char d = line[delimiter];
        out.add(start, delimiter + 1 - start, String);
        mode = kQuote;
        quote = (State(static_cast<unsigned char>(closing(d))) << kCloseShift) |
                (interpolates ? kInterpolates : 0);
        return quoted(delimiter + 1);
    }

    // %w[...] %q{...} %Q(...) %r{...} %i[...] %x(...) %s(...) %(...)
    std::size_t percentLiteral(std::size_t p)
    {
        std::size_t d = p + 1;
        char kind = 'Q';
        if (d < n && std::string_view("qQwWiIrxs").find(line[d]) != std::string_view::npos) kind = line[d++];
        if (d >= n) return 0;
        const char c = line[d];
        if (nameChar(static_cast<unsigned char>(c)) || blank(c) || c == '=' ||
            (kind == 'Q' && d == p + 1 && std::string_view("([{<|!/").find(c) == std::string_view::npos))
            return 0;
        return startQuote(p, d, std::string_view("QWIrx").find(kind) != std::string_view::npos);
    }

    // <<~EOS <<-EOS <<EOS <<'EOS' <<"EOS"
    std::size_t hereDocOpen(std::size_t p)
    {
        std::size_t q = p + 2;
        const bool indented = q < n && (line[q] == '~' || line[q] == '-');
        if (indented) ++q;
        const char quoteChar = q < n && (line[q] == '"' || line[q] == '\'' || line[q] == '`') ? line[q] : 0;
        const std::size_t start = q + (quoteChar ? 1 : 0);
        if (start >= n || !nameStart(static_cast<unsigned char>(line[start]))) return 0;
        const std::size_t e = nameEnd(start);
        if (quoteChar && (e >= n || line[e] != quoteChar)) return 0;
        pending = kHereDoc | (indented ? kIndented : 0) | (quoteChar == '\'' ? kLiteral : 0) |
                  (wordHash(line.substr(start, e - start)) << kHashShift);
        const std::size_t end = e + (quoteChar ? 1 : 0);
        out.add(p, end - p, String);
        operand = true;
        return end;
    }

    bool hereDocLine(State state)
    {
        std::size_t s = 0;
        if (state & kIndented)
            while (s < n && blank(line[s])) ++s;
        const bool end = s < n && wordHash(line.substr(s)) == (state >> kHashShift);
        out.add(0, s, end ? Space : String);
        out.add(s, n - s, String);
        return end;
    }

    // 42, 1_000, 0x1F, 0b101, 0o17, 1.5, 1e-3, 3r, 2i; not the ".." of a range.
    std::size_t number(std::size_t p) const
    {
        std::size_t q = p;
        auto digits = [&](auto isDigit) {
            while (q < n && (isDigit(line[q]) || (line[q] == '_' && q + 1 < n && isDigit(line[q + 1])))) ++q;
        };
        if (line[p] == '0' && p + 2 < n) {
            const char x = char(line[p + 1] | 0x20);
            q = p + 2;
            if (x == 'x')
                digits([](char c) { return digit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f'); });
            else if (x == 'b')
                digits([](char c) { return c == '0' || c == '1'; });
            else if (x == 'o')
                digits([](char c) { return c >= '0' && c <= '7'; });
            if (q > p + 2) return q - p;
            q = p;
        }
        digits(digit);
        if (q + 1 < n && line[q] == '.' && digit(line[q + 1])) {
            ++q;
            digits(digit);
        }
        if (q + 1 < n && (line[q] | 0x20) == 'e') {
            std::size_t e = q + 1;
            if (e < n && (line[e] == '+' || line[e] == '-')) ++e;
            if (e < n && digit(line[e])) {
                q = e;
                digits(digit);
            }
        }
        if (q < n && (line[q] == 'r' || line[q] == 'i') &&
            !(q + 1 < n && nameChar(static_cast<unsigned char>(line[q + 1]))))
            ++q;
        return q - p;
    }

    std::size_t word(std::size_t p)
    {
        static const WordTable reserved(kReserved, false), second(kSecond, false);
        std::size_t e = nameEnd(p);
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
        operand =
            attr == Identifier || w == "end" || w == "self" || w == "true" || w == "false" || w == "nil";
        return e;
    }

    std::size_t code(std::size_t p)
    {
        const char c = line[p];
        if (blank(c)) {
            std::size_t e = p + 1;
            while (e < n && blank(line[e])) ++e;
            out.add(p, e - p, Space);
            return e;
        }
        if (c == '#') {
            out.add(p, n - p, Comment);
            return n;
        }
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
        if (c == ':' && p + 1 < n && !(p > 0 && line[p - 1] == ':') &&
            line[p + 1] != ':') {  // :symbol, :"symbol"
            if (nameStart(static_cast<unsigned char>(line[p + 1]))) {
                std::size_t e = nameEnd(p + 1);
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
            const std::size_t len = e > s ? e - p : (c == '$' && s < n ? 2 : 1);
            out.add(p, len, Identifier);
            operand = true;
            return p + len;
        }
        if (digit(c)) {
            const std::size_t len = number(p);
            out.add(p, len, Number);
            operand = true;
            return p + len;
        }
        if (nameStart(static_cast<unsigned char>(c))) return word(p);
        out.add(p, 1, Symbol);
        operand = c == ')' || c == ']' || c == '}';
        return p + 1;
    }

    State run(State state)
    {
        mode = state & 3;
        if (mode == kDoc) {
            out.add(0, n, Comment);
            return line.substr(0, 4) == "=end" && (n == 4 || blank(line[4])) ? 0 : state;
        }
        if (mode == kHereDoc) return hereDocLine(state) ? 0 : state;
        std::size_t p = 0;
        if (mode == kQuote) {
            quote = state & ~State(3);
            p = quoted(0);
        }
        while (p < n) p = code(p);
        if (mode == kQuote) return kQuote | quote;
        return mode == kDoc ? State(kDoc) : pending;
    }
};

State lexRuby(const Lexer&, std::string_view line, State state, Runs& out)
{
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
