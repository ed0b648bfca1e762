// VBScript: "'" and Rem comments, doubled quotes in strings, &H and &O numbers, and date
// literals between "#" signs.
#include "syntax/Language.h"
#include "syntax/lexers/LexChars.h"

namespace syntax::lexers {
namespace {

using namespace chars;

constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic}, {"Identifier"}, {"ReservedWord", kNavy, Bold}, {"Number", kBlue}, {"Space"},
    {"String", kMaroon},         {"Symbol"},
};

constexpr std::string_view kWords =
    "and as byref byval call case class const default dim do each else elseif empty end eqv erase error "
    "execute executeglobal exit explicit false for function get goto if imp in is let loop me mod new "
    "next not nothing null on option or preserve private property public randomize redim resume select "
    "set step stop sub then to true until wend while with xor";

// 42, 3.5, .5, 1E-3.
std::size_t number(std::string_view line, std::size_t pos)
{
    const std::size_t n = line.size();
    std::size_t p = pos;
    while (p < n && digit(line[p])) ++p;
    if (p < n && line[p] == '.' && (p > pos || (p + 1 < n && digit(line[p + 1])))) {
        ++p;
        while (p < n && digit(line[p])) ++p;
    }
    if (p == pos) return 0;
    if (p < n && (line[p] == 'e' || line[p] == 'E')) {
        std::size_t q = p + 1;
        if (q < n && (line[q] == '+' || line[q] == '-')) ++q;
        if (q < n && digit(line[q])) {
            p = q;
            while (p < n && digit(line[p])) ++p;
        }
    }
    return p - pos;
}

// &HFF, &O17, with an optional closing "&".
std::size_t prefixed(std::string_view line, std::size_t pos)
{
    const std::size_t n = line.size();
    if (pos + 2 >= n) return 0;
    const char base = line[pos + 1];
    std::size_t p = pos + 2;
    if (base == 'h' || base == 'H') {
        while (p < n && std::string_view("0123456789abcdefABCDEF").find(line[p]) != std::string_view::npos)
            ++p;
    } else if (base == 'o' || base == 'O') {
        while (p < n && line[p] >= '0' && line[p] <= '7') ++p;
    }
    if (p == pos + 2) return 0;
    if (p < n && line[p] == '&') ++p;
    return p - pos;
}

// " _" ending a line: the statement goes on in the next one.
std::size_t continuation(std::string_view line, std::size_t pos)
{
    std::size_t p = pos + 1;
    while (p < line.size() && (line[p] == ' ' || line[p] == '\t')) ++p;
    return p == line.size() && (pos == 0 || line[pos - 1] == ' ' || line[pos - 1] == '\t') ? 1 : 0;
}

constexpr Rule kRules[] = {
    lineComment("'", "Comment"),
    lineComment("rem", "Comment", IgnoreCase | WordStart | WordEnd),
    string("\"", "String", DoubledEscape),
    span("#", "#", "String"),
    custom("0-9.", number, "Number", WordStart),
    custom("&", prefixed, "Number"),
    custom("_", continuation, "Symbol"),
    keywords("ReservedWord", kWords, IgnoreCase),
};

}  // namespace

extern const Language VBScript{
    .index = 14,
    .name = "VBScript",
    .className = "TSynVBScriptSyn",
    .attributeFile = "syn/vbscript.ini",
    .filterName = "VBScript files",
    .filterExtensions = ".vbs",
    .attributes = kAttrs,
    .rules = kRules,
    .symbols = "!#$%&()*+,-./:;<=>?@[\\]^{|}~",
    .comments = "Comment",
    .strings = "String",
};

}  // namespace syntax::lexers
