// HTML documents, with the content of <style> lexed as CSS and that of <script> as
// JavaScript, each in the colours of its own language.
#include "syntax/Lexer.h"
#include "syntax/LineState.h"
#include "syntax/Markup.h"
#include "syntax/WordTable.h"
#include "syntax/lexers/LexChars.h"

namespace syntax::lexers {

// Lexes HTML one line at a time, with everything that must outlast the line packed into a State.
// Html::run unpacks it, hands each position to the method for the current mode, and packs the
// result again. Those methods add runs to `out`, may change `mode`, and return the position where
// reading goes on. A tag's name sets `opens`, and the tag's ">" turns that into text, script or
// style mode. Script and style content goes to the embedded lexers up to the end tag, which is
// then read like other tags.
extern const Language Css;
extern const Language JScript;

namespace {

using namespace chars;

// Style numbers of the runs. They are positions in kAttrs, so both lists must keep the same order.
enum A {
    Comment,
    Identifier,
    ReservedWord,
    Space,
    Symbol,
    Text,
    UnknownWord,
    Value,
    EscapeAmpersand,
    kAttrCount
};

constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic},
    {"Identifier", kPurple},
    {"ReservedWord", kNavy, Bold},
    {"Space"},
    {"Symbol", kNavy},
    {"Text"},
    {"UnknownWord", kRed, Bold},
    {"Value", kBlue},
    {"EscapeAmpersand", kFuchsia},
};
// Catches an entry added to just one of the lists; two swapped entries would still compile.
static_assert(std::size(kAttrs) == kAttrCount);

// Embedded holds the positions in this array, so the two must change together.
constexpr const Language* kEmbedded[] = {&Css, &JScript};
enum Embedded { kCssLanguage, kJsLanguage };

constexpr std::string_view kTags =
    "a abbr acronym address applet area article aside audio b base basefont bdi bdo big blockquote body "
    "br button canvas caption center cite code col colgroup data datalist dd del details dfn dialog dir "
    "div dl dt em embed fieldset figcaption figure font footer form frame frameset h1 h2 h3 h4 h5 h6 "
    "head header hgroup hr html i iframe img input ins kbd label legend li link main map mark marquee "
    "menu meta meter nav noframes noscript object ol optgroup option output p param picture pre "
    "progress q rp rt ruby s samp script search section select slot small source span strike strong "
    "style sub summary sup svg table tbody td template textarea tfoot th thead time title tr track tt u "
    "ul var video wbr math";

// State: bits 0-15 the embedded language's state inside <style> or <script> (the context's
// inner state when it needs more), bits 16-19 the mode, bits 20-21 what the tag being read
// opens.
enum Mode : State { kText, kComment, kTag, kValueDQ, kValueSQ, kScript, kStyle, kDeclaration, kAfterEquals };
// Kept from the tag's name to its ">", which may come lines later, after attributes.
enum Opens : State { kOpensText, kOpensScript, kOpensStyle };
// A line that ends inside "<script" has mode kTag (2) and opens kOpensScript (1): 2 << 16 | 1 <<
// 20 = 0x120000.
constexpr int kModeShift = 16, kOpensShift = 20;
constexpr State kSubMask = 0xFFFF;

bool nameStart(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// "/" is left out, so the name in "<br/>" ends before the slash. Bytes from 0x80 up belong to
// UTF-8 characters and keep such names whole.
bool nameChar(unsigned char c)
{
    return nameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == ':' || c == '.' ||
           c >= 0x80;
}

// &amp; &#38; &#x26;
constexpr markup::ReferenceForm kEntities{
    .nameChar = nameChar, .longest = 32, .hexMark = true, .colon = false};

bool equalsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = char(x + 32);
        if (y >= 'A' && y <= 'Z') y = char(y + 32);
        if (x != y) return false;
    }
    return true;
}

// The bound is written as a sum because text.size() - what.size() would wrap around when the text
// is the shorter one.
std::size_t findIgnoreCase(std::string_view text, std::string_view what, std::size_t from)
{
    for (std::size_t i = from; i + what.size() <= text.size(); ++i)
        if (equalsIgnoreCase(text.substr(i, what.size()), what)) return i;
    return std::string_view::npos;
}

