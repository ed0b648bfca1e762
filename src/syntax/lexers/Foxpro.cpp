// Visual FoxPro: "*" and NOTE comment lines, "&&" comments, strings in quotes or square
// brackets (where no subscript can be meant), logical literals (.T., .NULL., .AND.),
// #DEFINE-style lines, TEXT ... ENDTEXT blocks, and commands, clauses and functions in any
// case.
#include <cctype>

#include "syntax/Language.h"
#include "syntax/lexers/LexChars.h"

namespace syntax::lexers {
namespace {

using namespace chars;

// Colours FoxPro through a rule table, with small scanners for the forms that depend on their
// surroundings: words between dots, bracket strings and directive words. A scanner returns the
// length it matched from the given position, or 0 when the text is something else. The Language
// record at the end hands the tables over; there is no custom lexer, and the TEXT block is an
// ordinary block rule.
constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic}, {"Identifier"}, {"ReservedWord", kNavy, Bold}, {"Number", kBlue}, {"Space"},
    {"String", kMaroon},         {"Symbol"},
};

constexpr std::string_view kWords =
    "accept activate addbs additive alias all alltrim and append array as asc at average begin between blank "
    "bottom browse by calculate call cancel case cd cdow chr class clear close cmonth col compile "
    "continue copy count create createobject ctod cursor custom date day deactivate declare define delete "
    "deleted "
    "dimension dir display do dodefault dow dtoc dtos each else empty endcase enddefine enddo endfor endfunc "
    "endif endproc endscan endtry endwith eof erase error exclusive exit extended external fields file "
    "finally for form found from function gather getenv go goto group hidden if iif in index inkey insert "
    "int "
    "into isnull join key keyboard left len like list local lparameters locate lock loop lower ltrim max "
    "memo "
    "memvar menu message messagebox min modify month next noshow not nowait nvl object of off on or order "
    "otherwise pack parameters popup private procedure protected public push quit range read recall "
    "reccount recno reindex release rename replace report restore resume retry return right rlock "
    "round rtrim run safety save say scan scatter screen seek select set shared skip sort space sql "
    "sqlexec stor store str strtofile substr sum sys table tag text textmerge this thisform to top "
    "transform trim try type "
    "union unique unlock update upper use val validate values vartype wait when where while window with year "
    "zap";

bool alpha(char c)
{
    // The cast keeps bytes above 127 from reaching isalpha as negative values, which is undefined.
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// .T. .F. .Y. .N. .NULL. .AND. .OR. .NOT.
std::size_t logical(std::string_view line, std::size_t pos)
{
    // Only these words count between dots, unlike a rule for any letters, so other text after a
    // dot is left alone.
    return dottedWord(line, pos, {"t", "f", "y", "n", "null", "and", "or", "not"});
}

// #DEFINE, #INCLUDE, #IF ... #ENDIF: the directive word.
std::size_t directiveWord(std::string_view line, std::size_t pos)
{
    // Starts after the "#", which still counts in the length: "#DEFINE" gives 7.
    std::size_t p = pos + 1;
    while (p < line.size() && alpha(line[p])) ++p;
    // A "#" with no letter straight after it gives 0.
    return p > pos + 1 ? p - pos : 0;
}

// WordEnd on the text block matters because "textmerge" is a command of its own and must not open
// a block that runs on to "endtext". Flags 0 leave the backslash an ordinary character, so the
// path "C:\" ends at its second quote. "[" goes through a scanner since a plain string rule would
// also take a subscript such as a[1]. "#" is a directive only as the first thing on its line.
constexpr Rule kRules[] = {
    lineComment("*", "Comment", AtFirstNonBlank),
    lineComment("note", "Comment", AtFirstNonBlank | IgnoreCase | WordEnd),
    lineComment("&&", "Comment"),
    block("text", "endtext", "String", AtFirstNonBlank | IgnoreCase | WordStart | WordEnd, "ReservedWord"),
    string("\"", "String", 0),
    string("'", "String", 0),
    custom("[", bracketString, "String"),
    custom(".", logical, "ReservedWord"),
    custom("#", directiveWord, "ReservedWord", AtFirstNonBlank),
    number(Fraction | LeadingDot, "Number"),
    keywords("ReservedWord", kWords, IgnoreCase),
};

}  // namespace

// "*", "#", "[" and "." are symbols too, for the places where the rules above do not claim them,
// such as the "*" of a product.
extern const Language Foxpro{
    .index = 28,
    .name = "Foxpro",
    .className = "TSynFoxproSyn",
    .attributeFile = "syn/foxpro.ini",
    .filterName = "Foxpro files",
    .filterExtensions = ".prg",
    .attributes = kAttrs,
    .rules = kRules,
    .symbols = "!#$%&()*+,-./:;<=>?@[\\]^{|}~",
    .comments = "Comment",
    .strings = "String",
};

}  // namespace syntax::lexers
