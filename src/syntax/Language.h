#pragma once
// A language as data: its catalogue row (menu caption, highlighter class, attribute file,
// dialog filter), its attributes (token kinds, under the names an attribute file uses) and
// the token rules the engine applies line by line. Each file of src/syntax/lexers/ defines
// one `Language` named after the file; the catalogue is built from them. Nothing here
// knows a widget.
#include <QtGlobal>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/editor/EditorTypes.h"

namespace syntax {

// The editor's colours: clNone is "no colour of its own".
using platform::editor::clNone;
using platform::editor::rgb;
using platform::editor::TColor;

// A small palette the built-in schemes draw from. On a dark editor background the adapter
// turns their lightness around, so each reads on light and dark palettes alike.
inline constexpr TColor kBlack = rgb(0, 0, 0);
inline constexpr TColor kMaroon = rgb(128, 0, 0);
inline constexpr TColor kGreen = rgb(0, 128, 0);
inline constexpr TColor kOlive = rgb(128, 128, 0);
inline constexpr TColor kNavy = rgb(0, 0, 128);
inline constexpr TColor kPurple = rgb(128, 0, 128);
inline constexpr TColor kTeal = rgb(0, 128, 128);
inline constexpr TColor kGray = rgb(128, 128, 128);
inline constexpr TColor kRed = rgb(192, 0, 0);
inline constexpr TColor kBlue = rgb(0, 0, 224);
inline constexpr TColor kFuchsia = rgb(176, 0, 176);
inline constexpr TColor kBrown = rgb(150, 80, 0);
inline constexpr TColor kDarkCyan = rgb(0, 110, 140);
inline constexpr TColor kPaleYellow = rgb(255, 250, 220);

// Attribute style bits, as the attribute files store them.
enum FontStyle : std::uint8_t {
    Plain = 0,
    Bold = platform::editor::fsBold,
    Italic = platform::editor::fsItalic,
    Underline = platform::editor::fsUnderline,
    StrikeOut = platform::editor::fsStrikeOut,
};

// One token kind: storage name and built-in look.
struct Attribute {
    const char* name;
    TColor foreground = clNone;
    std::uint8_t style = Plain;
    TColor background = clNone;
};

// The lexer's state between lines. 0 is the state at the start of a text, and a
// well-formed text ends in it. Scintilla keeps one int per line, so it is 32 bits.
using State = std::uint32_t;

// A stretch of one line in one style. `style` indexes the compiled lexer's styles: first
// the language's attributes, then those of languages embedded in it.
struct Run {
    std::uint32_t start;
    std::uint32_t length;
    std::uint16_t style;
    bool operator==(const Run&) const = default;
};

enum class RuleKind : std::uint8_t {
    LineComment,      // open .. end of line
    Block,            // open .. close, over lines
    String,           // delimited, with escapes; over lines when MultiLine
    Span,             // open .. close on the same line, or nothing
    Directive,        // open .. end of line as one attribute; comments stay comments
    Keywords,         // a word list; applies to identifiers
    Number,           // numeric literals in the forms the number flags allow
    Chars,            // each of the characters in `open`
    KeyBeforeEquals,  // INI-style key: first non-blank up to "=" on a line that has one
    Custom,           // `match` decides; first characters listed in `open`
};

enum RuleFlag : std::uint32_t {
    AtLineStart = 1u << 0,      // only in column 0
    AtFirstNonBlank = 1u << 1,  // only where blanks alone precede it
    Nested = 1u << 2,           // Block: inner opens must close too
    MultiLine = 1u << 3,        // String: an open string continues on the next line
    Continuation = 1u << 4,     // a backslash ending the line continues it
    BackslashEscape = 1u << 5,  // String: backslash escapes the next character
    DoubledEscape = 1u << 6,    // String: the delimiter written twice stands for itself
    IgnoreCase = 1u << 7,       // delimiters and words compare without ASCII case
    WordStart = 1u << 8,        // must not follow an identifier character
    WordEnd = 1u << 9,          // must not be followed by an identifier character
    RawDelimiter = 1u << 10,    // String: C++ raw string, R"tag( ... )tag"
    Template = 1u << 11,        // String: JavaScript template, "${ ... }" may nest templates
};

enum NumberFlag : std::uint32_t {
    HexPrefix = 1u << 0,         // 0x1F
    BinaryPrefix = 1u << 1,      // 0b101
    OctalPrefix = 1u << 2,       // 0o17
    OctalLeadingZero = 1u << 3,  // 017
    DollarHex = 1u << 4,         // $1F
    Fraction = 1u << 5,          // 1.5, and "1." where no name or second point follows
    Exponent = 1u << 6,          // 1e5
    Suffix = 1u << 7,            // letters glued on: 10UL, 1.0f, 3j
    QuoteSeparator = 1u << 8,    // 1'000
    UnderscoreSep = 1u << 9,     // 1_000
    LeadingDot = 1u << 10,       // .5
    PointNeedsDigit = 1u << 11,  // Fraction: only with a digit after the point (1.5, not 1.)
    PointAlways = 1u << 12,      // Fraction: the point always belongs to the number (1.)
    AmpersandPrefix = 1u << 13,  // &H1F, &O17
    ExponentD = 1u << 14,        // Exponent: 1D5 as well as 1E5
    PrefixedOnly = 1u << 15,     // only the prefixed forms, no plain digits
};

// Returns how many bytes a custom rule takes at `pos` (0: no match).
using MatchFn = std::size_t (*)(std::string_view line, std::size_t pos);

struct Rule {
    RuleKind kind;
    std::string_view open{};
    std::string_view close{};
    const char* attr = nullptr;
    std::uint32_t flags = 0;
    const char* delimAttr = nullptr;  // Block: attribute of the two delimiters, when not attr
    std::string_view words{};         // Keywords: space-separated
    std::string_view prefixes{};      // String: identifier prefixes allowed before open ("r b rb")
    MatchFn match = nullptr;          // Custom
    std::uint32_t numberFlags = 0;    // Number
    const char* floatAttr = nullptr;  // Number: attribute per form (Number's attr when null)
    const char* hexAttr = nullptr;
    const char* octalAttr = nullptr;
    std::string_view suffixes{};  // Number: one of these characters may end it (10&, 2.5#, 3r)
    char escape = '\\';
};

// --- rule builders, so a language file reads as a list ---

constexpr Rule lineComment(std::string_view open, const char* attr, std::uint32_t flags = 0)
{
    return {.kind = RuleKind::LineComment, .open = open, .attr = attr, .flags = flags};
}
constexpr Rule block(std::string_view open, std::string_view close, const char* attr, std::uint32_t flags = 0,
                     const char* delimAttr = nullptr)
{
    return {.kind = RuleKind::Block,
            .open = open,
            .close = close,
            .attr = attr,
            .flags = flags,
            .delimAttr = delimAttr};
}
constexpr Rule string(std::string_view delimiter, const char* attr, std::uint32_t flags = BackslashEscape,
                      std::string_view prefixes = {})
{
    return {.kind = RuleKind::String,
            .open = delimiter,
            .close = delimiter,
            .attr = attr,
            .flags = flags,
            .prefixes = prefixes};
}
constexpr Rule string(std::string_view open, std::string_view close, const char* attr, std::uint32_t flags)
{
    return {.kind = RuleKind::String, .open = open, .close = close, .attr = attr, .flags = flags};
}
constexpr Rule span(std::string_view open, std::string_view close, const char* attr, std::uint32_t flags = 0)
{
    return {.kind = RuleKind::Span, .open = open, .close = close, .attr = attr, .flags = flags};
}
constexpr Rule directive(std::string_view open, const char* attr, std::uint32_t flags = AtFirstNonBlank)
{
    return {.kind = RuleKind::Directive, .open = open, .attr = attr, .flags = flags};
}
constexpr Rule keywords(const char* attr, std::string_view words, std::uint32_t flags = 0)
{
    return {.kind = RuleKind::Keywords, .attr = attr, .flags = flags, .words = words};
}
constexpr Rule number(std::uint32_t numberFlags, const char* attr, const char* floatAttr = nullptr,
                      const char* hexAttr = nullptr, const char* octalAttr = nullptr)
{
    return {.kind = RuleKind::Number,
            .attr = attr,
            .numberFlags = numberFlags,
            .floatAttr = floatAttr,
            .hexAttr = hexAttr,
            .octalAttr = octalAttr};
}
// Numbers that may end in one type character of `suffixes` (Basic's 10&, 2.5#).
constexpr Rule typedNumber(std::uint32_t numberFlags, std::string_view suffixes, const char* attr,
                           std::uint32_t flags = 0)
{
    return {.kind = RuleKind::Number,
            .attr = attr,
            .flags = flags,
            .numberFlags = numberFlags,
            .suffixes = suffixes};
}
constexpr Rule chars(std::string_view set, const char* attr, std::uint32_t flags = 0)
{
    return {.kind = RuleKind::Chars, .open = set, .attr = attr, .flags = flags};
}
constexpr Rule keyBeforeEquals(const char* attr)
{
    return {.kind = RuleKind::KeyBeforeEquals, .attr = attr, .flags = AtFirstNonBlank};
}
constexpr Rule custom(std::string_view firstChars, MatchFn match, const char* attr, std::uint32_t flags = 0)
{
    return {.kind = RuleKind::Custom, .open = firstChars, .attr = attr, .flags = flags, .match = match};
}
// A block whose opening `match` recognises (C's "__asm {"); it ends at `close`.
constexpr Rule customBlock(std::string_view firstChars, MatchFn match, std::string_view close,
                           const char* attr, std::uint32_t flags = 0)
{
    return {.kind = RuleKind::Block,
            .open = firstChars,
            .close = close,
            .attr = attr,
            .flags = flags,
            .match = match};
}

// Common number forms.
inline constexpr std::uint32_t kCNumbers =
    HexPrefix | BinaryPrefix | OctalLeadingZero | Fraction | Exponent | Suffix | QuoteSeparator | LeadingDot;
inline constexpr std::uint32_t kPlainNumbers = Fraction | Exponent | LeadingDot;
inline constexpr std::uint32_t kBasicNumbers = Fraction | PointAlways | LeadingDot | Exponent;  // 1. .5 1E3

class Runs;
class Lexer;

// A language whose tokens no rule list can describe lexes a line itself. It may call the
// lexers of its embedded languages, whose styles follow its own attributes.
using LineLexer = State (*)(const Lexer& lexer, std::string_view line, State state, Runs& out);

struct Language {
    // --- its row of the catalogue ---
    int index = -1;    // position in the catalogue and the Syntax menu; -1: only embedded in another
    const char* name;  // the Syntax menu's caption
    const char* className = nullptr;      // the highlighter's class name, as attribute files know it
    const char* attributeFile = nullptr;  // relative to the program folder: "syn/cpp.ini"
    const char* filterName = nullptr;     // the dialog filter's description: "C/C++ files"
    // The dialog filter's extensions in its order, space separated; the first is what Save As
    // appends. ".*" stands for every file and names no extension.
    std::string_view filterExtensions{};
    // Those of the filter's extensions that the extension lookup gives to another language,
    // or to none: each extension leads to one language only.
    std::string_view filterOnly{};

    // --- how it lexes ---
    std::span<const Attribute> attributes;  // in the catalogue's order
    std::span<const Rule> rules = {};       // tried in this order where several could start
    // Character classes, written as ranges: "A-Za-z_". Bytes of 0x80 and above count as
    // identifier characters when unicodeIdentifiers is set.
    std::string_view identStart = "A-Za-z_";
    std::string_view identChars = "A-Za-z0-9_";
    bool unicodeIdentifiers = true;
    const char* identifier = "Identifier";  // identifiers no keyword list claims
    const char* space = "Space";
    const char* symbol = "Symbol";
    std::string_view symbols = "!%&()*+,-./:;<=>?[]^{|}~";
    const char* other = nullptr;  // any other character; symbol when null
    std::string_view comments{};  // attributes that count as comment (bracket lookup)
    std::string_view strings{};   // attributes that count as string
    LineLexer custom = nullptr;
    std::span<const Language* const> embedded = {};
    const char* id = nullptr;  // short name for dumps of a language embedded in another
};

}  // namespace syntax
