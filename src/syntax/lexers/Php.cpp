// PHP in HTML: the page is HTML (with its CSS and JavaScript) until "<?php", "<?=" or "<?",
// and PHP up to "?>", even inside an HTML tag, attribute value or script. In PHP: "//",
// "#" and "/* */" comments, strings with escapes and $variables inside double quotes,
// here- and now-documents, whose end line is recognised by a hash of its label.
#include "syntax/Lexer.h"
#include "syntax/WordTable.h"
#include "syntax/lexers/LexChars.h"

namespace syntax::lexers {

extern const Language Html;

namespace {

using namespace chars;

enum A { Comment, Identifier, ReservedWord, Number, Space, String, Symbol, Variable, kAttrCount };

constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic}, {"Identifier"}, {"ReservedWord", kNavy, Bold}, {"Number", kBlue}, {"Space"},
    {"String", kMaroon},         {"Symbol"},     {"Variable", kPurple},
};
static_assert(std::size(kAttrs) == kAttrCount);

constexpr const Language* kEmbedded[] = {&Html};

constexpr std::string_view kWords =
    "__halt_compiler abstract and array as break callable case catch class clone const continue declare "
    "default die do echo else elseif empty enddeclare endfor endforeach endif endswitch endwhile enum "
    "eval exit extends final finally fn for foreach function global goto if implements include "
    "include_once instanceof insteadof interface isset list match namespace new or print private "
    "protected public readonly require require_once return static switch throw trait try unset use var "
    "while xor yield true false null self parent bool int float string void mixed never object iterable "
    "__class__ __dir__ __file__ __function__ __line__ __method__ __namespace__ __trait__";

// State: bits 0-21 the HTML lexer's state (kept while PHP runs, so that HTML goes on where
// it was, inside a tag or a script); bits 22-24 the PHP mode; bits 25-30 a 6-bit hash of
// the label that ends an open here- or now-document.
enum Mode : State {
    kHtml,
    kCode,
    kBlockComment,
    kDoubleQuoted,
    kBackquoted,
    kHereDoc,
    kNowDoc,
    kSingleQuoted
};
constexpr State kHtmlMask = (1u << 22) - 1;
constexpr int kModeShift = 22, kLabelShift = 25;

bool nameChar(unsigned char c)
{
    return nameStart(c) || (c >= '0' && c <= '9');
}

State labelHash(std::string_view label)
{
    std::uint32_t h = 2166136261u;
    for (char c : label) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return (h ^ (h >> 6) ^ (h >> 12) ^ (h >> 18) ^ (h >> 24)) & 0x3F;
}

struct Php {
    const Lexer& lexer;
    std::string_view line;
    Runs& out;
    std::size_t n = line.size();
    State mode = kHtml, html = 0, label = 0;
    State pending = 0;  // a here-document opened on this line: its mode and label

    std::size_t nameEnd(std::size_t p) const
    {
        while (p < n && nameChar(static_cast<unsigned char>(line[p]))) ++p;
        return p;
    }

    // Up to "<?" (not "<?xml"), in HTML.
    std::size_t htmlPart(std::size_t p)
    {
        std::size_t q = line.find("<?", p);
        while (q != std::string_view::npos && line.substr(q + 2, 3) == "xml") q = line.find("<?", q + 2);
        const std::size_t end = q == std::string_view::npos ? n : q;
        if (end > p) {
            const int offset = out.styleOffset;
            const std::size_t shift = out.shift;
            out.styleOffset = offset + lexer.embeddedBase(0);
            out.shift = shift + p;
            html = lexer.embeddedLexer(0).highlightLine(line.substr(p, end - p), html, out) & kHtmlMask;
            out.styleOffset = offset;
            out.shift = shift;
        }
        if (end == n) return n;
        std::size_t e = end + 2;
        if (e < n && line[e] == '=')
            ++e;
        else if (n - e >= 3 && (line[e] | 0x20) == 'p' && (line[e + 1] | 0x20) == 'h' &&
                 (line[e + 2] | 0x20) == 'p')
            e += 3;
        out.add(end, e - end, ReservedWord);
        mode = kCode;
        return e;
    }

