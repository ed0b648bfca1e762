// SQL with the PL/SQL and SQL*Plus vocabulary of Oracle, MySQL's conditional comments, and
// delimited identifiers in the forms of the main dialects. A name that follows FROM, JOIN,
// INTO, UPDATE or TABLE on the same line is shown as a table name.
#include "syntax/Lexer.h"
#include "syntax/WordTable.h"

namespace syntax::lexers {
namespace {

// Colours SQL in two passes over a line. lexSql first lets the rules cut the line into runs, with
// variable and sqlPlusCommand measuring their own tokens; both return a length, or 0 to decline.
// It then walks the runs just gained and restyles plain identifiers after certain reserved words
// as table names. The second pass changes styles only, so the state handed to the next line is the
// one the rules produced.
constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic},
    {"ConditionalComment", kOlive},
    {"DataType", kDarkCyan, Bold},
    {"DefaultPackages", kTeal},
    {"DelimitedIdentifier", kBrown},
    {"Exception", kRed},
    {"Function", kPurple},
    {"Identifier"},
    {"ReservedWord", kNavy, Bold},
    {"Number", kBlue},
    {"PLSQL-ReservedWord", kNavy},
    {"Space"},
    {"SQLPlus-Command", kGray, Bold},
    {"String", kMaroon},
    {"Symbol"},
    {"TableName", kDarkCyan},
    {"Variable", kPurple},
};
// Positions in kAttrs, counted from 0, for the styles lexSql compares or sets. Nothing ties these
// numbers to the table, so an entry added or moved there means recounting them here.
enum { kIdentifier = 7, kReserved = 8, kTableName = 15, kSpace = 11, kSymbol = 14 };

// from, join, into, update and table must stay in this list: lexSql looks for a table name only
// behind a word that already has the ReservedWord style.
constexpr std::string_view kReservedWords =
    "add all alter and any as asc authorization backup between by cascade case check checkpoint close "
    "clustered column commit constraint contains create cross current current_date current_time "
    "current_timestamp current_user database deallocate default delete deny desc distinct distributed "
    "drop else end escape except exec execute exists fetch fill for foreign from full function grant "
    "group having identity if in index inner insert intersect into is join key kill left like limit "
    "merge natural not null nulls of off offset on only open option or order outer over partition "
    "percent pivot primary privileges procedure public references replace restrict return returning "
    "revoke right rollback rows rowcount savepoint schema select set some table then to top transaction "
    "trigger truncate union unique unpivot update use user using values view when where while with "
    "within recursive lateral window materialized sequence temporary temp";

constexpr std::string_view kDataTypes =
    "bigint binary bit blob bool boolean char character clob date datetime datetime2 dec decimal double "
    "enum float image int integer interval long longtext mediumint mediumtext money nchar nclob ntext "
    "number numeric nvarchar nvarchar2 precision raw real rowid serial smalldatetime smallint smallmoney "
    "text time timestamp tinyint tinytext uniqueidentifier uuid varbinary varchar varchar2 xml json "
    "jsonb bytea";

// left, right and replace are also in kReservedWords, and reverse in kPlsql; kRules lists both of
// those tables before this one.
constexpr std::string_view kFunctions =
    "abs avg ceil ceiling coalesce concat convert count dateadd datediff decode floor getdate greatest "
    "ifnull instr isnull least length lower lpad ltrim max min mod nullif nvl nvl2 power rank round "
    "row_number rpad rtrim sign sqrt stddev substr substring sum sysdate to_char to_date to_number trim "
    "trunc upper variance dense_rank lag lead first_value last_value listagg string_agg now extract "
    "cast replace reverse left right char_length octet_length position regexp_replace regexp_like";

constexpr std::string_view kPlsql =
    "begin body bulk collect constant cursor declare elsif exception exit goto loop package pragma "
    "raise record ref reverse rowtype subtype type forall autonomous_transaction exception_init "
    "immediate out nocopy pipelined pipe";

constexpr std::string_view kExceptions =
    "access_into_null case_not_found collection_is_null cursor_already_open dup_val_on_index "
    "invalid_cursor invalid_number login_denied no_data_found not_logged_on program_error "
    "rowtype_mismatch self_is_null storage_error subscript_beyond_count subscript_outside_limit "
    "sys_invalid_rowid timeout_on_resource too_many_rows value_error zero_divide others";

constexpr std::string_view kPackages =
    "dbms_alert dbms_application_info dbms_crypto dbms_ddl dbms_job dbms_lob dbms_lock dbms_metadata "
    "dbms_output dbms_pipe dbms_random dbms_scheduler dbms_session dbms_sql dbms_stats dbms_utility "
    "utl_file utl_http utl_mail utl_raw utl_smtp";

constexpr std::string_view kSqlPlus =
    "accept append archive attribute break btitle clear column compute connect copy define del "
    "describe disconnect edit exit get help host input list password pause print prompt quit recover "
    "remark repfooter repheader run save show shutdown spool start startup store timing ttitle "
    "undefine variable whenever";

// Takes an unsigned char so that the test for 0x80 and above works where plain char is signed;
// counting those bytes as name characters keeps multibyte letters whole.
bool nameChar(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '$' || c == '#' || c >= 0x80;
}

