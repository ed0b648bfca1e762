// Caché ObjectScript routines (.mac, .int): labels in the first column, commands where a
// command may stand (so that "s" and "w" are words only there), $functions, $$user
// functions, $$$macros, @indirection, ##class, #directives, ";" and ";;" comments, and
// embedded SQL and HTML (&sql( ... ), &html< ... >), which may run over lines.
#include <algorithm>
#include <cctype>

#include "syntax/Lexer.h"
#include "syntax/WordTable.h"

namespace syntax::lexers {
namespace {

enum A {
    Class,
    Comment,
    Function,
    Identifier,
    ReservedWord,
    Number,
    Direction,
    Space,
    String,
    Symbol,
    Indirect,
    Label,
    Macro,
    UserFunctions,
    EmbeddedSQL,
    EmbeddedText,
    kAttrCount
};

constexpr Attribute kAttrs[] = {
    {"Class", kDarkCyan, Bold},    {"Comment", kGreen, Italic},
    {"Function", kTeal},           {"Identifier"},
    {"ReservedWord", kNavy, Bold}, {"Number", kBlue},
    {"Direction", kBrown},         {"Space"},
    {"String", kMaroon},           {"Symbol"},
    {"Indirect", kFuchsia},        {"Label", kPurple, Bold},
    {"Macro", kBrown, Bold},       {"UserFunctions", kPurple},
    {"EmbeddedSQL", kOlive},       {"EmbeddedText", kGray},
};
static_assert(std::size(kAttrs) == kAttrCount);

constexpr std::string_view kCommands =
    "b break c catch close continue d do e else elseif f for g goto h halt hang i if j job k kill l lock m "
    "merge n new o open q quit r read ret return s set tc tcommit throw tro trollback try ts tstart u use "
    "v view w while write x xecute zb zbreak zk zkill zn znspace zt ztrap zw zwrite";

bool nameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '%';
}

std::size_t nameEnd(std::string_view line, std::size_t p)
{
    while (p < line.size() &&
           (nameChar(line[p]) || (line[p] == '.' && p + 1 < line.size() && nameChar(line[p + 1]))))
        ++p;
    return p;
}

// A label: a name or number in the first column.
std::size_t label(std::string_view line, std::size_t pos)
{
    return nameEnd(line, pos) - pos;
}

// A command: a known word after a blank that follows no operator, and before a blank, a
// ":" (its condition), a "{" or the line's end.
std::size_t command(std::string_view line, std::size_t pos)
{
    if (pos == 0 || (line[pos - 1] != ' ' && line[pos - 1] != '\t')) return 0;
    std::size_t b = pos;
    while (b > 0 && (line[b - 1] == ' ' || line[b - 1] == '\t')) --b;
    if (b > 0 && std::string_view("=+-*/\\#_<>&!'[](,:@").find(line[b - 1]) != std::string_view::npos)
        return 0;
    std::size_t e = pos;
    while (e < line.size() && std::isalpha(static_cast<unsigned char>(line[e]))) ++e;
    if (e < line.size() && line[e] != ' ' && line[e] != '\t' && line[e] != ':' && line[e] != '{') return 0;
    static const WordTable commands(kCommands, true);
    return commands.contains(line.substr(pos, e - pos)) ? e - pos : 0;
}

// $name: a system function or variable (the other forms are matched before it).
std::size_t dollarName(std::string_view line, std::size_t pos)
{
    const std::size_t e = nameEnd(line, pos + 1);
    return e > pos + 1 ? e - pos : 0;
}
// $$name, $$name^routine: a user function.
std::size_t userFunction(std::string_view line, std::size_t pos)
{
    if (line.substr(pos, 2) != "$$" || line.substr(pos, 3) == "$$$") return 0;
    std::size_t e = nameEnd(line, pos + 2);
    if (e < line.size() && line[e] == '^') e = nameEnd(line, e + 1);
    return e > pos + 2 ? e - pos : 0;
}
// $$$name: a macro.
std::size_t macro(std::string_view line, std::size_t pos)
{
    if (line.substr(pos, 3) != "$$$") return 0;
    const std::size_t e = nameEnd(line, pos + 3);
    return e > pos + 3 ? e - pos : 0;
}
// ##class(Package.Name), ##super, ##expression
std::size_t doubleHash(std::string_view line, std::size_t pos)
{
    if (line.substr(pos, 2) != "##" || line.substr(pos, 3) == "##;") return 0;
    std::size_t e = nameEnd(line, pos + 2);
    if (e == pos + 2) return 0;
    if (e < line.size() && line[e] == '(') {
        const std::size_t name = nameEnd(line, e + 1);
        if (name > e + 1 && name < line.size() && line[name] == ')') e = name + 1;
    }
    return e - pos;
}
// @name, @(expression) left to the rules after the "@".
std::size_t indirect(std::string_view line, std::size_t pos)
{
    return std::max<std::size_t>(nameEnd(line, pos + 1) - pos, 1);
}

bool startsEmbedded(std::string_view line, std::size_t pos, bool& html)
{
    auto is = [&](std::string_view word) {
        if (line.size() - pos < word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(line[pos + i])) != word[i]) return false;
        return true;
    };
    html = is("&html<");
    return html || is("&sql(");
}

