// CORBA IDL: C-style comments and preprocessor lines, the declaration keywords, and the
// basic and template types (long, octet, sequence<>, string<>) apart.
#include "syntax/Language.h"

namespace syntax::lexers {
namespace {

// Describes the language by tables alone, with no matching function of its own: kRules assigns
// comments, strings, numbers and two word lists to attributes of kAttrs by name, and the CorbaIdl
// record hands both tables to the shared lexer.
constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic},
    {"DataType", kDarkCyan, Bold},
    {"Identifier"},
    {"ReservedWord", kNavy, Bold},
    {"Number", kBlue},
    {"Preprocessor", kBrown},
    {"Space"},
    {"String", kMaroon},
    {"Symbol"},
};

constexpr std::string_view kWords =
    "abstract attribute case component const consumes context custom default emits enum eventtype "
    "exception factory finder getraises home import in inout interface local manages module native "
    "oneway out primarykey private provides public publishes raises readonly setraises struct "
    "supports switch truncatable typedef typeid typeprefix union uses valuetype TRUE FALSE";

// Shares no word with kWords, which keeps the choice between DataType and ReservedWord clear; a
// new word should go into one list only.
constexpr std::string_view kTypes =
    "any boolean char double fixed float long octet Object sequence short string unsigned ValueBase "
    "void wchar wstring int8 int16 int32 int64 uint8 uint16 uint32 uint64";

// The keyword rules have no IgnoreCase, so words count only as spelled in the lists: TRUE is
// reserved but true is a plain identifier, and Object is a type but object is not.
constexpr Rule kRules[] = {
    directive("#", "Preprocessor", AtFirstNonBlank | Continuation),
    lineComment("//", "Comment"),
    block("/*", "*/", "Comment"),
    string("\"", "String", BackslashEscape, "L"),
    string("'", "String", BackslashEscape, "L"),
    number(HexPrefix | OctalLeadingZero | Fraction | Exponent | Suffix | LeadingDot, "Number"),
    keywords("ReservedWord", kWords),
    keywords("DataType", kTypes),
};

}  // namespace

extern const Language CorbaIdl{
    .index = 45,
    .name = "CORBA IDL",
    .className = "TSynIdlSyn",
    .attributeFile = "syn/corba.ini",
    .filterName = "CORBA IDL files",
    .filterExtensions = ".idl",
    .attributes = kAttrs,
    .rules = kRules,
    .comments = "Comment",
    .strings = "String",
};

}  // namespace syntax::lexers
