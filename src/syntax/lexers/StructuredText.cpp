// IEC 61131-3 Structured Text: keywords without case, (* *) and // comments, "{ }" pragmas,
// strings with "$" escapes, based and typed literals (16#FF, T#1s500ms, INT#5), and the
// assembler between ASM and END_ASM.
#include "syntax/Language.h"
#include "syntax/WordTable.h"

namespace syntax::lexers {
namespace {

// Describes Structured Text as a list of rules plus one function, literal, for values written with
// a "#". literal declines by returning 0, and plain numbers and words are then left to the number
// and keyword rules listed after it. It has to stand before them, or the 16 of "16#FF" and the INT
// of "INT#5" would be open to those rules on their own.
constexpr Attribute kAttrs[] = {
    {"Assembler", kGray}, {"Comment", kGreen, Italic},
    {"Identifier"},       {"ReservedWord", kNavy, Bold},
    {"Number", kBlue},    {"Space"},
    {"String", kMaroon},  {"Symbol"},
};

constexpr std::string_view kWords =
    "program end_program function end_function function_block end_function_block configuration "
    "end_configuration resource end_resource task on with var var_input var_output var_in_out "
    "var_global var_external var_temp var_config var_access var_stat end_var constant retain "
    "non_retain persistent at type end_type struct end_struct union end_union array of if then elsif "
    "else end_if case end_case for to by do end_for while end_while repeat until end_repeat exit "
    "continue return jmp and or xor not mod and_then or_else true false step end_step initial_step "
    "transition end_transition action end_action from method end_method interface end_interface "
    "property end_property extends implements this super abstract final public private protected "
    "internal ref_to ref null namespace end_namespace using "
    "bool byte word dword lword sint int dint lint usint uint udint ulint real lreal time ltime date "
    "ldate time_of_day tod ltod date_and_time dt ldt string wstring char wchar pointer any any_num "
    "any_int any_real any_bit any_string any_date";

// hex admits A to F: a base is read without it, and the digits after "#" with it, whatever the
// base is.
constexpr bool digitOrUnderscore(char c, bool hex)
{
    return (c >= '0' && c <= '9') || c == '_' || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
}
constexpr bool wordChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

constexpr bool digit(std::string_view line, std::size_t i)
{
    return i < line.size() && line[i] >= '0' && line[i] <= '9';
}

// 16#FF and 2#1010_0101; a time, date or type before "#": T#1h30m, DT#2024-01-31-12:00:00,
// INT#-5, REAL#1.5. An enumeration's "E_Color#Red" is a name, not a literal.
std::size_t literal(std::string_view line, std::size_t pos)
{
    static const WordTable prefixes(
        "t time lt ltime d date ld ldate tod time_of_day ltod dt date_and_time ldt bool byte word dword "
        "lword "
        "sint int dint lint usint uint udint ulint real lreal",
        true);
    const std::size_t n = line.size();
    std::size_t p = pos;
    // A based number: "16#FF" gives 5. Without a "#" and a digit or underscore after it the result
    // is 0, so a plain "16" is declined.
    if (digit(line, p)) {
        while (p < n && digitOrUnderscore(line[p], false)) ++p;
        if (p + 1 >= n || line[p] != '#' || !digitOrUnderscore(line[p + 1], true)) return 0;
        for (++p; p < n && digitOrUnderscore(line[p], true);) ++p;
        return p - pos;
    }
    // Keeps a prefix from being found at the tail of a longer word: without this, the last t of
    // "start#1" would match the prefix t.
    if (pos > 0 && wordChar(line[pos - 1])) return 0;
    while (p < n && wordChar(line[p])) ++p;
    if (p + 1 >= n || line[p] != '#' || !prefixes.contains(line.substr(pos, p - pos))) return 0;
    const std::size_t value = ++p;
    if (p < n && (line[p] == '-' || line[p] == '+')) ++p;
    // ".", ":" and "-" belong to the value only before a digit: "DT#2024-01-31-12:00:00" is taken
    // whole, all 22 characters, but "INT#1..5" ends after "INT#1" and leaves the range dots.
    // Accepting a further "#" makes "INT#16#FF" one literal.
    while (p < n && (wordChar(line[p]) || line[p] == '#' ||
                     ((line[p] == '.' || line[p] == ':' || line[p] == '-') && digit(line, p + 1))))
        ++p;
    return p > value ? p - pos : 0;
}

constexpr Rule dollarEscaped(std::string_view quote)
{
    // BackslashEscape together with escape makes "$" the escaping character, so in 'a$'b' the
    // middle quote doesn't end the string.
    return {.kind = RuleKind::String,
            .open = quote,
            .close = quote,
            .attr = "String",
            .flags = BackslashEscape,
            .escape = '$'};
}

// asm and end_asm aren't in kWords; their block rule names ReservedWord for them itself. WordStart
// and WordEnd keep it from matching inside a longer word.
constexpr Rule kRules[] = {
    block("(*", "*)", "Comment"),
    block("/*", "*/", "Comment"),
    block("{", "}", "Comment"),
    lineComment("//", "Comment"),
    dollarEscaped("'"),
    dollarEscaped("\""),
    block("asm", "end_asm", "Assembler", IgnoreCase | WordStart | WordEnd, "ReservedWord"),
    custom("0-9A-Za-z_", literal, "Number"),
    number(Fraction | Exponent | UnderscoreSep, "Number"),
    keywords("ReservedWord", kWords, IgnoreCase),
};

}  // namespace

extern const Language StructuredText{
    .index = 34,
    .name = "Structured Text",
    .className = "TSynSTSyn",
    .attributeFile = "syn/stext.ini",
    .filterName = "Structured Text files",
    .filterExtensions = ".st",
    .attributes = kAttrs,
    .rules = kRules,
    .symbols = "!#$%&()*+,-./:;<=>?@[]^|~",
    .comments = "Comment",
    .strings = "String",
};

}  // namespace syntax::lexers