// Scans embedded code from p with the brackets still open; returns where it ends (after its
// closing bracket, or the line's end) and updates `depth` (0: closed).
std::size_t embeddedEnd(std::string_view line, std::size_t p, bool html, unsigned& depth)
{
    const char open = html ? '<' : '(', close = html ? '>' : ')';
    for (; p < line.size(); ++p) {
        const char c = line[p];
        if (!html && (c == '\'' || c == '"')) {
            const std::size_t e = line.find(c, p + 1);
            if (e == std::string_view::npos) return line.size();
            p = e;
        } else if (c == open) {
            depth = std::min(depth + 1, 255u);
        } else if (c == close && --depth == 0) {
            return p + 1;
        }
    }
    return line.size();
}

std::size_t embedded(std::string_view line, std::size_t pos)
{
    bool html = false;
    if (!startsEmbedded(line, pos, html)) return 0;
    unsigned depth = 1;
    return embeddedEnd(line, pos + (html ? 6 : 5), html, depth) - pos;
}

constexpr Rule kRules[] = {
    custom("A-Za-z0-9%", label, "Label", AtLineStart),
    lineComment(";;", "EmbeddedText"),
    lineComment(";", "Comment"),
    lineComment("//", "Comment"),
    lineComment("#;", "Comment"),
    lineComment("##;", "Comment"),
    block("/*", "*/", "Comment"),
    custom("#", doubleHash, "Class"),
    directive("#", "Direction"),
    string("\"", "String", DoubledEscape),
    custom("&", embedded, "EmbeddedSQL"),
    custom("$", macro, "Macro"),
    custom("$", userFunction, "UserFunctions"),
    custom("$", dollarName, "Function"),
    custom("@", indirect, "Indirect"),
    custom("A-Za-z", command, "ReservedWord"),
    keywords("ReservedWord", "classmethod method private public procedureblock", IgnoreCase),
    number(Fraction | Exponent | LeadingDot, "Number"),
};

// State: bits 0-15 the rules' state; bit 16 inside embedded code, bit 17 it is HTML, bits
// 18-25 its open brackets.
constexpr State kRuleMask = 0xFFFF, kEmbedded = 1u << 16, kHtml = 1u << 17;
constexpr int kDepthShift = 18;

State lexCache(const Lexer& lexer, std::string_view line, State state, Runs& out)
{
    const std::size_t n = line.size();
    std::size_t p = 0;
    if (state & kEmbedded) {
        const bool html = state & kHtml;
        unsigned depth = (state >> kDepthShift) & 0xFF;
        p = embeddedEnd(line, 0, html, depth);
        out.add(0, p, EmbeddedSQL);
        if (depth > 0) return (state & ~(State(0xFF) << kDepthShift)) | (State(depth) << kDepthShift);
        state = 0;
    }
    const std::size_t first = out.size();
    const std::size_t shift = out.shift;
    const State rules = lexer.highlightRulesAt(line, p, n, state & kRuleMask, out);
    // Embedded code running past the line: the last run, when it is embedded code that
    // reaches the end and has not closed.
    if (out.size() > first) {
        const Run& last = out.items().back();
        if (last.style == out.styleOffset + EmbeddedSQL && last.start + last.length == shift + n) {
            const std::size_t start = last.start - shift;
            bool html = false;
            if (startsEmbedded(line, start, html)) {
                unsigned depth = 1;
                embeddedEnd(line, start + (html ? 6 : 5), html, depth);
                if (depth > 0) return kEmbedded | (html ? kHtml : 0) | (State(depth) << kDepthShift);
            }
        }
    }
    return rules;
}

}  // namespace

extern const Language Cache{
    .index = 27,
    .name = "Cache",
    .className = "TSynCacheSyn",
    .attributeFile = "syn/cache.ini",
    .filterName = "Cache files",
    .filterExtensions = ".mac .inc .int",
    .filterOnly = ".inc",
    .attributes = kAttrs,
    .rules = kRules,
    .identStart = "A-Za-z%^",
    .identChars = "A-Za-z0-9%^",
    .symbols = "!#$&'()*+,-./:;<=>?@[\\]_{|}~",
    .comments = "Comment EmbeddedText",
    .strings = "String",
    .custom = lexCache,
};

}  // namespace syntax::lexers
