// Stand-ins for the languages not written yet: each has its catalogue attributes under
// their storage names (so its attribute file applies), with comments, strings and numbers
// in the language's usual forms. Writing a language properly: add its own file in this
// folder defining the same name, and delete its entry here (see README.md).
#include "syntax/Language.h"

#include <cctype>

namespace syntax::lexers {
namespace {

// Makes each language from an attribute table, a rule table and one LANGUAGE line that joins them
// into a Language record. A turns an attribute name into a built-in look and finds it with this
// function, all constexpr so that the tables are built at compile time. The loop here stops at the
// first difference or at the end of a, and the result is true only if both names end there:
// "String" and "Strings" differ at the last step. Neither pointer may be null.
constexpr bool same(const char* a, const char* b)
{
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}

// Built-in looks by attribute name, so that the stand-ins read like the written languages.
constexpr Attribute A(const char* name)
{
    // The comparison is exact and minds case, so a name must be spelled as it is here to get its
    // colour.
    if (same(name, "Comment")) return {name, kGreen, Italic};
    if (same(name, "ReservedWord")) return {name, kNavy, Bold};
    if (same(name, "Number")) return {name, kBlue};
    if (same(name, "String") || same(name, "Character")) return {name, kMaroon};
    if (same(name, "Preprocessor")) return {name, kBrown};
    if (same(name, "Variable")) return {name, kPurple};
    // Other names, such as "Identifier", "Space" or "Label", get no colour of their own.
    return {name};
}

constexpr auto kLine = AtFirstNonBlank;
// WordEnd keeps a word that merely begins like the comment word, such as "notebook" for "note",
// from turning its line into a comment.
constexpr auto kWordLine = AtFirstNonBlank | IgnoreCase | WordEnd;

}  // namespace

// Name is pasted into the table names, so LANGUAGE(Cache, ...) needs kCacheAttrs and kCacheRules
// declared above it. It has to stand outside the unnamed namespace, which is why that is closed
// and reopened around each pair of tables: inside it the record could not be reached from other
// sources. The extra arguments are designated initializers and must keep the order of the members
// of Language, after .rules. The semicolon is part of the macro.
#define LANGUAGE(Name, caption, ...)                                                                   \
    extern const Language Name{.name = caption, .attributes = k##Name##Attrs, .rules = k##Name##Rules, \
                               __VA_ARGS__};

namespace {
constexpr Attribute kClipperAttrs[] = {A("Comment"), A("Identifier"), A("ReservedWord"), A("Number"),
                                       A("Space"),   A("String"),     A("Operator"),     A("Preprocessor")};
// "*" opens a comment only as the first thing on a line, as it multiplies elsewhere. Strings with
// flags 0 have no escapes, so "C:\" is closed by its second quote.
constexpr Rule kClipperRules[] = {directive("#", "Preprocessor"), lineComment("//", "Comment"),
                                  lineComment("&&", "Comment"), lineComment("*", "Comment", kLine),
                                  block("/*", "*/", "Comment"), string("\"", "String", 0), string("'", "String", 0),
                                  number(kPlainNumbers, "Number")};
}  // namespace
// Clipper's table calls its symbols "Operator", so the record has to say so.
LANGUAGE(Clipper, "CA-Clipper", .symbol = "Operator", .comments = "Comment", .strings = "String")

namespace {
constexpr Attribute kCacheAttrs[] = {A("Class"),     A("Comment"),  A("Function"), A("Identifier"), A("ReservedWord"),
                                     A("Number"),    A("Direction"), A("Space"),   A("String"),     A("Symbol"),
                                     A("Indirect"),  A("Label"),    A("Macro"),    A("UserFunctions"),
                                     A("EmbeddedSQL"), A("EmbeddedText")};
// A doubled quote stays inside the string: "a""b" is one string, not two.
constexpr Rule kCacheRules[] = {lineComment(";", "Comment"), lineComment("//", "Comment"), block("/*", "*/", "Comment"),
                                string("\"", "String", DoubledEscape), number(kPlainNumbers, "Number")};
}  // namespace
LANGUAGE(Cache, "Cache", .comments = "Comment", .strings = "String")

namespace {
constexpr Attribute kFoxproAttrs[] = {A("Comment"), A("Identifier"), A("ReservedWord"), A("Number"),
                                      A("Space"),   A("String"),     A("Symbol")};
// "&&" has no position flag, so it can follow a command on the same line, while "*" and "note"
// must come first.
constexpr Rule kFoxproRules[] = {lineComment("*", "Comment", kLine), lineComment("note", "Comment", kWordLine),
                                 lineComment("&&", "Comment"), string("\"", "String", 0), string("'", "String", 0),
                                 number(kPlainNumbers, "Number")};
}  // namespace
LANGUAGE(Foxpro, "Foxpro", .comments = "Comment", .strings = "String")

namespace {
// There is no "String" attribute here, hence no string rule and no .strings in the record.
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
// HexPrefix is added to the plain number forms for this language only.
constexpr Rule kDspRules[] = {lineComment("!", "Comment"), block("{", "}", "Comment"), string("\"", "String"),
                              string("'", "String"), number(HexPrefix | kPlainNumbers, "Number")};
}  // namespace
LANGUAGE(Dsp, "DSP", .comments = "Comment", .strings = "String")

#undef LANGUAGE

}  // namespace syntax::lexers
