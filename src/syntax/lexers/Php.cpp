// PHP in HTML: the page is HTML (with its CSS and JavaScript) until "<?php", "<?=" or "<?",
// and PHP up to "?>", even inside an HTML tag, attribute value or script. In PHP: "//",
// "#" and "/* */" comments, strings with escapes and $variables inside double quotes,
// here- and now-documents, whose end line is recognised by a hash of its label.
#include "syntax/Lexer.h"
#include "syntax/LineState.h"
#include "syntax/Quoting.h"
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
// it was, inside a tag or a script; the context's inner state when it needs more), bits
// 22-24 the PHP mode, and the label that ends an open here- or now-document as the
// context's text.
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
constexpr int kModeShift = 22;

// "<<<EOT", "<<< "EOT"", "<<<'EOT'"
constexpr HereDocSyntax kHereDocs{.quotes = "'\"", .blanksBeforeWord = true, .nameEnd = scriptNameEnd};

// 42, 1_000, 0x1F, 0b101, 0o17, 017, 1.5, .5, 1e-3
constexpr std::uint32_t kNumbers = HexPrefix | BinaryPrefix | OctalPrefix | UnderscoreSep | Fraction |
                                   PointNeedsDigit | Exponent | LeadingDot;

struct Php {
    const Lexer& lexer;
    std::string_view line;
    Runs& out;
    std::size_t n = line.size();
    State mode = kHtml, html = 0;
    std::string_view label{};  // of the open here- or now-document
    State pending = 0;         // a here-document opened on this line: its mode, and its label
    std::string_view pendingLabel{};

    std::size_t nameEnd(std::size_t p) const { return scriptNameEnd(line, p); }

    // Up to "<?" (not "<?xml"), in HTML.
    std::size_t htmlPart(std::size_t p)
    {
        std::size_t q = line.find("<?", p);
        while (q != std::string_view::npos && line.substr(q + 2, 3) == "xml") q = line.find("<?", q + 2);
        const std::size_t end = q == std::string_view::npos ? n : q;
        if (end > p) html = lexer.highlightEmbedded(0, line, p, end, html, out);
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
        const QuoteForm form{.close = close ? static_cast<unsigned char>(close) : kNoClose, .style = String};
        const QuoteEnd end =
            scanQuote(line, from, from, 0, form, out, [this](std::string_view, std::size_t p) {
                if (line[p] != '$' || p + 1 >= n || !nameStart(static_cast<unsigned char>(line[p + 1])))
                    return Inset{};
                return Inset{nameEnd(p + 1) - p, Variable};
            });
        mode = end.closed ? kCode : openMode;
        return end.pos;
    }

    std::size_t singleQuoted(std::size_t start, std::size_t from)
    {
        const QuoteEnd end = scanQuote(line, start, from, 0, {.close = '\'', .style = String}, out, noInsets);
        mode = end.closed ? kCode : kSingleQuoted;
        return end.pos;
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
        const std::size_t s = hereDocEnd(line, label, " \t", scriptNameEnd);
        if (s != std::string_view::npos) {
            out.add(0, s, Space);
            out.add(s, label.size(), String);
            mode = kCode;
            return s + label.size();
        }
        if (mode == kNowDoc) {
            out.add(0, n, String);
            return n;
        }
        quoted(0, 0, kHereDoc);
        return n;
    }

    std::size_t hereDocOpen(std::size_t p)
    {
        const HereDocOpening h = readHereDocOpening(line, p + 3, kHereDocs);
        if (h.end == 0) return 0;
        pending = State(h.literal ? kNowDoc : kHereDoc) << kModeShift;
        pendingLabel = h.word;
        out.add(p, h.end - p, String);
        return h.end;
    }

    std::size_t code(std::size_t p)
    {
        static const WordTable words(kWords, true);
        const char c = line[p];
        if (blank(c)) return blankRun(line, p, Space, out);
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
            const std::size_t len = readNumber(line, p, kNumbers, scriptIdentChars()).length;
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
        const Context context = unpackContext(state);
        html = context.inner ? context.inner : context.bits & kHtmlMask;
        mode = (context.bits >> kModeShift) & 7;
        label = context.text;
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
        if (mode == kCode && pending) return stateOf(pending, pendingLabel);
        return stateOf(mode << kModeShift, mode == kHereDoc || mode == kNowDoc ? label : std::string_view());
    }

    // The HTML state rides along: in the bits while it fits, as the inner state otherwise.
    State stateOf(State phpBits, std::string_view docLabel) const
    {
        const bool inner = html > kHtmlMask;
        return packContext(phpBits | (inner ? 0 : html), docLabel, inner ? html : 0);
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
