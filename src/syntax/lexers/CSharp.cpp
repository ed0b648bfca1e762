// C#: verbatim and interpolated strings, raw string literals, preprocessor lines.
#include "syntax/Language.h"

namespace syntax::lexers {
namespace {

constexpr Attribute kAttrs[] = {
    {"Assembler", kGray},
    {"Comment", kGreen, Italic},
    {"Identifier"},
    {"IllegalChar", kRed, Underline},
    {"ReservedWord", kNavy, Bold},
    {"Number", kBlue},
    {"Space"},
    {"String", kMaroon},
    {"Symbol"},
    {"Preprocessor", kBrown},
};

constexpr std::string_view kWords =
    "abstract as base bool break byte case catch char checked class const continue decimal default "
    "delegate do double else enum event explicit extern false finally fixed float for foreach goto if "
    "implicit in int interface internal is lock long namespace new null object operator out override "
    "params private protected public readonly ref return sbyte sealed short sizeof stackalloc static "
    "string struct switch this throw true try typeof uint ulong unchecked unsafe ushort using virtual "
    "void volatile while "
    "add alias and ascending async await by descending dynamic equals file from get global group init "
    "into join let managed nameof nint not notnull nuint on or orderby partial record remove required "
    "scoped select set unmanaged value var when where with yield";

constexpr Rule kRules[] = {
    directive("#", "Preprocessor", AtFirstNonBlank),
    lineComment("//", "Comment"),
    block("/*", "*/", "Comment"),
    string("\"\"\"", "String", MultiLine),
    string("@\"", "\"", "String", MultiLine | DoubledEscape),
    string("$@\"", "\"", "String", MultiLine | DoubledEscape),
    string("@$\"", "\"", "String", MultiLine | DoubledEscape),
    string("$\"", "\"", "String", BackslashEscape),
    string("\"", "String"),
    string("'", "String"),
    number(HexPrefix | BinaryPrefix | Fraction | Exponent | Suffix | UnderscoreSep | LeadingDot, "Number"),
    keywords("ReservedWord", kWords),
};

}  // namespace

extern const Language CSharp{
    .index = 9,
    .name = "C#",
    .className = "TSynCSSyn",
    .attributeFile = "syn/cs.ini",
    .filterName = "C# files",
    .filterExtensions = ".cs",
    .attributes = kAttrs,
    .rules = kRules,
    .symbols = "!%&()*+,-./:;<=>?@[]^{|}~",
    .other = "IllegalChar",
    .comments = "Comment",
    .strings = "String",
};

}  // namespace syntax::lexers