struct Html {
    const Lexer& lexer;
    std::string_view line;
    Runs& out;
    std::size_t n = line.size();
    State mode = kText, opens = kOpensText, sub = 0;

    std::size_t comment(std::size_t p)
    {
        const markup::Section s = markup::until(line, p, p, "-->", Comment, out);
        if (s.closed) mode = kText;
        return s.pos;
    }

    // `start` is where the run begins and `p` where the search for the closing quote begins. They
    // differ by one on the opening line, or the opening quote would close the value itself; on a
    // continued line both are 0.
    std::size_t quoted(std::size_t start, std::size_t p, char q)
    {
        const markup::Section s = markup::until(line, start, p, std::string_view(&q, 1), Value, out);
        mode = s.closed ? kTag : q == '"' ? kValueDQ : kValueSQ;
        return s.pos;
    }

    // Content of <script> or <style> up to its end tag, in the embedded language.
    std::size_t embedded(std::size_t p, Embedded which, std::string_view endTag)
    {
        // The end tag is looked for before the content is lexed, so "</script" ends the script
        // even inside a JavaScript string or comment.
        std::size_t end = findIgnoreCase(line, endTag, p);
        if (end == std::string_view::npos) end = n;
        if (end > p) sub = lexer.highlightEmbedded(which, line, p, end, sub, out);
        // When the end tag stands right at `p`, the position does not move. The change to kText is
        // what lets the loop in run go on, with text() reading the tag.
        if (end < n) {
            mode = kText;
            sub = 0;
        }
        return end;
    }

    std::size_t tagName(std::size_t p)
    {
        std::size_t e = p;
        while (e < n && nameChar(static_cast<unsigned char>(line[e]))) ++e;
        static const WordTable tags(kTags, true);
        out.add(p, e - p, tags.contains(line.substr(p, e - p)) ? ReservedWord : UnknownWord);
        return e;
    }

    std::size_t text(std::size_t p)
    {
        const char c = line[p];
        if (blank(c)) return blankRun(line, p, Space, out);
        if (c == '&') return markup::ampersand(line, p, kEntities, EscapeAmpersand, Text, out);
        if (c == '<') {
            // Must come before the test for "<!", which would take a comment for a declaration.
            if (line.substr(p, 4) == "<!--") {
                mode = kComment;
                out.add(p, 4, Comment);
                return comment(p + 4);
            }
            if (p + 1 < n && (line[p + 1] == '!' || line[p + 1] == '?')) {
                out.add(p, 2, Symbol);
                mode = kDeclaration;
                std::size_t e = p + 2;
                while (e < n && nameChar(static_cast<unsigned char>(line[e]))) ++e;
                out.add(p + 2, e - p - 2, ReservedWord);
                return e;
            }
            if (const std::size_t open = markup::tagOpen(line, p, nameStart)) {
                const bool closing = open == 2;
                const std::size_t name = p + open;
                out.add(p, open, Symbol);
                const std::size_t e = tagName(name);
                const std::string_view tag = line.substr(name, e - name);
                // A closing tag opens nothing; otherwise the ">" of "</script>" would start script
                // mode again.
                opens = closing                           ? kOpensText
                        : equalsIgnoreCase(tag, "script") ? kOpensScript
                        : equalsIgnoreCase(tag, "style")  ? kOpensStyle
                                                          : kOpensText;
                mode = kTag;
                return e;
            }
        }
        // Reached also by a "<" that starts no tag, as in "a < b".
        return markup::text(line, p, Text, out);
    }

