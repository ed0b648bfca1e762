// AWK (POSIX with the gawk additions): "#" comments, regular expressions where an operand
// may start, built-in functions and variables, and field references ($1, $NF).
#include "syntax/Language.h"

namespace syntax::lexers {
namespace {

constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic},   {"Identifier"},    {"InternalFunction", kTeal},
    {"ReservedWord", kNavy, Bold}, {"Number", kBlue}, {"Space"},
    {"String", kMaroon},           {"Symbol"},        {"SystemValue", kPurple},
};

constexpr std::string_view kReserved =
    "BEGIN END BEGINFILE ENDFILE break continue delete do else exit for func function getline if in "
    "next nextfile print printf return switch case default while @include @load @namespace";

constexpr std::string_view kFunctions =
    "and asort asorti atan2 bindtextdomain close compl cos dcgettext dcngettext exp fflush gensub gsub "
    "index int isarray length log lshift match mktime or patsplit rand rshift sin split sprintf sqrt "
    "srand strftime strtonum sub substr system systime tolower toupper typeof xor";

constexpr std::string_view kVariables =
    "ARGC ARGIND ARGV BINMODE CONVFMT ENVIRON ERRNO FIELDWIDTHS FILENAME FNR FPAT FS IGNORECASE LINT NF NR "
    "OFMT OFS ORS PREC PROCINFO RLENGTH ROUNDMODE RS RSTART RT SUBSEP SYMTAB TEXTDOMAIN";

// "/regex/" where an operand may begin: after an operator, a bracket, a comma or nothing,
// where a "/" cannot divide.
std::size_t regex(std::string_view line, std::size_t pos)
{
    std::size_t b = pos;
    while (b > 0 && (line[b - 1] == ' ' || line[b - 1] == '\t')) --b;
    if (b > 0 && std::string_view("(,~!&|{};:?=<>+-*%^").find(line[b - 1]) == std::string_view::npos)
        return 0;
    bool inClass = false;
    for (std::size_t p = pos + 1; p < line.size(); ++p) {
        const char c = line[p];
        if (c == '\\')
            ++p;
        else if (c == '[')
            inClass = true;
        else if (c == ']')
            inClass = false;
        else if (c == '/' && !inClass)
            return p + 1 - pos;
    }
    return line.size() - pos;  // unclosed: the rest of the line (and no second look at each "/")
}

// $0, $12; "$NF" leaves the name to the variable list.
std::size_t field(std::string_view line, std::size_t pos)
{
    std::size_t p = pos + 1;
    while (p < line.size() && line[p] >= '0' && line[p] <= '9') ++p;
    return p > pos + 1 ? p - pos : 1;
}

constexpr Rule kRules[] = {
    lineComment("#", "Comment"),
    string("\"", "String", BackslashEscape | Continuation),
    custom("/", regex, "String"),
    custom("$", field, "SystemValue"),
    number(HexPrefix | Fraction | Exponent | LeadingDot, "Number"),
    keywords("ReservedWord", kReserved),
    keywords("InternalFunction", kFunctions),
    keywords("SystemValue", kVariables),
};

}  // namespace

extern const Language Awk{
    .index = 17,
    .name = "AWK Script",
    .className = "TSynAWKSyn",
    .attributeFile = "syn/awk.ini",
    .filterName = "AWK Scripts",
    .filterExtensions = ".awk",
    .attributes = kAttrs,
    .rules = kRules,
    .identStart = "A-Za-z_@",
    .symbols = "!#$%&()*+,-./:;<=>?[\\]^{|}~",
    .comments = "Comment",
    .strings = "String",
};

}  // namespace syntax::lexers
