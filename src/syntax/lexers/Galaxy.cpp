// Orders for the play-by-mail game Galaxy: one-letter orders and option names without
// case, "#GALAXY" ... "#END" around the orders, ";" comments, and messages to the other
// players, which run from a line that starts with "@" to the next such line.
#include "syntax/Lexer.h"

namespace syntax::lexers {
namespace {

constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic}, {"Identifier"}, {"ReservedWord", kNavy, Bold}, {"Space"},
    {"Message", kMaroon},        {"Symbol"},
};
enum { kMessage = 4 };

constexpr std::string_view kWords =
    "#galaxy #end a b c d e f g h i j l m n o p q r s t u v w x y z "
    "anonymous autounload battleprotocol cap cargo col compress drive emp fleet fleettables galaxytv "
    "gplus groupforecast machinereport mat namecase no options planetforecast prodtable produce "
    "routesforecast send shields shiptypeforecast sortgroups twocol underscores war weapons";

constexpr Rule kRules[] = {
    lineComment(";", "Comment"),
    keywords("ReservedWord", kWords, IgnoreCase),
};

// State 1: inside a message. Its last line starts with "@" too; the orders go on after it.
State lexGalaxy(const Lexer& lexer, std::string_view line, State state, Runs& out)
{
    const bool at = !line.empty() && line[0] == '@';
    if (state == 0 && !at) return lexer.highlightRules(line, 0, out);
    if (state == 0 || !at) {  // the first line of a message, or one inside it
        out.add(0, line.size(), kMessage);
        return 1;
    }
    out.add(0, 1, kMessage);
    lexer.highlightRulesAt(line, 1, line.size(), 0, out);
    return 0;
}

}  // namespace

extern const Language Galaxy{
    .index = 42,
    .name = "Galaxy",
    .className = "TSynGalaxySyn",
    .attributeFile = "syn/galaxy.ini",
    .filterName = "Galaxy files",
    .filterExtensions = ".gtv .galrep .txt",
    .filterOnly = ".txt",
    .attributes = kAttrs,
    .rules = kRules,
    .identStart = "A-Za-z0-9_#",
    .identChars = "A-Za-z0-9_#.",  // numbers such as 4.5 read as one word
    .comments = "Comment",
    .strings = "Message",
    .custom = lexGalaxy,
};

}  // namespace syntax::lexers
