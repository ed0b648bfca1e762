// GEMBASE DML: statements, forms and blocks without case, "!" comment lines, #variables,
// %special variables, and the qualifiers glued to a command with "/" (FIND/NOLOCK).
#include "syntax/Language.h"
#include "syntax/WordTable.h"

namespace syntax::lexers {
namespace {

constexpr Attribute kAttrs[] = {
    {"Form", kBlue, Bold},       {"Block", kTeal, Bold},     {"Key", kNavy, Bold},
    {"Comment", kGreen, Italic}, {"Qualifier", kOlive, Italic}, {"Function", kDarkCyan},
    {"Variable", kPurple, Bold}, {"SpecialVariable", kPurple, Italic}, {"Identifier"},
    {"Number", kBlue},           {"Space"},                  {"String", kMaroon},
    {"Symbol"},
};

constexpr std::string_view kForms =
    "form end_form procedure_form query_form report_form table_form menu_form";

constexpr std::string_view kBlocks =
    "begin_block end_block input_block item_block menu_block output_block pause_block yesno_block";

constexpr std::string_view kKeys =
    "add and begin_case begin_disable_trigger begin_signal_to_status call case check_domain clear_buffer "
    "cli close close_text commit compile confirm connect cross_reference dcl delete dir disconnect "
    "display documentation edit else else_if end_case end_disable_trigger end_execute end_if "
    "end_find end_signal_to_status end_while erase error execute exit external fetch files find finish generate "
    "goto if in invoke item item_if list load lock mail menu message new not open open_text opt options "
    "or output pause perform print prompt query read_line receive receive_arguments receive_data "
    "receive_table release report rewind_text rollback search send send_data send_message send_table "
    "start_stream start_transaction statistic table_search text then title to transfer trigger unload "
    "utilities while write write_line";

constexpr std::string_view kFunctions =
    "abs acos ascii asin atan atan2 binary_to_poly ceil chr compress compress_all cos cosh date "
    "date_seconds day_of_week days expand floor int left len log log10 lowercase ltrim mid mod "
    "poly_to_binary pos random right round seconds sin sinh sqrt string tan tanh trim uppercase";

constexpr std::string_view kQualifiers =
    "absolute_position add_form alternate_form attributes back base batch begin_row bell break check "
    "col column_heading_row column_headings column_spacing commit_rate continue default_tag delete_form "
    "description display_length domain end_row error exit exit_forward facility failure find_form first "
    "footing footing_form grouped_by heading heading_form height identifier input_mask input_row_height "
    "joined_to lfooting lheading lines_after lines_before lov lov_auto_select lov_col lov_data lov_first "
    "lov_height lov_noheading lov_nosearch lov_reduced_to lov_row lov_secondary lov_selection "
    "lov_sorted_by lov_width lov_with modify_form no_domain nobell noclear_buffer nodeadlock_exit noerase "
    "noerror noexit_forward noheading nolock nolov_data norepeat nostatus nototals nounderlines nowait "
    "output_mask prompt protect read_only reduced_to remain repeat reposition rfooting rheading row "
    "row_height secondary selection sequence severity sorted_by source_if stream_name success switch "
    "switch_base system table tag tag_length target text_only title total use_if user_key using wait "
    "width with";

constexpr bool nameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
std::size_t nameEnd(std::string_view line, std::size_t p)
{
    while (p < line.size() && nameChar(line[p])) ++p;
    return p;
}

// A qualifier is a known word straight after "/": elsewhere "/" divides.
std::size_t qualifier(std::string_view line, std::size_t pos)
{
    static const WordTable words(kQualifiers, true);
    if (pos == 0 || line[pos - 1] != '/') return 0;
    const std::size_t e = nameEnd(line, pos);
    return words.contains(line.substr(pos, e - pos)) ? e - pos : 0;
}

// Any name after "%" is one of the system's variables (%STATUS, %LINE ...).
std::size_t specialVariable(std::string_view line, std::size_t pos)
{
    return pos > 0 && line[pos - 1] == '%' ? nameEnd(line, pos) - pos : 0;
}

std::size_t variable(std::string_view line, std::size_t pos)  // #name
{
    const std::size_t e = nameEnd(line, pos + 1);
    return e > pos + 1 ? e - pos : 0;
}

constexpr Rule kRules[] = {
    lineComment("!", "Comment", AtFirstNonBlank),
    string("\"", "String", 0),
    custom("#", variable, "Variable"),
    custom("A-Za-z_", qualifier, "Qualifier"),
    custom("A-Za-z_", specialVariable, "SpecialVariable"),
    number(Fraction, "Number"),
    keywords("Form", kForms, IgnoreCase),
    keywords("Block", kBlocks, IgnoreCase),
    keywords("Key", kKeys, IgnoreCase),
    keywords("Function", kFunctions, IgnoreCase),
};

}  // namespace

extern const Language Gembase{
    .name = "GEMBASE",
    .attributes = kAttrs,
    .rules = kRules,
    .symbols = "!#$%&'()*+,-./:;<=>?@[\\]^`{|}~",
    .comments = "Comment",
    .strings = "String",
};

}  // namespace syntax::lexers