    // A "..." or `...` string from `from` (its opening quote already styled), $name picked
    // out; with no `close`, the rest of the line.
    std::size_t quoted(std::size_t from, char close, State openMode)
    {
        std::size_t run = from, p = from;
        while (p < n) {
            const char c = line[p];
            if (c == '\\') {
                p += 2;
                continue;
            }
            if (close && c == close) {
                out.add(run, p + 1 - run, String);
                mode = kCode;
                return p + 1;
            }
            if (c == '$' && p + 1 < n && nameStart(static_cast<unsigned char>(line[p + 1]))) {
                out.add(run, p - run, String);
                const std::size_t e = nameEnd(p + 1);
                out.add(p, e - p, Variable);
                p = run = e;
                continue;
            }
            ++p;
        }
        out.add(run, n - run, String);
        mode = openMode;
        return n;
    }

    std::size_t singleQuoted(std::size_t start, std::size_t from)
    {
        for (std::size_t p = from; p < n; ++p) {
            if (line[p] == '\\')
                ++p;
            else if (line[p] == '\'') {
                out.add(start, p + 1 - start, String);
                mode = kCode;
                return p + 1;
            }
        }
        out.add(start, n - start, String);
        mode = kSingleQuoted;
        return n;
    }

    std::size_t blockComment(std::size_t from)
    {
        const std::size_t e = line.find("*/", from);
        if (e == std::string_view::npos) {
            out.add(from, n - from, Comment);
            mode = kBlockComment;
            return n;
        }
        out.add(from, e + 2 - from, Comment);
        mode = kCode;
        return e + 2;
    }

    // One line of a here- or now-document; the end line goes back to code after its label.
    std::size_t docLine()
    {
        std::size_t s = 0;
        while (s < n && blank(line[s])) ++s;
        const std::size_t e = nameEnd(s);
        if (e > s && labelHash(line.substr(s, e - s)) == label) {
            out.add(0, s, Space);
            out.add(s, e - s, String);
            mode = kCode;
            return e;
        }
        if (mode == kNowDoc) {
            out.add(0, n, String);
            return n;
        }
        quoted(0, 0, kHereDoc);
        return n;
    }

    // "<<<EOT", "<<< "EOT"", "<<<'EOT'"
    std::size_t hereDocOpen(std::size_t p)
    {
        std::size_t q = p + 3;
        while (q < n && blank(line[q])) ++q;
        const char quote = q < n && (line[q] == '\'' || line[q] == '"') ? line[q] : 0;
        const std::size_t start = q + (quote ? 1 : 0);
        if (start >= n || !nameStart(static_cast<unsigned char>(line[start]))) return 0;
        const std::size_t e = nameEnd(start);
        if (quote && (e >= n || line[e] != quote)) return 0;
        pending = (State(quote == '\'' ? kNowDoc : kHereDoc) << kModeShift) |
                  (labelHash(line.substr(start, e - start)) << kLabelShift);
        const std::size_t end = e + (quote ? 1 : 0);
        out.add(p, end - p, String);
        return end;
    }

