// Report definitions of the COAS Product Manager (CPM): PARAM, GLOBALS and DEFINITION
// BLOCK sections, nested { } comments, V_ and S_ variables, the predefined V_ values,
// the built-in functions and the SQL_ calls, all without case.
#include "syntax/Language.h"
#include "syntax/WordTable.h"

namespace syntax::lexers {
namespace {

constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic},  {"Identifier"},       {"ReservedWord", kNavy, Bold}, {"Number", kBlue},
    {"Space"},                    {"SQL-Keyword", kTeal, Bold}, {"String", kMaroon},   {"Symbol"},
    {"SpecialVariable", kPurple, Bold}, {"SystemFunctionsAndVariables", kBrown, Bold}, {"Variable", kPurple},
};

constexpr std::string_view kReserved =
    "allentities allproducts allproperties allqualityproperties allsuppliers begin block case "
    "category client constants continue country definition else emptysheet end entitycode execute "
    "flow fold globalconstants globals globalvariables groupdown groupfooter groupheader groupkey "
    "groupup if include language loop lowerlevelstoo matching member merge metaflow of options "
    "organisation output param parent pdriver printer propertygroup repeat repeatcount reportlevel "
    "root skipempty sortdown sortkey sortup stroptions sum supplier suppliesofmembers then usedby "
    "variables varoptions while";

constexpr std::string_view kSql =
    "distinct_execute sql_add sql_asfloat sql_asstring sql_create sql_dump sql_eof sql_execute "
    "sql_free sql_mladd sql_mlmultiadd sql_next sql_setvar";

constexpr std::string_view kSpecial =
    "v_date v_false v_nonereal v_par_language v_par_language_count v_par_language_fields v_time v_true";

constexpr std::string_view kSystem =
    "assign centerstr charreplacestr charrlenstr charrllenstr chr copyfile decr divide equalstring "
    "equalvalue fileappend fileassign fileclose filecopy filedate filedelete fileend fileexists "
    "filereadln filereset filerewrite filesize filesort filetime filewriteln filterstr firstinstance "
    "foreign incr lastinstance leftstr length llenstr local locasestr ltrunc messagedlg midstr multiply "
    "nextinstance nextrepeatinstance parseinc previnstance prevrepeatinstance printfile rastr raval "
    "readinstance readrepeatinstance rightstr rlenstr round showmessage sqr stripstr strpos subtract "
    "trunc upcasestr zerorlenstr";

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
    .name = "CPM Report",
    .attributes = kAttrs,
    .rules = kRules,
    .comments = "Comment",
    .strings = "String",
};

}  // namespace syntax::lexers
