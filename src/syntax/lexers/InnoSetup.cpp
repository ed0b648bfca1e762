// Inno Setup scripts: [Sections], directives ("AppName=") and entry parameters
// ("Source: ...;"), {constants}, the preprocessor's "#" lines and "{#...}" inserts, and
// the Pascal script of the [Code] section, which has a rule set of its own. Both share
// the attribute list, so their styles are the same numbers.
#include <cctype>

#include "syntax/Lexer.h"
#include "syntax/lexers/LexChars.h"

namespace syntax::lexers {
namespace {

constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic},
    {"Identifier"},
    {"IllegalChar", kRed, Underline},
    {"ReservedWord", kNavy, Bold},
    {"Number", kBlue},
    {"Space"},
    {"String", kMaroon},
    {"Directive", kTeal, Bold},
    {"Symbol"},
    {"Preprocessor", kBrown},
    {"Section", kNavy, Bold},
};
enum { kReservedWord = 3, kSpace = 5, kString = 6, kDirective = 7, kPreprocessor = 9, kSection = 10 };

constexpr std::string_view kPascalWords =
    "and array as begin break case const continue div do downto else end except exit external finally "
    "for forward function goto if in is mod nil not of or procedure program record repeat set shl shr "
    "then to try type until uses var while with xor false true "
    "boolean byte cardinal char extended int64 integer longint string tarrayofstring variant";

bool wordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// {app}, {cm:Launch,My App}, {code:GetDir|{pf}}: up to the brace that closes the first.
// Constants are short and shallow; giving up early keeps a line of open braces linear.
std::size_t constant(std::string_view line, std::size_t pos)
{
    constexpr std::size_t kLongest = 256;
    constexpr int kDeepest = 4;
    if (pos + 1 >= line.size() || line[pos + 1] == '{') return 0;  // "{{" is a brace
    int depth = 0;
    for (std::size_t p = pos; p < line.size() && p - pos < kLongest; ++p) {
        if (line[p] == '{' && ++depth > kDeepest) return 0;
        if (line[p] == '}' && --depth == 0) return p + 1 - pos;
    }
    return 0;
}

std::size_t doubledBrace(std::string_view line, std::size_t pos)  // "{{": a brace of the text
{
    return pos + 1 < line.size() && line[pos + 1] == '{' ? 2 : 0;
}

std::size_t preprocessorInsert(std::string_view line, std::size_t pos)  // {#AppName}
{
    return pos + 1 < line.size() && line[pos + 1] == '#' ? constant(line, pos) : 0;
}

// A directive or parameter name: the first word of the line or of an entry's part,
// followed by "=" or ":".
std::size_t entryKey(std::string_view line, std::size_t pos)
{
    std::size_t b = pos;
    while (b > 0 && (line[b - 1] == ' ' || line[b - 1] == '\t')) --b;
    if (b > 0 && line[b - 1] != ';') return 0;
    std::size_t e = pos;
    while (e < line.size() && wordChar(line[e])) ++e;
    std::size_t q = e;
    while (q < line.size() && (line[q] == ' ' || line[q] == '\t')) ++q;
    return q < line.size() && (line[q] == '=' || line[q] == ':') ? e - pos : 0;
}

constexpr Rule kSetupRules[] = {
    lineComment(";", "Comment", AtFirstNonBlank),
    lineComment("//", "Comment", AtFirstNonBlank),
    directive("#", "Preprocessor"),
    custom("{", doubledBrace, "Symbol"),
    custom("{", preprocessorInsert, "Preprocessor"),
    custom("{", constant, "Directive"),
    string("\"", "String", DoubledEscape),
    custom("A-Za-z_", entryKey, "ReservedWord"),
    number(Fraction, "Number"),
};

constexpr Rule kCodeRules[] = {
    directive("#", "Preprocessor"),
    custom("{", preprocessorInsert, "Preprocessor"),
    block("{", "}", "Comment"),
    block("(*", "*)", "Comment"),
    lineComment("//", "Comment"),
    string("'", "String", DoubledEscape),
    string("\"", "String", DoubledEscape),
    custom("#", chars::characterCode, "String"),
    number(DollarHex | Fraction | Exponent, "Number"),
    keywords("ReservedWord", kPascalWords, IgnoreCase),
};

constexpr std::string_view kSymbols = "!#$%&()*+,-./:;<=>?@[]^{|}~\\";

