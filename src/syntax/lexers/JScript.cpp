// JavaScript: template literals over lines, regular-expression literals where an operand
// may stand, built-in objects and DOM event handler names.
#include <algorithm>

#include "syntax/Language.h"

namespace syntax::lexers {
namespace {

// Describes JavaScript as a rule list over named attributes, with one custom rule for what a fixed
// pattern cannot decide: whether a slash divides or opens a regular expression. regExpLiteral asks
// operandExpected, which looks back along the line, and then scans forward for the closing slash.
// Both see the current line only and keep no state. Html.cpp embeds the same Language object for
// script content.
constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic},
    {"Identifier"},
    {"ReservedWord", kNavy, Bold},
    {"NonreservedKeyword", kDarkCyan},
    {"Event", kPurple},
    {"Number", kBlue},
    {"Space"},
    {"String", kMaroon},
    {"Symbol"},
};

constexpr std::string_view kReserved =
    "await break case catch class const continue debugger default delete do else enum export extends "
    "false finally for function if implements import in instanceof interface let new null package "
    "private protected public return static super switch this throw true try typeof var void while "
    "with yield";

// Case counts, which is why both "set" and "Set" are listed.
constexpr std::string_view kNonreserved =
    "arguments async from get of set undefined NaN Infinity globalThis "
    "Array ArrayBuffer BigInt Boolean DataView Date Error EvalError Function Intl JSON Map Math Number "
    "Object Promise Proxy RangeError ReferenceError Reflect RegExp Set String Symbol SyntaxError "
    "TypeError URIError WeakMap WeakRef WeakSet console document window navigator location history "
    "localStorage sessionStorage fetch setTimeout setInterval clearTimeout clearInterval "
    "requestAnimationFrame alert confirm prompt parseInt parseFloat isNaN isFinite encodeURIComponent "
    "decodeURIComponent encodeURI decodeURI eval prototype constructor length";

constexpr std::string_view kEvents =
    "onabort onafterprint onbeforeprint onbeforeunload onblur oncanplay onchange onclick "
    "oncontextmenu oncopy oncut ondblclick ondrag ondragend ondragenter ondragleave ondragover "
    "ondragstart ondrop onended onerror onfocus onfocusin onfocusout onhashchange oninput oninvalid "
    "onkeydown onkeypress onkeyup onload onloadeddata onloadstart onmessage onmousedown "
    "onmouseenter onmouseleave onmousemove onmouseout onmouseover onmouseup onoffline ononline "
    "onpaste onpause onplay onpointerdown onpointermove onpointerup onpopstate onprogress onreset "
    "onresize onscroll onsearch onselect onstorage onsubmit ontouchend ontouchmove ontouchstart "
    "onunload onwheel";

// Used backwards to find the word before a slash and forwards to take a pattern's flags. It covers
// the same characters as identChars in the Language object below.
bool wordChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}

// A slash starts a regular expression where an operand is expected: at the start of the
// line, after an operator or opening bracket, or after a keyword such as "return".
bool operandExpected(std::string_view line, std::size_t pos)
{
    std::size_t p = pos;
    while (p > 0 && (line[p - 1] == ' ' || line[p - 1] == '\t')) --p;
    if (p == 0) return true;
    const char prev = line[p - 1];
    // ")" and "]" are absent because they end an operand: in "(a + b) / 2" the slash divides.
    if (std::string_view("(,=:[!&|?{};+-*%<>~^").find(prev) != std::string_view::npos) return true;
    if (!wordChar(prev)) return false;
    // The whole word is compared, not its tail, so "myreturn / 2" stays a division, as does "10 /
    // 2", where the word is "10".
    std::size_t s = p;
    while (s > 0 && wordChar(line[s - 1])) --s;
    const std::string_view word = line.substr(s, p - s);
    for (std::string_view k : {"return", "typeof", "case", "do", "else", "in", "of", "new", "delete", "void",
                               "throw", "yield", "await"})
        if (word == k) return true;
    return false;
}

// Long enough for any real literal; the bound keeps a line full of slashes linear.
constexpr std::size_t kMaxRegExp = 256;

// Returns the length of the literal with its flags, or 0 when the slash opens none. For "/[/]/g"
// the slash at 2 lies inside the brackets and is passed over, the one at 4 closes the pattern, the
// flag moves the end to 6, and the length is 6.
std::size_t regExpLiteral(std::string_view line, std::size_t pos)
{
    if (!operandExpected(line, pos)) return 0;
    bool inClass = false;
    const std::size_t end = std::min(line.size(), pos + kMaxRegExp);
    for (std::size_t p = pos + 1; p < end; ++p) {
        const char c = line[p];
        if (c == '\\') {
            // Skips the escaped character, so "\/" does not close the pattern and "\[" does not
            // open a class.
            ++p;
        } else if (c == '[') {
            inClass = true;
        } else if (c == ']') {
            inClass = false;
        } else if (c == '/' && !inClass) {
            if (p == pos + 1) return 0;  // "//" is a comment, never an empty pattern
            ++p;
            while (p < line.size() && wordChar(line[p])) ++p;  // flags
            return p - pos;
        }
    }
    // No closing slash within the bound: the slash is not taken as a literal, and the text after
    // it is not swallowed as a string.
    return 0;
}

constexpr Rule kRules[] = {
    lineComment("//", "Comment"),
    block("/*", "*/", "Comment"),
    custom("/", regExpLiteral, "String"),
    string("\"", "String", BackslashEscape | Continuation),
    string("'", "String", BackslashEscape | Continuation),
    string("`", "String", Template),
    number(HexPrefix | BinaryPrefix | OctalPrefix | Fraction | Exponent | Suffix | UnderscoreSep | LeadingDot,
           "Number"),
    keywords("ReservedWord", kReserved),
    keywords("NonreservedKeyword", kNonreserved),
    keywords("Event", kEvents),
};

}  // namespace

extern const Language JScript{
    .index = 12,
    .name = "Javascript",
    .className = "TSynJScriptSyn",
    .attributeFile = "syn/jscript.ini",
    .filterName = "Javascript files",
    .filterExtensions = ".js",
    .attributes = kAttrs,
    .rules = kRules,
    .identStart = "A-Za-z_$",
    .identChars = "A-Za-z0-9_$",
    .symbols = "!%&()*+,-./:;<=>?@[]^{|}~#\\",
    .comments = "Comment",
    .strings = "String",
    .id = "js",
};

}  // namespace syntax::lexers
