// CA-Clipper (and the xBase dialects close to it): "//", "&&", "*" and NOTE comments,
// "/* */" blocks, #define-style preprocessor lines, strings in quotes or in square brackets
// (where no subscript can be meant), logical literals (.T., .AND.), words in any case.
#include "syntax/Language.h"
#include "syntax/lexers/LexChars.h"

namespace syntax::lexers {
namespace {

using namespace chars;

// Describes the language to the shared highlighter almost wholly as data: attributes, a word list,
// rules, and the Language record that ties them together. Rules and record refer to attributes by
// name, so a name used there must be spelled as in kAttrs. The one function, logical, is reached
// through a custom rule that starts on a dot.
constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic}, {"Identifier"}, {"ReservedWord", kNavy, Bold}, {"Number", kBlue}, {"Space"},
    {"String", kMaroon},         {"Operator"},   {"Preprocessor", kBrown},
};

constexpr std::string_view kWords =
    "accept alias all announce append average begin blank bottom box break case clear close color "
    "commit continue copy count create databases declare delete display do each eject else elseif end "
    "endcase "
    "enddo endif endsequence erase exclusive exit external field file find for from func function get "
    "go goto if iif in index init input join keyboard label list local locate loop memvar menu new next nil "
    "off on otherwise pack parameters picture printer private proc procedure prompt public quit range read "
    "recall recover reindex release rename replace report request restore retu return run save say "
    "screen seek select sequence set shared skip sort static step store structure sum text to top "
    "total type unique unlock update use using valid wait while with zap";

// .T. .F. .Y. .N. .AND. .OR. .NOT.
std::size_t logical(std::string_view line, std::size_t pos)
{
    // The words are listed without their dots; pos is the place of the opening dot, since that is
    // the character the rule starts on.
    return dottedWord(line, pos, {"t", "f", "y", "n", "and", "or", "not"});
}

// "*" and NOTE open a comment only as the first thing on a line, because further on "*"
// multiplies. WordEnd keeps a line that starts with NOTES from becoming a comment. The string
// rules carry no escape flag, so in "C:\" the second quote closes the string.
constexpr Rule kRules[] = {
    directive("#", "Preprocessor"),
    lineComment("//", "Comment"),
    lineComment("&&", "Comment"),
    lineComment("*", "Comment", AtFirstNonBlank),
    lineComment("note", "Comment", AtFirstNonBlank | IgnoreCase | WordEnd),
    block("/*", "*/", "Comment"),
    string("\"", "String", 0),
    string("'", "String", 0),
    custom("[", bracketString, "String"),
    custom(".", logical, "ReservedWord"),
    number(Fraction | LeadingDot, "Number"),
    keywords("ReservedWord", kWords, IgnoreCase),
};

}  // namespace

// A const object at namespace scope is local to its file by default; extern is what lets other
// files refer to it.
extern const Language Clipper{
    .index = 26,
    .name = "CA-Clipper",
    .className = "TSynCACSyn",
    .attributeFile = "syn/caclpr.ini",
    .filterName = "CA-Clipper files",
    .filterExtensions = ".prg .ch .inc",
    .filterOnly = ".prg .inc",
    .attributes = kAttrs,
    .rules = kRules,
    .symbol = "Operator",
    .symbols = "!#$%&()*+,-./:;<=>?@[\\]^{|}~",
    .comments = "Comment",
    .strings = "String",
};

}  // namespace syntax::lexers
