// Cascading Stylesheets. What a word is depends on where it stands: a selector outside
// braces, a property before the colon of a declaration, a value after it. So the lexer
// keeps the nesting of blocks (rule lists of @media and the like, or declarations) in its
// state. The state fits in 15 bits, so HTML can carry it for a <style> element.
#include "syntax/Lexer.h"
#include "syntax/WordTable.h"

namespace syntax::lexers {
namespace {

// Walks a line once from left to right and adds a run for each token, with helpers that report
// where the token ends. Braces, colons and semicolons update depth, kinds and inValue as they
// pass, and these decide what the next word is. Css::run unpacks them from the incoming State and
// packs them again at the end, so each line needs the State returned for the line before it. A
// comment or string left open is continued before the main loop starts. The values of A index
// kAttrs and must keep its order.
enum A {
    Comment,
    Property,
    ReservedWord,
    UndefinedProperty,
    Space,
    ColorValue,
    Number,
    String,
    Symbol,
    Text,
    Value,
    kAttrCount
};

constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic},
    {"Property", kNavy},
    {"ReservedWord", kNavy, Bold},
    {"UndefinedProperty", kRed},
    {"Space"},
    {"ColorValue", kPurple},
    {"Number", kBlue},
    {"String", kMaroon},
    {"Symbol"},
    {"Text", kBrown},
    {"Value", kDarkCyan},
};
// Compares only the lengths; the order of the enum and the table has to be kept equal by hand.
static_assert(std::size(kAttrs) == kAttrCount);

// A property missing here is shown as UndefinedProperty, unless it is a custom property or has a
// vendor prefix.
constexpr std::string_view kProperties =
    "accent-color align-content align-items align-self all animation animation-delay animation-direction "
    "animation-duration animation-fill-mode animation-iteration-count animation-name animation-play-state "
    "animation-timing-function appearance aspect-ratio backdrop-filter backface-visibility background "
    "background-attachment background-blend-mode background-clip background-color background-image "
    "background-origin background-position background-repeat background-size block-size border "
    "border-block border-bottom border-bottom-color border-bottom-left-radius border-bottom-right-radius "
    "border-bottom-style border-bottom-width border-collapse border-color border-image border-inline "
    "border-left border-left-color border-left-style border-left-width border-radius border-right "
    "border-right-color border-right-style border-right-width border-spacing border-style border-top "
    "border-top-color border-top-left-radius border-top-right-radius border-top-style border-top-width "
    "border-width bottom box-shadow box-sizing break-after break-before break-inside caption-side "
    "caret-color clear clip clip-path color column-count column-gap column-rule column-span column-width "
    "columns content counter-increment counter-reset cursor direction display empty-cells filter flex "
    "flex-basis flex-direction flex-flow flex-grow flex-shrink flex-wrap float font font-family "
    "font-feature-settings font-kerning font-size font-size-adjust font-stretch font-style font-variant "
    "font-weight gap grid grid-area grid-auto-columns grid-auto-flow grid-auto-rows grid-column "
    "grid-column-end grid-column-start grid-row grid-row-end grid-row-start grid-template "
    "grid-template-areas grid-template-columns grid-template-rows height hyphens image-rendering "
    "inline-size inset isolation justify-content justify-items justify-self left letter-spacing "
    "line-break line-height list-style list-style-image list-style-position list-style-type margin "
    "margin-block margin-bottom margin-inline margin-left margin-right margin-top mask max-height "
    "max-width min-height min-width mix-blend-mode object-fit object-position opacity order orphans "
    "outline outline-color outline-offset outline-style outline-width overflow overflow-wrap overflow-x "
    "overflow-y padding padding-block padding-bottom padding-inline padding-left padding-right "
    "padding-top page-break-after page-break-before page-break-inside perspective place-content "
    "place-items pointer-events position quotes resize right rotate row-gap scale scroll-behavior "
    "scroll-margin scroll-padding scroll-snap-align scroll-snap-type tab-size table-layout text-align "
    "text-decoration text-decoration-color text-decoration-line text-decoration-style text-indent "
    "text-overflow text-shadow text-transform text-underline-offset top transform transform-origin "
    "transition transition-delay transition-duration transition-property transition-timing-function "
    "translate unicode-bidi user-select vertical-align visibility white-space widows width will-change "
    "word-break word-spacing word-wrap writing-mode z-index zoom src font-display unicode-range";

// Looked up only for words inside a value, so a selector named red is not affected. A colour
// missing here is shown as a plain Value.
constexpr std::string_view kColors =
    "aqua black blue fuchsia gray green grey lime maroon navy olive orange purple red silver teal white "
    "yellow transparent currentcolor aliceblue beige brown coral crimson cyan darkblue darkgray darkgreen "
    "darkred gold goldenrod indigo ivory khaki lavender lightblue lightgray lightgreen magenta "
    "orchid pink plum salmon skyblue tan tomato turquoise violet wheat whitesmoke";

