// Visual Basic (classic and .NET words): "'" and Rem comments, doubled quotes in strings,
// &H and &O numbers, type characters after numbers (10&, 1.5#), #If lines as words.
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
    "access addhandler addressof alias and andalso any append as attribute base begin binary boolean byref "
    "byte byval "
    "call case catch cbool cbyte ccur cdate cdbl cdec char cint class clng close cobj compare const continue "
    "csng cstr currency cvar date decimal declare default defbool defbyte defcur defdate defdbl defint "
    "deflng defobj defsng defstr defvar delegate dim directcast do double each else elseif empty end "
    "endif enum eqv erase error event exit explicit false finally for friend function get global gosub "
    "goto handles if imp implements imports in inherits input integer interface is isnot let lib like "
    "line load lock long loop lset me mod module mustinherit mustoverride mybase myclass namespace new "
    "next not nothing notinheritable notoverridable null object of on open option optional or orelse output "
    "overloads overridable overrides paramarray partial preserve print private property protected "
    "public put raiseevent random readonly redim removehandler resume return rset seek select set shadows "
    "shared short single static step stop string structure sub synclock then throw to true try type "
    "typeof unload until using variant wend when while with withevents write writeonly xor";

bool typeChar(char c)
{
    return c == '%' || c == '&' || c == '!' || c == '#' || c == '@';
}

// 42, 3.5, .5, 1E-3, 42&, 2.5#: digits, a fraction, an exponent and a type character.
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
    if (p < n && (line[p] == 'e' || line[p] == 'E' || line[p] == 'd' || line[p] == 'D')) {
        std::size_t q = p + 1;
        if (q < n && (line[q] == '+' || line[q] == '-')) ++q;
        if (q < n && digit(line[q])) {
            p = q;
            while (p < n && digit(line[p])) ++p;
        }
    }
    if (p < n && typeChar(line[p])) ++p;
    return p - pos;
}

// &HFF, &O17, with a type character.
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
    if (p < n && typeChar(line[p])) ++p;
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
    custom("0-9.", number, "Number", WordStart),
    custom("&", prefixed, "Number"),
    custom("_", continuation, "Symbol"),
    keywords("ReservedWord", kWords, IgnoreCase),
};

}  // namespace

extern const Language VisualBasic{
    .index = 7,
    .name = "Visual Basic",
    .className = "TSynVBSyn",
    .attributeFile = "syn/vbasic.ini",
    .filterName = "Visual Basic files",
    .filterExtensions = ".bas",
    .attributes = kAttrs,
    .rules = kRules,
    .identChars = "A-Za-z0-9_$",
    .symbols = "!#$%&()*+,-./:;<=>?@[\\]^{|}~",
    .comments = "Comment",
    .strings = "String",
};

}  // namespace syntax::lexers
