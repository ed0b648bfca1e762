// Stand-ins for the languages not written yet: each has its catalogue attributes under
// their storage names (so its attribute file applies), with comments, strings and numbers
// in the language's usual forms. Writing a language properly: add its own file in this
// folder defining the same name, and delete its entry here (see README.md).
#include "syntax/Language.h"

#include <cctype>

namespace syntax::lexers {
namespace {

constexpr bool same(const char* a, const char* b)
{
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}

// Built-in looks by attribute name, so that the stand-ins read like the written languages.
constexpr Attribute A(const char* name)
{
    if (same(name, "Comment")) return {name, kGreen, Italic};
    if (same(name, "ReservedWord") || same(name, "Key")) return {name, kNavy, Bold};
    if (same(name, "Number")) return {name, kBlue};
    if (same(name, "String") || same(name, "Character")) return {name, kMaroon};
    if (same(name, "Preprocessor") || same(name, "Directive")) return {name, kBrown};
    if (same(name, "Variable")) return {name, kPurple};
    if (same(name, "Section")) return {name, kNavy, Bold};
    if (same(name, "TeX-Command")) return {name, kNavy, Bold};
    if (same(name, "MathMode")) return {name, kTeal};
    return {name};
}

std::size_t sigilName(std::string_view line, std::size_t pos)  // $name, @name, %name
{
    std::size_t p = pos + 1;
    while (p < line.size() && (std::isalnum(static_cast<unsigned char>(line[p])) || line[p] == '_')) ++p;
    return p > pos + 1 ? p - pos : 0;
}

std::size_t texCommand(std::string_view line, std::size_t pos)  // \name or \ followed by one character
{
    std::size_t p = pos + 1;
    while (p < line.size() && std::isalpha(static_cast<unsigned char>(line[p]))) ++p;
    if (p == pos + 1 && p < line.size()) ++p;
    return p - pos;
}

constexpr auto kLine = AtFirstNonBlank;
constexpr auto kWordLine = AtFirstNonBlank | IgnoreCase | WordEnd;

}  // namespace

#define LANGUAGE(Name, caption, ...)                                                                   \
    extern const Language Name{.name = caption, .attributes = k##Name##Attrs, .rules = k##Name##Rules, \
                               __VA_ARGS__};

namespace {
constexpr Attribute kEiffelAttrs[] = {A("BasicTypes"), A("Comment"), A("Identifier"), A("ReservedWord"), A("Lace"),
                                      A("OperatorAndSymbols"), A("Predefined"), A("ResultValue"), A("Space"), A("String")};
constexpr Rule kEiffelRules[] = {lineComment("--", "Comment"), string("\"", "String", 0), string("'", "String", 0)};
}  // namespace
LANGUAGE(Eiffel, "Eiffel", .symbol = "OperatorAndSymbols", .comments = "Comment", .strings = "String")

namespace {
constexpr Attribute kFortranAttrs[] = {A("Comment"), A("Identifier"), A("ReservedWord"), A("Number"),
                                       A("Space"),   A("String"),     A("Symbol")};
constexpr Rule kFortranRules[] = {lineComment("!", "Comment"), lineComment("c", "Comment", AtLineStart | IgnoreCase),
                                  lineComment("*", "Comment", AtLineStart), string("'", "String", DoubledEscape),
                                  string("\"", "String", DoubledEscape), number(kPlainNumbers, "Number")};
}  // namespace
LANGUAGE(Fortran, "Fortran", .comments = "Comment", .strings = "String")

namespace {
constexpr Attribute kModula3Attrs[] = {A("Comment"), A("Identifier"), A("Key"),   A("Number"), A("Preprocessor"),
                                       A("ReservedWord"), A("Space"), A("String"), A("Symbol"), A("SyntaxError")};
constexpr Rule kModula3Rules[] = {block("(*", "*)", "Comment", Nested), block("<*", "*>", "Preprocessor"),
                                  string("\"", "String"), string("'", "String"), number(kPlainNumbers, "Number")};
}  // namespace
LANGUAGE(Modula3, "Modula-3", .comments = "Comment", .strings = "String")

namespace {
constexpr Attribute kVisualBasicAttrs[] = {A("Comment"), A("Identifier"), A("ReservedWord"), A("Number"),
                                           A("Space"),   A("String"),     A("Symbol")};
constexpr Rule kVisualBasicRules[] = {lineComment("'", "Comment"), lineComment("rem", "Comment", kWordLine),
                                      string("\"", "String", DoubledEscape), number(kPlainNumbers, "Number")};
}  // namespace
LANGUAGE(VisualBasic, "Visual Basic", .comments = "Comment", .strings = "String")

namespace {
constexpr Attribute kCobolAttrs[] = {A("Comment"), A("Identifier"), A("Area_A_Identifier"), A("Preprocessor"),
                                     A("ReservedWord"), A("Number"), A("Booleanvalue"), A("Space"), A("String"),
                                     A("SequenceNumberArea"), A("IndicatorArea"), A("TagArea"), A("DebuggingLines")};
constexpr Rule kCobolRules[] = {lineComment("*>", "Comment"), string("\"", "String", DoubledEscape),
                                string("'", "String", DoubledEscape), number(kPlainNumbers, "Number")};
}  // namespace
LANGUAGE(Cobol, "COBOL", .identChars = "A-Za-z0-9_-", .comments = "Comment", .strings = "String")

namespace {
constexpr Attribute kPhpAttrs[] = {A("Comment"), A("Identifier"), A("ReservedWord"), A("Number"),
                                   A("Space"),   A("String"),     A("Symbol"),       A("Variable")};
constexpr Rule kPhpRules[] = {lineComment("//", "Comment"), lineComment("#", "Comment"), block("/*", "*/", "Comment"),
                              string("\"", "String", BackslashEscape | MultiLine),
                              string("'", "String", BackslashEscape | MultiLine), custom("$", sigilName, "Variable"),
                              number(kCNumbers, "Number")};
}  // namespace
LANGUAGE(Php, "PHP", .comments = "Comment", .strings = "String")

namespace {
constexpr Attribute kVBScriptAttrs[] = {A("Comment"), A("Identifier"), A("ReservedWord"), A("Number"),
                                        A("Space"),   A("String"),     A("Symbol")};
constexpr Rule kVBScriptRules[] = {lineComment("'", "Comment"), lineComment("rem", "Comment", kWordLine),
                                   string("\"", "String", DoubledEscape), number(kPlainNumbers, "Number")};
}  // namespace
LANGUAGE(VBScript, "VBScript", .comments = "Comment", .strings = "String")

namespace {
constexpr Attribute kVrml97Attrs[] = {
    A("Comment"),        A("Identifier"),     A("ReservedWord"),     A("NonreservedKeyword"), A("Event"),
    A("Number"),         A("Space"),          A("String"),           A("Symbol"),             A("Vrml_Appearance"),
    A("Vrml_Attribute"), A("Vrml_Definition"), A("Vrml_Event"),      A("Vrml_Grouping"),      A("Vrml_Interpolator"),
    A("Vrml_Light"),     A("Vrml_Node"),      A("Vrml_Parameter"),   A("Vrml_Proto"),         A("Vrml_Sensor"),
    A("Vrml_Shape"),     A("Vrml_Shape_Hint"), A("Vrml_Time_dependent"), A("Vrml_Viewpoint"), A("Vrml_WorldInfo"),
    A("X3DDocType"),     A("X3DHeader")};
constexpr Rule kVrml97Rules[] = {lineComment("#", "Comment"), string("\"", "String"), number(kCNumbers, "Number")};
}  // namespace
LANGUAGE(Vrml97, "Vrml97/X3D World", .comments = "Comment", .strings = "String")

namespace {
constexpr Attribute kAwkAttrs[] = {A("Comment"), A("Identifier"), A("InternalFunction"), A("ReservedWord"), A("Number"),
                                   A("Space"),   A("String"),     A("Symbol"),           A("SystemValue")};
constexpr Rule kAwkRules[] = {lineComment("#", "Comment"), string("\"", "String"), number(kPlainNumbers, "Number")};
}  // namespace
LANGUAGE(Awk, "AWK Script", .comments = "Comment", .strings = "String")

namespace {
constexpr Attribute kBatchAttrs[] = {A("Comment"), A("Identifier"), A("Key"), A("Number"), A("Space"), A("Variable")};
constexpr Rule kBatchRules[] = {lineComment("rem", "Comment", kWordLine), lineComment("::", "Comment", kLine),
                                span("%", "%", "Variable"), number(kPlainNumbers, "Number")};
}  // namespace
LANGUAGE(Batch, "MS-DOS Batch", .comments = "Comment")

namespace {
constexpr Attribute kKixtartAttrs[] = {A("Comment"), A("Identifier"), A("Key"),    A("Miscellaneous"), A("Number"),
                                       A("Space"),   A("String"),     A("Symbol"), A("Variable")};
constexpr Rule kKixtartRules[] = {lineComment(";", "Comment"), string("\"", "String", 0), string("'", "String", 0),
                                  custom("$@", sigilName, "Variable"), number(kPlainNumbers, "Number")};
}  // namespace
LANGUAGE(Kixtart, "KiXtart Script", .comments = "Comment", .strings = "String")

namespace {
constexpr Attribute kPerlAttrs[] = {A("Comment"),  A("Identifier"), A("IllegalChar"), A("ReservedWord"),
                                    A("Number"),   A("Operator"),   A("Pragma"),      A("Space"),
                                    A("String"),   A("Symbol"),     A("Variable")};
constexpr Rule kPerlRules[] = {lineComment("#", "Comment"), string("\"", "String", BackslashEscape | MultiLine),
                               string("'", "String", BackslashEscape | MultiLine),
                               custom("$@%", sigilName, "Variable"), number(kCNumbers, "Number")};
}  // namespace
LANGUAGE(Perl, "Perl", .comments = "Comment", .strings = "String")

namespace {
constexpr Attribute kTclTkAttrs[] = {A("Comment"), A("Identifier"), A("ReservedWord"), A("SecondReservedWord"),
                                     A("Tix-Keywords"), A("Widget-Keywords"), A("Number"), A("Space"), A("String"),
                                     A("Symbol"), A("Options"), A("Variable"), A("PathName")};
constexpr Rule kTclTkRules[] = {lineComment("#", "Comment", kLine), string("\"", "String", BackslashEscape | MultiLine),
                                custom("$", sigilName, "Variable"), number(kPlainNumbers, "Number")};
}  // namespace
LANGUAGE(TclTk, "Tcl/Tk", .comments = "Comment", .strings = "String")

namespace {
constexpr Attribute kGWScriptAttrs[] = {A("Comment"), A("Identifier"), A("IllegalChar"), A("ReservedWord"),
                                        A("Number"),  A("Space"),      A("String"),      A("Symbol")};
constexpr Rule kGWScriptRules[] = {lineComment("//", "Comment"), block("/*", "*/", "Comment"), string("\"", "String"),
                                   number(kPlainNumbers, "Number")};
}  // namespace
LANGUAGE(GWScript, "GW-TEL Script", .comments = "Comment", .strings = "String")

namespace {
constexpr Attribute kRubyAttrs[] = {A("Comment"), A("Identifier"), A("ReservedWord"), A("SecondReservedWord"),
                                    A("Number"),  A("Space"),      A("String"),       A("Symbol")};
constexpr Rule kRubyRules[] = {lineComment("#", "Comment"), block("=begin", "=end", "Comment", AtLineStart),
                               string("\"", "String", BackslashEscape | MultiLine),
                               string("'", "String", BackslashEscape | MultiLine), number(kCNumbers, "Number")};
}  // namespace
LANGUAGE(Ruby, "Ruby", .comments = "Comment", .strings = "String")

namespace {
constexpr Attribute kClipperAttrs[] = {A("Comment"), A("Identifier"), A("ReservedWord"), A("Number"),
                                       A("Space"),   A("String"),     A("Operator"),     A("Preprocessor")};
constexpr Rule kClipperRules[] = {directive("#", "Preprocessor"), lineComment("//", "Comment"),
                                  lineComment("&&", "Comment"), lineComment("*", "Comment", kLine),
                                  block("/*", "*/", "Comment"), string("\"", "String", 0), string("'", "String", 0),
                                  number(kPlainNumbers, "Number")};
}  // namespace
LANGUAGE(Clipper, "CA-Clipper", .symbol = "Operator", .comments = "Comment", .strings = "String")

namespace {
constexpr Attribute kCacheAttrs[] = {A("Class"),     A("Comment"),  A("Function"), A("Identifier"), A("ReservedWord"),
                                     A("Number"),    A("Direction"), A("Space"),   A("String"),     A("Symbol"),
                                     A("Indirect"),  A("Label"),    A("Macro"),    A("UserFunctions"),
                                     A("EmbeddedSQL"), A("EmbeddedText")};
constexpr Rule kCacheRules[] = {lineComment(";", "Comment"), lineComment("//", "Comment"), block("/*", "*/", "Comment"),
                                string("\"", "String", DoubledEscape), number(kPlainNumbers, "Number")};
}  // namespace
LANGUAGE(Cache, "Cache", .comments = "Comment", .strings = "String")

namespace {
constexpr Attribute kFoxproAttrs[] = {A("Comment"), A("Identifier"), A("ReservedWord"), A("Number"),
                                      A("Space"),   A("String"),     A("Symbol")};
constexpr Rule kFoxproRules[] = {lineComment("*", "Comment", kLine), lineComment("note", "Comment", kWordLine),
                                 lineComment("&&", "Comment"), string("\"", "String", 0), string("'", "String", 0),
                                 number(kPlainNumbers, "Number")};
}  // namespace
LANGUAGE(Foxpro, "Foxpro", .comments = "Comment", .strings = "String")

namespace {
constexpr Attribute kSemantaDDAttrs[] = {A("Comment"), A("Identifier"), A("ReservedWord"), A("DataType"),
                                         A("Space"),   A("Number"),     A("Symbol")};
constexpr Rule kSemantaDDRules[] = {block("/*", "*/", "Comment"), lineComment("//", "Comment"),
                                    number(kPlainNumbers, "Number")};
}  // namespace
LANGUAGE(SemantaDD, "Semanta DD", .comments = "Comment")

namespace {
constexpr Attribute kDspAttrs[] = {A("Comment"), A("Identifier"), A("ReservedWord"), A("Number"),
                                   A("Register"), A("Condition"), A("Space"),        A("Symbol"),
                                   A("String"),  A("Null"),       A("UnknownWord")};
constexpr Rule kDspRules[] = {lineComment("!", "Comment"), block("{", "}", "Comment"), string("\"", "String"),
                              string("'", "String"), number(HexPrefix | kPlainNumbers, "Number")};
}  // namespace
LANGUAGE(Dsp, "DSP", .comments = "Comment", .strings = "String")

namespace {
constexpr Attribute kX86AsmAttrs[] = {A("Comment"), A("Identifier"), A("ReservedWord"), A("Number"),
                                      A("Space"),   A("String"),     A("Symbol")};
constexpr Rule kX86AsmRules[] = {lineComment(";", "Comment"), string("\"", "String", 0), string("'", "String", 0),
                                 number(HexPrefix | Suffix | Fraction, "Number")};
}  // namespace
LANGUAGE(X86Asm, "x86 Assembly", .identStart = "A-Za-z_.@?", .identChars = "A-Za-z0-9_.@?$", .comments = "Comment",
         .strings = "String")

namespace {
constexpr Attribute kHc11Attrs[] = {A("Comment"), A("Identifier"), A("IllegalChar"), A("ReservedWord"), A("Number"),
                                    A("Space"),   A("String"),     A("Symbol"),      A("Preprocessor")};
constexpr Rule kHc11Rules[] = {lineComment("*", "Comment", AtLineStart), lineComment(";", "Comment"),
                               string("\"", "String", 0), string("'", "String", 0),
                               number(DollarHex | HexPrefix | Fraction, "Number")};
}  // namespace
LANGUAGE(Hc11, "68HC11 Assembler", .comments = "Comment", .strings = "String")

namespace {
constexpr Attribute kStructuredTextAttrs[] = {A("Assembler"), A("Comment"), A("Identifier"), A("ReservedWord"),
                                              A("Number"),    A("Space"),   A("String"),     A("Symbol")};
constexpr Rule kStructuredTextRules[] = {block("(*", "*)", "Comment"), block("{", "}", "Comment"),
                                         lineComment("//", "Comment"), string("'", "String", DoubledEscape),
                                         number(kPlainNumbers, "Number")};
}  // namespace
LANGUAGE(StructuredText, "Structured Text", .comments = "Comment", .strings = "String")

namespace {
constexpr Attribute kGembaseAttrs[] = {A("Form"),     A("Block"),      A("Key"),        A("Comment"),   A("Qualifier"),
                                       A("Function"), A("Variable"),   A("SpecialVariable"), A("Identifier"),
                                       A("Number"),   A("Space"),      A("String"),     A("Symbol")};
constexpr Rule kGembaseRules[] = {lineComment("--", "Comment"), string("\"", "String", 0), string("'", "String", 0),
                                  number(kPlainNumbers, "Number")};
}  // namespace
LANGUAGE(Gembase, "GEMBASE", .comments = "Comment", .strings = "String")

namespace {
constexpr Attribute kModelicaAttrs[] = {A("Comment"), A("Directive"), A("Identifier"), A("ReservedWord"),
                                        A("Number"),  A("Space"),     A("String"),     A("Symbol")};
constexpr Rule kModelicaRules[] = {lineComment("//", "Comment"), block("/*", "*/", "Comment"),
                                   string("\"", "String", BackslashEscape | MultiLine), number(kPlainNumbers, "Number")};
}  // namespace
LANGUAGE(Modelica, "Modelica", .comments = "Comment", .strings = "String")

namespace {
constexpr Attribute kStandardMLAttrs[] = {A("Character"), A("Comment"),  A("Identifier"), A("ReservedWord"),
                                          A("Number"),    A("Operator"), A("Space"),      A("String"),
                                          A("Symbol"),    A("SyntaxError")};
constexpr Rule kStandardMLRules[] = {block("(*", "*)", "Comment", Nested), string("#\"", "\"", "Character", BackslashEscape),
                                     string("\"", "String"), number(kPlainNumbers, "Number")};
}  // namespace
LANGUAGE(StandardML, "Standard ML", .identChars = "A-Za-z0-9_'", .comments = "Comment", .strings = "String Character")

namespace {
constexpr Attribute kBorlandFormAttrs[] = {A("Comment"), A("Identifier"), A("Key"), A("Number"),
                                           A("Space"),   A("String"),     A("Symbol")};
constexpr Rule kBorlandFormRules[] = {block("{", "}", "Comment"), lineComment("//", "Comment"),
                                      string("'", "String", DoubledEscape), number(DollarHex | kPlainNumbers, "Number")};
}  // namespace
LANGUAGE(BorlandForm, "Borland Form", .comments = "Comment", .strings = "String")

namespace {
constexpr Attribute kInnoSetupAttrs[] = {A("Comment"), A("Identifier"), A("IllegalChar"), A("ReservedWord"),
                                         A("Number"),  A("Space"),      A("String"),      A("Directive"),
                                         A("Symbol"),  A("Preprocessor"), A("Section")};
constexpr Rule kInnoSetupRules[] = {lineComment(";", "Comment", kLine), lineComment("//", "Comment"),
                                    directive("#", "Preprocessor"), span("[", "]", "Section", kLine),
                                    block("{", "}", "Comment"), string("\"", "String", DoubledEscape),
                                    string("'", "String", DoubledEscape), number(kPlainNumbers, "Number")};
}  // namespace
LANGUAGE(InnoSetup, "Inno Setup Script", .comments = "Comment", .strings = "String")

namespace {
constexpr Attribute kBaanAttrs[] = {A("Comment"), A("Directive"), A("Identifier"), A("ReservedWord"), A("Number"),
                                    A("Space"),   A("String"),    A("Symbol"),     A("Variable")};
constexpr Rule kBaanRules[] = {lineComment("|", "Comment"), directive("#", "Directive"), string("\"", "String", 0),
                               number(kPlainNumbers, "Number")};
}  // namespace
LANGUAGE(Baan, "Baan 4GL", .comments = "Comment", .strings = "String")

namespace {
constexpr Attribute kGalaxyAttrs[] = {A("Comment"), A("Identifier"), A("ReservedWord"), A("Space"), A("Message"),
                                      A("Symbol")};
constexpr Rule kGalaxyRules[] = {lineComment(";", "Comment"), string("\"", "Message", 0)};
}  // namespace
LANGUAGE(Galaxy, "Galaxy", .comments = "Comment", .strings = "Message")

namespace {
constexpr Attribute kProgressAttrs[] = {A("Comment"), A("Event"),  A("Identifier"), A("Include"), A("ReservedWord"),
                                        A("NonreservedKeyword"), A("Number"), A("Preprocessor"), A("Space"),
                                        A("DataType"), A("String"), A("Symbol")};
constexpr Rule kProgressRules[] = {block("/*", "*/", "Comment", Nested), lineComment("//", "Comment"),
                                   span("{", "}", "Include"), directive("&", "Preprocessor"),
                                   string("\"", "String", MultiLine), string("'", "String", MultiLine),
                                   number(kPlainNumbers, "Number")};
}  // namespace
LANGUAGE(Progress, "Progress", .identChars = "A-Za-z0-9_-", .comments = "Comment", .strings = "String")

namespace {
constexpr Attribute kMsgAttrs[] = {A("Comment"), A("Identifier"), A("ReservedWord"), A("Space"),
                                   A("String"),  A("Symbol"),     A("Terminator")};
constexpr Rule kMsgRules[] = {lineComment("#", "Comment"), lineComment("//", "Comment"), string("\"", "String")};
}  // namespace
LANGUAGE(Msg, "Msg", .comments = "Comment", .strings = "String")

namespace {
constexpr Attribute kCorbaIdlAttrs[] = {A("Comment"), A("DataType"), A("Identifier"), A("ReservedWord"), A("Number"),
                                        A("Preprocessor"), A("Space"), A("String"), A("Symbol")};
constexpr Rule kCorbaIdlRules[] = {directive("#", "Preprocessor", AtFirstNonBlank | Continuation),
                                   lineComment("//", "Comment"), block("/*", "*/", "Comment"), string("\"", "String"),
                                   string("'", "String"), number(kCNumbers, "Number")};
}  // namespace
LANGUAGE(CorbaIdl, "CORBA IDL", .comments = "Comment", .strings = "String")

namespace {
constexpr Attribute kCpmReportAttrs[] = {A("Comment"), A("Identifier"), A("ReservedWord"), A("Number"),
                                         A("Space"),   A("SQL-Keyword"), A("String"),      A("Symbol"),
                                         A("SpecialVariable"), A("SystemFunctionsAndVariables"), A("Variable")};
constexpr Rule kCpmReportRules[] = {block("{", "}", "Comment"), lineComment("//", "Comment"),
                                    string("\"", "String", 0), string("'", "String", 0),
                                    number(kPlainNumbers, "Number")};
}  // namespace
LANGUAGE(CpmReport, "CPM Report", .comments = "Comment", .strings = "String")

namespace {
constexpr Attribute kTeXAttrs[] = {A("Comment"), A("Text"), A("MathMode"), A("Space"), A("TeX-Command"),
                                   A("SquareBracket"), A("RoundBracket")};
constexpr Rule kTeXRules[] = {lineComment("%", "Comment"), custom("\\\\", texCommand, "TeX-Command"),
                              span("$", "$", "MathMode"), chars("[]", "SquareBracket"), chars("()", "RoundBracket")};
}  // namespace
LANGUAGE(TeX, "TeX", .identifier = "Text", .symbol = "Text", .comments = "Comment")

namespace {
constexpr Attribute kHaskellAttrs[] = {A("Comment"), A("Identifier"), A("ReservedWord"), A("Number"),
                                       A("Space"),   A("String"),     A("Symbol")};
constexpr Rule kHaskellRules[] = {block("{-", "-}", "Comment", Nested), lineComment("--", "Comment"),
                                  string("\"", "String"), number(HexPrefix | OctalPrefix | kPlainNumbers, "Number")};
}  // namespace
LANGUAGE(Haskell, "Haskell", .identChars = "A-Za-z0-9_'", .comments = "Comment", .strings = "String")

namespace {
constexpr Attribute kLDrawAttrs[] = {A("ColorValue"), A("Comment"),  A("FirstTri"), A("FourthTri"),
                                     A("Identifier"), A("ReservedWord"), A("Line"),  A("OpLine"),
                                     A("Quad"),       A("SecondTri"), A("ThirdTri"), A("Triangle")};
constexpr Rule kLDrawRules[] = {lineComment("0", "Comment", kLine | WordEnd)};
}  // namespace
LANGUAGE(LDraw, "LEGO LDraw", .comments = "Comment")

namespace {
constexpr Attribute kDotAttrs[] = {A("ArrowHead"), A("Attribute"), A("Comment"), A("Directions"),
                                   A("Identifier"), A("ReservedWord"), A("Shape"), A("Space"),
                                   A("String"),    A("Value"),     A("Symbol")};
constexpr Rule kDotRules[] = {lineComment("//", "Comment"), lineComment("#", "Comment", kLine),
                              block("/*", "*/", "Comment"), string("\"", "String", BackslashEscape | MultiLine),
                              number(kPlainNumbers, "Value")};
}  // namespace
LANGUAGE(Dot, "DOT Graph Drawing Description", .comments = "Comment", .strings = "String")

namespace {
constexpr Attribute kResourceAttrs[] = {A("Comment"), A("Preprocessor"), A("Identifier"), A("ReservedWord"),
                                        A("Number"),  A("Space"),        A("String"),     A("Symbol")};
constexpr Rule kResourceRules[] = {directive("#", "Preprocessor", AtFirstNonBlank | Continuation),
                                   lineComment("//", "Comment"), block("/*", "*/", "Comment"),
                                   string("\"", "String", DoubledEscape | BackslashEscape),
                                   number(kCNumbers, "Number")};
}  // namespace
LANGUAGE(Resource, "Resource", .comments = "Comment", .strings = "String")

#undef LANGUAGE

}  // namespace syntax::lexers