    std::size_t inTag(std::size_t p)
    {
        const char c = line[p];
        if (blank(c)) return blankRun(line, p, Space, out);
        if (const std::size_t len = markup::tagClose(line, p)) {
            out.add(p, len, Symbol);
            // A tag closed by "/>" has no content, so even a script tag returns to text there.
            mode = c == '/' ? kText : opens == kOpensScript ? kScript : opens == kOpensStyle ? kStyle : kText;
            opens = kOpensText;
            sub = 0;
            return p + len;
        }
        if (c == '=') {
            out.add(p, 1, Symbol);
            mode = kAfterEquals;
            return p + 1;
        }
        // Blanks were handled above without leaving this mode, so the value may follow after
        // spaces or on the next line. An unquoted value keeps its slashes: in "<a href=x/>" the
        // value is "x/" and the tag ends with a plain ">".
        if (mode == kAfterEquals) {
            if (c == '"' || c == '\'') return quoted(p, p + 1, c);
            std::size_t e = p + 1;
            while (e < n && !blank(line[e]) && line[e] != '>') ++e;
            out.add(p, e - p, Value);
            mode = kTag;
            return e;
        }
        if (c == '"' || c == '\'') return quoted(p, p + 1, c);  // a stray value
        // Starting at p + 1 takes at least one character, whatever it is, so the loop in run
        // cannot stall here.
        std::size_t e = p + 1;
        while (e < n && !blank(line[e]) && line[e] != '=' && line[e] != '>' && line[e] != '/' &&
               line[e] != '"' && line[e] != '\'')
            ++e;
        out.add(p, e - p, c == '/' ? Symbol : Identifier);
        return e;
    }

    std::size_t declaration(std::size_t p)
    {
        const char c = line[p];
        if (c == '>' || (c == '?' && p + 1 < n && line[p + 1] == '>')) {
            const std::size_t len = c == '>' ? 1 : 2;
            out.add(p, len, Symbol);
            mode = kText;
            return p + len;
        }
        if (blank(c)) return blankRun(line, p, Space, out);
        if (c == '"' || c == '\'') {
            // A quoted part may hold ">" without ending the declaration. Without a closing quote
            // it runs to the end of the line, and the next line starts outside the quotes.
            const std::size_t end = line.find(c, p + 1);
            const std::size_t e = end == std::string_view::npos ? n : end + 1;
            out.add(p, e - p, Value);
            return e;
        }
        std::size_t e = p + 1;
        while (e < n && !blank(line[e]) && line[e] != '>' && line[e] != '"' && line[e] != '\'' &&
               line[e] != '?')
            ++e;
        out.add(p, e - p, Identifier);
        return e;
    }

    State run(State state)
    {
        const Context context = unpackContext(state);
        mode = (context.bits >> kModeShift) & 0xF;
        opens = (context.bits >> kOpensShift) & 3;
        // A nonzero inner state is one that was too wide for the low 16 bits, so it wins over
        // them.
        sub = context.inner ? context.inner : context.bits & kSubMask;
        std::size_t p = 0;
        // The switch below has no case for the two value modes, so a value carried over from the
        // line before is continued here first.
        if (mode == kValueDQ || mode == kValueSQ) p = quoted(0, 0, mode == kValueDQ ? '"' : '\'');
        while (p < n) {
            switch (mode) {
                case kComment:
                    p = comment(p);
                    break;
                case kTag:
                case kAfterEquals:
                    p = inTag(p);
                    break;
                case kScript:
                    p = embedded(p, kJsLanguage, "</script");
                    break;
                case kStyle:
                    p = embedded(p, kCssLanguage, "</style");
                    break;
                case kDeclaration:
                    p = declaration(p);
                    break;
                default:
                    mode = kText;
                    p = text(p);
                    break;
            }
        }
        // An embedded state above 0xFFFF would spill into the mode bits: 0x10005 would set bit 16.
        // Such a state travels as the context's inner state, and the low bits stay 0.
        const State inner = mode == kScript || mode == kStyle ? sub : 0;
        const bool fits = inner <= kSubMask;
        return packContext((mode << kModeShift) | (opens << kOpensShift) | (fits ? inner : 0), {},
                           fits ? 0 : inner);
    }
};

State lexHtml(const Lexer& lexer, std::string_view line, State state, Runs& out)
{
    // A fresh Html for each line: nothing but the returned State carries over. The members are
    // filled in declaration order, so `n` can be taken from `line`.
    return Html{lexer, line, out}.run(state);
}

}  // namespace

// Has no rule list; lexHtml does the work. "Comment" and "Value" refer to kAttrs by name, so a
// rename there must be repeated here.
extern const Language Html{
    .index = 11,
    .name = "HTML Document",
    .className = "TSynHTMLSyn",
    .attributeFile = "syn/html.ini",
    .filterName = "HTML Documents",
    .filterExtensions = ".htm .html",
    .attributes = kAttrs,
    .comments = "Comment",
    .strings = "Value",
    .custom = lexHtml,
    .embedded = kEmbedded,
    .id = "html",
};

}  // namespace syntax::lexers
