// VBScript: "'" and Rem comments, doubled quotes in strings, &H and &O numbers, and date
// literals between "#" signs.
#include "syntax/Language.h"
#include "syntax/lexers/LexChars.h"

namespace syntax::lexers {
namespace {

// The rules below pick their attribute by these names, as text, so renaming an entry means
// renaming it in kRules and in the .comments and .strings fields too.
constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic}, {"Identifier"}, {"ReservedWord", kNavy, Bold}, {"Number", kBlue}, {"Space"},
    {"String", kMaroon},         {"Symbol"},
};

// Each piece but the last ends in a space because the literals are joined: without it "error" and
// "execute" would become one word. Rem is absent since a comment rule takes it.
constexpr std::string_view kWords =
    "and as byref byval call case class const default dim do each else elseif empty end eqv erase error "
    "execute executeglobal exit explicit false for function get goto if imp in is let loop me mod new "
    "next not nothing null on option or preserve private property public randomize redim resume select "
    "set step stop sub then to true until wend while with xor";

// Rem has to be a whole word, so Remainder stays a name. Plain numbers take no type character,
// while a prefixed one may end in "&": &HFF& is one number, but in 10& the "&" is left over.
constexpr Rule kRules[] = {
    lineComment("'", "Comment"),
    lineComment("rem", "Comment", IgnoreCase | WordStart | WordEnd),
    string("\"", "String", DoubledEscape),
    span("#", "#", "String"),
    typedNumber(kBasicNumbers, {}, "Number", WordStart),
    typedNumber(AmpersandPrefix | PrefixedOnly, "&", "Number"),
    custom("_", chars::underscoreContinuation, "Symbol"),
    keywords("ReservedWord", kWords, IgnoreCase),
};

}  // namespace

extern const Language VBScript{
    .index = 14,
    .name = "VBScript",
    .className = "TSynVBScriptSyn",
    .attributeFile = "syn/vbscript.ini",
    .filterName = "VBScript files",
    .filterExtensions = ".vbs",
    .attributes = kAttrs,
    .rules = kRules,
    .symbols = "!#$%&()*+,-./:;<=>?@[\\]^{|}~",
    .comments = "Comment",
    .strings = "String",
};

}  // namespace syntax::lexers