// The Pascal script of [Code]; it is lexed with the script's own lexer, never on its own.
const Language kCode{
    .name = "Inno Setup [Code]",
    .attributes = kAttrs,
    .rules = kCodeRules,
    .symbols = kSymbols,
    .other = "IllegalChar",
    .comments = "Comment",
    .strings = "String",
};

// Bit 30 of the state: the line is inside [Code]; the low bits are the rule engine's.
constexpr State kInCode = 1u << 30;

// Constants are expanded inside quoted text too: "{app}\notes.exe". A directive's value
// (after "AppName=") is text as it stands, quoted or not; from `valueFrom` on it is a string.
void addWithConstants(std::string_view line, const Runs& runs, std::size_t valueFrom, Runs& out)
{
    for (Run r : runs.items()) {
        if (r.start < valueFrom && r.start + r.length > valueFrom) {  // "={{": merged symbols
            out.add(r.start, valueFrom - r.start, r.style);
            r.length -= std::uint32_t(valueFrom - r.start);
            r.start = std::uint32_t(valueFrom);
        }
        int style = r.style;
        if (r.start >= valueFrom && style != kDirective && style != kPreprocessor) style = kString;
        if (style != kString) {
            out.add(r.start, r.length, style);
            continue;
        }
        std::size_t from = r.start;
        const std::size_t end = r.start + r.length;
        const std::string_view text = line.substr(0, end);
        for (std::size_t p = from; p < end; ++p) {
            if (line[p] != '{') continue;
            if (doubledBrace(text, p)) {
                ++p;
                continue;
            }
            const std::size_t len = constant(text, p);
            if (len == 0) continue;
            out.add(from, p - from, kString);
            out.add(p, len, line[p + 1] == '#' ? kPreprocessor : kDirective);
            from = p + len;
            p = from - 1;
        }
        out.add(from, end - from, kString);
    }
}

// Where the value of "Name=value" starts, npos when the line is no directive.
std::size_t directiveValue(std::string_view line, const Runs& runs)
{
    const auto& r = runs.items();
    std::size_t i = 0;
    if (i < r.size() && r[i].style == kSpace) ++i;
    if (i >= r.size() || r[i].style != kReservedWord) return std::string_view::npos;
    for (++i; i < r.size() && r[i].style == kSpace; ++i) {
    }
    if (i >= r.size() || line[r[i].start] != '=') return std::string_view::npos;
    std::size_t p = r[i].start + 1;
    while (p < line.size() && (line[p] == ' ' || line[p] == '\t')) ++p;
    return p;
}

State lexInno(const Lexer& lexer, std::string_view line, State state, Runs& out)
{
    const bool inCode = state & kInCode;
    const State inner = state & ~kInCode;
    std::size_t first = 0;
    while (first < line.size() && (line[first] == ' ' || line[first] == '\t')) ++first;
    std::size_t last = line.size();
    while (last > first && (line[last - 1] == ' ' || line[last - 1] == '\t')) --last;
    // "[Name]" alone on its line starts a section, unless a comment of the script is open.
    if (inner == 0 && last - first >= 2 && line[first] == '[' && line[last - 1] == ']') {
        out.add(0, first, kSpace);
        out.add(first, last - first, kSection);
        out.add(last, line.size() - last, kSpace);
        const std::string_view name = line.substr(first + 1, last - first - 2);
        const bool code = name.size() == 4 && (name[0] | 0x20) == 'c' && (name[1] | 0x20) == 'o' &&
                          (name[2] | 0x20) == 'd' && (name[3] | 0x20) == 'e';
        return code ? kInCode : 0;
    }
    static const Lexer& code = Lexer::of(kCode);
    thread_local Runs runs;
    runs.clear();
    const State next =
        inCode ? code.highlightRules(line, inner, runs) | kInCode : lexer.highlightRules(line, inner, runs);
    addWithConstants(line, runs, inCode ? std::string_view::npos : directiveValue(line, runs), out);
    return next;
}

}  // namespace

extern const Language InnoSetup{
    .index = 40,
    .name = "Inno Setup Script",
    .className = "TSynInnoSyn",
    .attributeFile = "syn/inno.ini",
    .filterName = "Inno Setup Scripts",
    .filterExtensions = ".iss",
    .attributes = kAttrs,
    .rules = kSetupRules,
    .symbols = kSymbols,
    .other = "IllegalChar",
    .comments = "Comment",
    .strings = "String",
    .custom = lexInno,
};

}  // namespace syntax::lexers