// At-rules whose block holds rules rather than declarations.
constexpr std::string_view kRuleListAtRules =
    "media supports document layer container scope starting-style keyframes -webkit-keyframes";

// State: bit 0 inside a comment, bits 1-2 an open string's quote, bit 3 in a value, bit 4 an
// at-rule waiting for its block, bits 5-7 the depth of braces, bits 8-14 whether each of
// the seven innermost blocks holds rules (set) or declarations.
constexpr State kInComment = 1, kQuoteShift = 1, kQuoteMask = 3 << 1, kInValue = 1 << 3,
                kAtRulePending = 1 << 4;
// Three bits of depth from bit 5 and seven bits of kinds from bit 8 end at bit 14. Allowing deeper
// nesting would widen both fields and break the limit of 15 bits.
constexpr int kDepthShift = 5;
// Applied after shifting down, unlike kQuoteMask, which is already in its place within the state.
constexpr State kDepthMask = 7;
constexpr int kKindShift = 8;
// The largest depth that three bits can hold, and also the number of kind bits.
constexpr unsigned kMaxDepth = 7;

bool nameChar(unsigned char c)
{
    // Bytes from 0x80 up count as name characters, so names in UTF-8 stay in one piece. The
    // parameter must be unsigned for this, since a plain char may be negative there.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c >= 0x80;
}
bool digit(unsigned char c)
{
    return c >= '0' && c <= '9';
}
bool hexDigit(unsigned char c)
{
    return digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Holds the work on a single line. lexCss sets line and out, and the other members start from
// their defaults. n is initialised from line, so it must stay declared after it.
struct Css {
    std::string_view line;
    Runs& out;
    std::size_t n = line.size();
    bool comment = false;
    // 0 means no open string; the values must fit the two quote bits of the state.
    int quote = 0;  // 1 '"', 2 '\''
    bool inValue = false, atPending = false;
    unsigned depth = 0;
    unsigned kinds = 0;  // bit d-1: block at depth d holds rules

    // Testing depth first avoids a shift by a wrapped count at the top level, where the answer is
    // false and words are selectors.
    bool inDeclarations() const { return depth > 0 && !(kinds & (1u << (depth - 1))); }

    // Gives back p itself when no name starts there. A backslash takes the next character with it,
    // so sm\:flex is one name; as the last character of the line it ends the name, so the result
    // never passes n.
    std::size_t name(std::size_t p) const
    {
        while (p < n) {
            if (nameChar(static_cast<unsigned char>(line[p])))
                ++p;
            else if (line[p] == '\\' && p + 1 < n)
                p += 2;  // an escaped character
            else
                break;
        }
        return p;
    }

    std::size_t commentBody(std::size_t p)
    {
        const std::size_t end = line.find("*/", p);
        if (end == std::string_view::npos) {
            out.add(p, n - p, Comment);
            return n;
        }
        out.add(p, end + 2 - p, Comment);
        comment = false;
        return end + 2;
    }

    // start is where the run begins and p where the search does. They differ by the opening quote,
    // or are both 0 when the string continues from the line before. quote must be set first, as it
    // tells which character closes the string.
    std::size_t stringBody(std::size_t start, std::size_t p)
    {
        const char q = quote == 1 ? '"' : '\'';
        bool escapedEnd = false;
        while (p < n) {
            if (line[p] == '\\') {
                // True only when the backslash is the last character. The step of two may then
                // leave p at n + 1, which is why the run below is measured with n. A line ending
                // in two backslashes gives false, because the first one escapes the second.
                escapedEnd = p + 1 == n;
                p += 2;
                continue;
            }
            if (line[p] == q) {
                out.add(start, p + 1 - start, String);
                quote = 0;
                return p + 1;
            }
            ++p;
        }
        out.add(start, n - start, String);
        // A string runs on only where a backslash escapes the line break.
        if (!escapedEnd) quote = 0;
        return n;
    }

    // 12, 1.5em, -0.5px, 50%, .25s
    std::size_t number(std::size_t p) const
    {
        std::size_t q = p;
        if (q < n && (line[q] == '-' || line[q] == '+')) ++q;
        // Marks the place after an optional sign. If no digits follow, p is returned unchanged,
        // which callers read as "no number".
        const std::size_t digits = q;
        while (q < n && digit(static_cast<unsigned char>(line[q]))) ++q;
        // The point needs a digit after it, so "12." ends before the point, while ".25s" is
        // accepted without a leading digit.
        if (q < n && line[q] == '.' && q + 1 < n && digit(static_cast<unsigned char>(line[q + 1]))) {
            ++q;
            while (q < n && digit(static_cast<unsigned char>(line[q]))) ++q;
        }
        if (q == digits || (q == digits + 1 && line[digits] == '.')) return p;
        if (q < n && line[q] == '%') return q + 1;
        // Letters directly after the digits are the unit: in "1.5em" q moves from 3 to 5.
        while (q < n && ((line[q] >= 'a' && line[q] <= 'z') || (line[q] >= 'A' && line[q] <= 'Z')))
            ++q;  // unit
        return q;
    }

    // url(images/bg.png): the address unquoted is one token, up to the parenthesis.
    std::size_t unquotedUrl(std::size_t p) const
    {
        // Reading the address as one token matters for url(data:image/png;base64,...), where the
        // semicolon would otherwise end the value. Failure is 0 here, not p as in number, so the
        // caller can use the result as a condition.
        if (p + 4 > n || !(line.substr(p, 4) == "url(" || line.substr(p, 4) == "URL(")) return 0;
        std::size_t q = p + 4;
        while (q < n && blankAt(q)) ++q;
        // A quoted address is left to the name and string branches of run.
        if (q < n && (line[q] == '"' || line[q] == '\'')) return 0;
        const std::size_t close = line.find(')', q);
        // With no parenthesis on this line the result is 0, and the text is coloured piece by
        // piece.
        return close == std::string_view::npos ? 0 : close + 1;
    }
    bool blankAt(std::size_t i) const { return line[i] == ' ' || line[i] == '\t'; }

    // The block of @media and the like holds rules; any other block, declarations.
    void open()
    {
        // For "@media print { a {" the first brace sets bit 0 and depth 1, and the second clears
        // bit 1 and makes depth 2, so declarations follow. At depth 7 a further block changes
        // neither field, as the state has no room for it.
        if (depth < kMaxDepth) {
            ++depth;
            if (atPending)
                kinds |= 1u << (depth - 1);
            else
                kinds &= ~(1u << (depth - 1));
        }
        // The mark serves one brace only; if it stayed set, the blocks nested inside would count
        // as rule lists too.
        atPending = false;
        inValue = false;
    }

    State run(State state)
    {
        comment = state & kInComment;
        quote = int((state & kQuoteMask) >> kQuoteShift);
        inValue = state & kInValue;
        atPending = state & kAtRulePending;
        depth = (state >> kDepthShift) & kDepthMask;
        kinds = (state >> kKindShift) & 0x7F;
        std::size_t p = 0;
        // At most one of the two can be open. If it does not end on this line, p becomes n and the
        // main loop is skipped.
        if (comment)
            p = commentBody(0);
        else if (quote)
            p = stringBody(0, 0);
        // Being static, the tables are built on the first call and then shared by later lines.
        static const WordTable properties(kProperties, true);
        static const WordTable colors(kColors, true);
        static const WordTable ruleLists(kRuleListAtRules, true);
        static const WordTable important("important", true);
        while (p < n) {
            const auto c = static_cast<unsigned char>(line[p]);
            // Blanks, comments, strings, braces and semicolons come before the tests of context,
            // because they are treated alike in selectors, properties and values.
            if (c == ' ' || c == '\t') {
                std::size_t e = p + 1;
                while (e < n && (line[e] == ' ' || line[e] == '\t')) ++e;
                out.add(p, e - p, Space);
                p = e;
            } else if (c == '/' && p + 1 < n && line[p + 1] == '*') {
                // Has to be set before commentBody, which only ever clears it.
                comment = true;
                out.add(p, 2, Comment);
                p = commentBody(p + 2);
            } else if (c == '"' || c == '\'') {
                quote = c == '"' ? 1 : 2;
                p = stringBody(p, p + 1);
            } else if (c == '{') {
                out.add(p++, 1, Symbol);
                open();
            } else if (c == '}') {
                out.add(p++, 1, Symbol);
                // The decrement happens inside the shift, so the bit cleared is that of the block
                // being closed: from depth 2, bit 1. A stray "}" at depth 0 is ignored, as the
                // unsigned depth would wrap.
                if (depth > 0) kinds &= ~(1u << --depth);
                inValue = false;
                atPending = false;
            } else if (c == ';') {
                out.add(p++, 1, Symbol);
                inValue = false;
                // A statement such as "@layer base;" has no block. Without this reset the next
                // rule's braces would be taken for a list of rules.
                atPending = false;
            } else if (c == '@' && p + 1 < n && nameChar(static_cast<unsigned char>(line[p + 1]))) {
                const std::size_t e = name(p + 1);
                out.add(p, e - p, ReservedWord);
                // The name is looked up without its "@". @font-face and @page are not in the list,
                // so their blocks hold declarations.
                if (ruleLists.contains(line.substr(p + 1, e - p - 1))) atPending = true;
                p = e;
            } else if (c == '!' && important.contains(line.substr(p + 1, name(p + 1) - p - 1))) {
                out.add(p, name(p + 1) - p, ReservedWord);
                p = name(p + 1);
            } else if (inDeclarations() && !inValue) {
                if (nameChar(c) && !digit(c)) {
                    const std::size_t e = name(p);
                    const std::string_view word = line.substr(p, e - p);
                    // "--gap" is a custom property, and "-webkit-box-flex" counts as known because
                    // a second hyphen closes its vendor prefix. "-flex" has no second one and must
                    // be in the table.
                    const bool known = properties.contains(word) || word.starts_with("--") ||
                                       (word.starts_with("-") && word.find('-', 1) != std::string_view::npos);
                    out.add(p, e - p, known ? Property : UndefinedProperty);
                    p = e;
                } else if (c == ':') {
                    out.add(p++, 1, Symbol);
                    // Stays set over line ends until a semicolon or brace, so a value may span
                    // several lines. Later colons in it are plain symbols.
                    inValue = true;
                } else {
                    out.add(p++, 1, Symbol);
                }
            } else if (inDeclarations()) {  // a value
                std::size_t e = number(p);
                // For "-webkit-box" number returns p, since no digit follows the sign, and the
                // word goes on to the name branch.
                if (e > p && (digit(c) || c == '.' || ((c == '-' || c == '+') && e > p + 1))) {
                    out.add(p, e - p, Number);
                    p = e;
                } else if (c == '#' && p + 1 < n && hexDigit(static_cast<unsigned char>(line[p + 1]))) {
                    e = name(p + 1);
                    bool hex = true;
                    for (std::size_t i = p + 1; i < e; ++i)
                        hex = hex && hexDigit(static_cast<unsigned char>(line[i]));
                    // Counts without the "#": #fff has 3 and #ff8800 has 6, while 4 and 8 include
                    // alpha. "#ff880" has 5 and is shown as Value, as is a name with a letter
                    // beyond f.
                    const std::size_t len = e - p - 1;
                    out.add(p, e - p,
                            hex && (len == 3 || len == 4 || len == 6 || len == 8) ? ColorValue : Value);
                    p = e;
                } else if (const std::size_t url = unquotedUrl(p)) {
                    out.add(p, url - p, Value);
                    p = url;
                } else if (nameChar(c)) {
                    e = name(p);
                    out.add(p, e - p, colors.contains(line.substr(p, e - p)) ? ColorValue : Value);
                    p = e;
                } else {
                    out.add(p++, 1, Symbol);
                }
            } else {  // selectors and at-rule preludes
                // A number is tried only on a digit, as in the "50%" of a keyframe, because a
                // point here starts a class name.
                std::size_t e = digit(c) ? number(p) : p;
                if (e > p) {
                    out.add(p, e - p, Number);
                    p = e;
                } else if (nameChar(c) || ((c == '.' || c == '#') && p + 1 < n &&
                                           nameChar(static_cast<unsigned char>(line[p + 1])))) {
                    // Scanning from p + 1 takes in the leading "." or "#", which name itself would
                    // stop at, so ".btn" becomes one run of 4.
                    e = name(p + 1);
                    out.add(p, e - p, Text);
                    p = e;
                } else if (c == ':') {
                    e = p + 1;
                    // Takes both colons of "::before". In "(min-width: 600px)" no name follows the
                    // colon, so end equals e and p still moves on.
                    if (e < n && line[e] == ':') ++e;
                    const std::size_t end = name(e);
                    out.add(p, e - p, Symbol);
                    out.add(e, end - e, Text);
                    p = end;
                } else {
                    out.add(p++, 1, Symbol);
                }
            }
        }
        // Must mirror the unpacking at the top of run. After "@media print {" depth and kinds are
        // both 1 and the flags are clear, which gives 32 + 256 = 288.
        State s = (comment ? kInComment : 0) | (State(quote) << kQuoteShift) | (inValue ? kInValue : 0) |
                  (atPending ? kAtRulePending : 0) | (State(depth) << kDepthShift) |
                  (State(kinds & 0x7F) << kKindShift);
        return s;
    }
};

State lexCss(const Lexer&, std::string_view line, State state, Runs& out)
{
    // A new Css is made for each line, so the nesting reaches the next line only through the
    // returned State.
    return Css{line, out}.run(state);
}

}  // namespace

// There is no .rules table here; lexCss does all the colouring through .custom.
extern const Language Css{
    .index = 10,
    .name = "Cascading Stylesheets",
    .className = "TSynCssSyn",
    .attributeFile = "syn/css.ini",
    .filterName = "Cascading Stylesheets",
    .filterExtensions = ".css",
    .attributes = kAttrs,
    .comments = "Comment",
    .strings = "String",
    .custom = lexCss,
    .id = "css",
};

}  // namespace syntax::lexers
