// Report definitions of the COAS Product Manager (CPM): PARAM, GLOBALS and DEFINITION
// BLOCK sections, nested { } comments, V_ and S_ variables, the predefined V_ values,
// the built-in functions and the SQL_ calls, all without case.
#include "syntax/Language.h"
#include "syntax/WordTable.h"

namespace syntax::lexers {
namespace {

constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic},
    {"Identifier"},
    {"ReservedWord", kNavy, Bold},
    {"Number", kBlue},
    {"Space"},
    {"SQL-Keyword", kTeal, Bold},
    {"String", kMaroon},
    {"Symbol"},
    {"SpecialVariable", kPurple, Bold},
    {"SystemFunctionsAndVariables", kBrown, Bold},
    {"Variable", kPurple},
};

constexpr std::string_view kReserved =
    "begin end if then else while repeat loop case of include param options output variables constants "
    "globals sum";

constexpr std::string_view kSql = "sql_execute sql_next sql_eof";

constexpr std::string_view kSpecial = "v_true v_false v_date v_time";

constexpr std::string_view kSystem = "chr length round trunc copyfile fileexists showmessage";

bool nameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// V_Count and S_Query are the report's own variables; V_TRUE and the like are predefined.
std::size_t variable(std::string_view line, std::size_t pos)
{
    static const WordTable predefined(kSpecial, true);
    if (pos + 2 >= line.size() || line[pos + 1] != '_' || (pos > 0 && nameChar(line[pos - 1]))) return 0;
    std::size_t e = pos + 2;
    while (e < line.size() && nameChar(line[e])) ++e;
    return predefined.contains(line.substr(pos, e - pos)) ? 0 : e - pos;
}

constexpr Rule kRules[] = {
    block("{", "}", "Comment", Nested),
    string("\"", "String", DoubledEscape),
    custom("VvSs", variable, "Variable"),
    number(Fraction | Exponent, "Number"),
    keywords("ReservedWord", kReserved, IgnoreCase),
    keywords("SQL-Keyword", kSql, IgnoreCase),
    keywords("SpecialVariable", kSpecial, IgnoreCase),
    keywords("SystemFunctionsAndVariables", kSystem, IgnoreCase),
};

}  // namespace

extern const Language CpmReport{
    .index = 46,
    .name = "CPM Report",
    .className = "TSynCPMSyn",
    .attributeFile = "syn/cpmrep.ini",
    .filterName = "CPM Reports",
    .filterExtensions = ".rdf .rif .rmf .rxf",
    .attributes = kAttrs,
    .rules = kRules,
    .comments = "Comment",
    .strings = "String",
};

}  // namespace syntax::lexers