    // 42, 1_000, 0x1F, 0b101, 0o17, 017, 1.5, .5, 1e-3
    std::size_t number(std::size_t p) const
    {
        std::size_t q = p;
        auto digits = [&](auto isDigit) {
            while (q < n && (isDigit(line[q]) || (line[q] == '_' && q + 1 < n && isDigit(line[q + 1])))) ++q;
        };
        if (line[p] == '0' && p + 2 < n) {
            const char x = char(line[p + 1] | 0x20);
            auto hex = [](char c) { return digit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f'); };
            auto bin = [](char c) { return c == '0' || c == '1'; };
            auto oct = [](char c) { return c >= '0' && c <= '7'; };
            q = p + 2;
            if (x == 'x' && hex(line[q])) return digits(hex), q - p;
            if (x == 'b' && bin(line[q])) return digits(bin), q - p;
            if (x == 'o' && oct(line[q])) return digits(oct), q - p;
            q = p;
        }
        digits(digit);
        if (q + 1 < n && line[q] == '.' && digit(line[q + 1])) {
            ++q;
            digits(digit);
        }
        if (q > p && q < n && (line[q] | 0x20) == 'e') {
            std::size_t e = q + 1;
            if (e < n && (line[e] == '+' || line[e] == '-')) ++e;
            if (e < n && digit(line[e])) {
                q = e;
                digits(digit);
            }
        }
        return q - p;
    }

    std::size_t code(std::size_t p)
    {
        static const WordTable words(kWords, true);
        const char c = line[p];
        if (blank(c)) {
            std::size_t e = p + 1;
            while (e < n && blank(line[e])) ++e;
            out.add(p, e - p, Space);
            return e;
        }
        if (c == '?' && p + 1 < n && line[p + 1] == '>') {
            out.add(p, 2, ReservedWord);
            mode = kHtml;
            return p + 2;
        }
        if ((c == '#' && !(p + 1 < n && line[p + 1] == '[')) ||
            (c == '/' && p + 1 < n && line[p + 1] == '/')) {
            const std::size_t end = line.find("?>", p);  // a line comment ends where PHP does
            const std::size_t e = end == std::string_view::npos ? n : end;
            out.add(p, e - p, Comment);
            return e;
        }
        if (c == '/' && p + 1 < n && line[p + 1] == '*') return blockComment(p);
        if (c == '"' || c == '`') return quoted(p, p + 1, c, c == '"' ? kDoubleQuoted : kBackquoted);
        if (c == '\'') return singleQuoted(p, p + 1);
        if (c == '<' && line.substr(p, 3) == "<<<")
            if (const std::size_t e = hereDocOpen(p)) return e;
        if (c == '$' && p + 1 < n &&
            (nameStart(static_cast<unsigned char>(line[p + 1])) || line[p + 1] == '$')) {
            std::size_t s = p + 1;
            while (s < n && line[s] == '$') ++s;
            const std::size_t e = nameEnd(s);
            if (e > s) {
                out.add(p, e - p, Variable);
                return e;
            }
        }
        if (digit(c) || (c == '.' && p + 1 < n && digit(line[p + 1]))) {
            const std::size_t len = number(p);
            out.add(p, len ? len : 1, len ? Number : Symbol);
            return p + (len ? len : 1);
        }
        if (nameStart(static_cast<unsigned char>(c))) {
            const std::size_t e = nameEnd(p);
            out.add(p, e - p, words.contains(line.substr(p, e - p)) ? ReservedWord : Identifier);
            return e;
        }
        out.add(p, 1, Symbol);
        return p + 1;
    }

    std::size_t quoted(std::size_t start, std::size_t from, char close, State openMode)
    {
        out.add(start, from - start, String);
        return quoted(from, close, openMode);
    }

    State run(State state)
    {
        html = state & kHtmlMask;
        mode = (state >> kModeShift) & 7;
        label = (state >> kLabelShift) & 0x3F;
        std::size_t p = 0;
        switch (mode) {
            case kBlockComment:
                p = blockComment(0);
                break;
            case kDoubleQuoted:
                p = quoted(0, '"', kDoubleQuoted);
                break;
            case kBackquoted:
                p = quoted(0, '`', kBackquoted);
                break;
            case kSingleQuoted:
                p = singleQuoted(0, 0);
                break;
            case kHereDoc:
            case kNowDoc:
                p = docLine();
                break;
            default:
                break;
        }
        while (p < n) {
            if (mode == kHtml)
                p = htmlPart(p);
            else
                p = code(p);
        }
        if (mode == kCode && pending) return html | pending;
        State result = html | (mode << kModeShift);
        if (mode == kHereDoc || mode == kNowDoc) result |= label << kLabelShift;
        return result;
    }
};

State lexPhp(const Lexer& lexer, std::string_view line, State state, Runs& out)
{
    return Php{lexer, line, out}.run(state);
}

}  // namespace

extern const Language Php{
    .index = 13,
    .name = "PHP",
    .className = "TSynPHPSyn",
    .attributeFile = "syn/php.ini",
    .filterName = "PHP files",
    .filterExtensions = ".php .php3 .phtml .inc",
    .filterOnly = ".inc",
    .attributes = kAttrs,
    .comments = "Comment",
    .strings = "String",
    .custom = lexPhp,
    .embedded = kEmbedded,
};

}  // namespace syntax::lexers