// @name, @@rowcount, :bind, &substitution; not the "::" of a cast.
std::size_t variable(std::string_view line, std::size_t pos)
{
    std::size_t p = pos + 1;
    if (line[pos] == '@' && p < line.size() && line[p] == '@') ++p;
    // Both colons of a cast have to be refused: in "a::int" the one at 1 sees a colon after it,
    // and the one at 2 sees a colon before it.
    if (line[pos] == ':' && ((pos > 0 && line[pos - 1] == ':') || (p < line.size() && line[p] == ':')))
        return 0;
    if (line[pos] == '&' && p < line.size() && line[p] == '&') ++p;
    const std::size_t name = p;
    while (p < line.size() && nameChar(static_cast<unsigned char>(line[p]))) ++p;
    // A marker with no name behind it is declined. "@@rowcount" gives 10, and ":1" gives 2, since
    // a name may start with a digit here.
    return p > name ? p - pos : 0;
}

// A SQL*Plus command word opening the line.
std::size_t sqlPlusCommand(std::string_view line, std::size_t pos)
{
    static const WordTable commands(kSqlPlus, true);
    // The whole word is measured before the lookup, so "getdate" isn't taken for "get". That the
    // word opens the line is not tested here; the rule's AtFirstNonBlank sees to it.
    std::size_t e = pos;
    while (e < line.size() && nameChar(static_cast<unsigned char>(line[e]))) ++e;
    return commands.contains(line.substr(pos, e - pos)) ? e - pos : 0;
}

constexpr Rule kRules[] = {
    block("/*!", "*/", "ConditionalComment"),
    block("/*", "*/", "Comment"),
    lineComment("--", "Comment"),
    lineComment("rem", "Comment", AtFirstNonBlank | IgnoreCase | WordEnd),
    lineComment("remark", "Comment", AtFirstNonBlank | IgnoreCase | WordEnd),
    custom("A-Za-z", sqlPlusCommand, "SQLPlus-Command", AtFirstNonBlank),
    string("'", "String", DoubledEscape | MultiLine | IgnoreCase, "n e x b"),
    string("\"", "DelimitedIdentifier", DoubledEscape),
    string("`", "DelimitedIdentifier", DoubledEscape),
    span("[", "]", "DelimitedIdentifier"),
    custom("@:&", variable, "Variable"),
    number(HexPrefix | Fraction | Exponent | LeadingDot, "Number"),
    keywords("ReservedWord", kReservedWords, IgnoreCase),
    keywords("PLSQL-ReservedWord", kPlsql, IgnoreCase),
    keywords("DataType", kDataTypes, IgnoreCase),
    keywords("Function", kFunctions, IgnoreCase),
    keywords("Exception", kExceptions, IgnoreCase),
    keywords("DefaultPackages", kPackages, IgnoreCase),
};

// The rules, then table names: a name after FROM, JOIN, INTO, UPDATE or TABLE, with its
// schema (a.b) if it has one.
State lexSql(const Lexer& lexer, std::string_view line, State state, Runs& out)
{
    // Marks where this line's runs begin, so that the second pass leaves alone whatever out held
    // before.
    const std::size_t first = out.size();
    const State next = lexer.highlightRules(line, state, out);
    static const WordTable before("from join into update table", true);
    const auto& runs = out.items();
    // Starts and styles in out include its shift and styleOffset; both are taken off before use as
    // an index into line or comparison with the enum.
    auto text = [&](std::size_t i) { return line.substr(runs[i].start - out.shift, runs[i].length); };
    auto styleOf = [&](std::size_t i) { return int(runs[i].style) - out.styleOffset; };
    for (std::size_t i = first; i < runs.size(); ++i) {
        // Testing the style as well as the text keeps a "from" inside a comment or string from
        // counting.
        if (styleOf(i) != kReserved || !before.contains(text(i))) continue;
        std::size_t k = i + 1;
        if (k < runs.size() && styleOf(k) == kSpace) ++k;
        // With "from a.b c", k goes from a over the dot to b, restyles both and stops at the
        // blank, so the alias c stays an identifier. In "from a, b" only a is restyled. A
        // delimited name or a comment in this place has another style and ends the search at once.
        while (k < runs.size() && styleOf(k) == kIdentifier) {
            out.restyle(k, kTableName);
            if (k + 2 < runs.size() && styleOf(k + 1) == kSymbol && text(k + 1) == "." &&
                styleOf(k + 2) == kIdentifier)
                k += 2;
            else
                break;
        }
    }
    return next;
}

}  // namespace

extern const Language Sql{
    .index = 29,
    .name = "SQL",
    .className = "TSynSQLSyn",
    .attributeFile = "syn/sql.ini",
    .filterName = "SQL files",
    .filterExtensions = ".sql",
    .attributes = kAttrs,
    .rules = kRules,
    .identChars = "A-Za-z0-9_$#",
    .symbols = "!%&()*+,-./:;<=>?@[]^{|}~",
    .comments = "Comment ConditionalComment",
    .strings = "String DelimitedIdentifier",
    .custom = lexSql,
};

}  // namespace syntax::lexers
