// Baan 4GL and 3GL scripts: "|" comments, "#" directive lines, names with dots and a
// trailing "$" (prog.name$), the event sections (before.program:), and table fields
// (tccom010.cuno) and the predefined variables as variables.
#include <cctype>

#include "syntax/Language.h"

namespace syntax::lexers {
namespace {

constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic},
    {"Directive", kBrown},
    {"Identifier"},
    {"ReservedWord", kNavy, Bold},
    {"Number", kBlue},
    {"Space"},
    {"String", kMaroon},
    {"Symbol"},
    {"Variable", kPurple},
};

constexpr std::string_view kWords =
    "and or not if then else endif while endwhile for endfor step to repeat until return function extern "
    "long double string domain table select from where selectdo endselect case endcase default goto true "
    "false null declaration functions before.program after.program before.field after.field";

constexpr std::string_view kVariables = "e prog.name$ logname$";

bool lower(char c)
{
    return c >= 'a' && c <= 'z';
}
bool digit(char c)
{
    return c >= '0' && c <= '9';
}

// A table field: package and module (five letters), table number (three digits), ".", field.
std::size_t tableField(std::string_view line, std::size_t pos)
{
    if (line.size() - pos < 10 || (pos > 0 && (std::isalnum(static_cast<unsigned char>(line[pos - 1])) ||
                                               line[pos - 1] == '_' || line[pos - 1] == '.')))
        return 0;
    for (std::size_t i = 0; i < 5; ++i)
        if (!lower(line[pos + i])) return 0;
    for (std::size_t i = 5; i < 8; ++i)
        if (!digit(line[pos + i])) return 0;
    if (line[pos + 8] != '.') return 0;
    std::size_t p = pos + 9;
    while (p < line.size() && (std::isalnum(static_cast<unsigned char>(line[p])) || line[p] == '_' ||
                               line[p] == '.' || line[p] == '$'))
        ++p;
    return p > pos + 9 ? p - pos : 0;
}

// The sections of a field, choice, form or group: "field.tccom010.cuno:" opening a line.
std::size_t namedSection(std::string_view line, std::size_t pos)
{
    std::size_t p = pos;
    while (p < line.size() && line[p] != ':' && line[p] != ' ' && line[p] != '\t') ++p;
    if (p >= line.size() || line[p] != ':') return 0;
    const std::string_view name = line.substr(pos, p - pos);
    for (std::string_view kind : {"field.", "choice.", "form.", "group.", "zoom.from."})
        if (name.size() > kind.size() && name.substr(0, kind.size()) == kind) return p - pos;
    return 0;
}

constexpr Rule kRules[] = {
    lineComment("|", "Comment"),
    directive("#", "Directive"),
    string("\"", "String", DoubledEscape),
    string("'", "String", 0),
    custom("cfgz", namedSection, "ReservedWord", AtFirstNonBlank),
    custom("a-z", tableField, "Variable"),
    number(HexPrefix | Fraction | Exponent | Suffix, "Number"),
    keywords("ReservedWord", kWords),
    keywords("Variable", kVariables),
};

}  // namespace

extern const Language Baan{
    .index = 41,
    .name = "Baan 4GL",
    .className = "TSynBaanSyn",
    .attributeFile = "syn/baan.ini",
    .filterName = "Baan 4GL files",
    .filterExtensions = ".cln",
    .attributes = kAttrs,
    .rules = kRules,
    .identChars = "A-Za-z0-9_.$",
    .symbols = "!#$%&()*+,-./:;<=>?@[\\]^{|}~",
    .comments = "Comment",
    .strings = "String",
};

}  // namespace syntax::lexers
