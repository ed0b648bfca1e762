// Visual Basic (classic and .NET words): "'" and Rem comments, doubled quotes in strings,
// &H and &O numbers, type characters after numbers (10&, 1.5#), #If lines as words.
#include "syntax/Language.h"
#include "syntax/lexers/LexChars.h"

namespace syntax::lexers {
namespace {

// VisualBasic refers to "Comment" and "String" by name as well, so these names are shared between
// the rules and the language record.
constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic}, {"Identifier"}, {"ReservedWord", kNavy, Bold}, {"Number", kBlue}, {"Space"},
    {"String", kMaroon},         {"Symbol"},
};

// Entries are in lower case and matched with IgnoreCase, so Dim and DIM both count. Keep the space
// at the end of each joined piece, or the words on either side of the break fuse. The list holds
// no Rem, which kRules treats as the start of a comment.
constexpr std::string_view kWords =
    "access addhandler addressof alias and andalso any append as attribute base begin binary boolean byref "
    "byte byval "
    "call case catch cbool cbyte ccur cdate cdbl cdec char cint class clng close cobj compare const continue "
    "csng cstr currency cvar date decimal declare default defbool defbyte defcur defdate defdbl defint "
    "deflng defobj defsng defstr defvar delegate dim directcast do double each else elseif empty end "
    "endif enum eqv erase error event exit explicit false finally for friend function get global gosub "
    "goto handles if imp implements imports in inherits input integer interface is isnot let lib like "
    "line load lock long loop lset me mod module mustinherit mustoverride mybase myclass namespace new "
    "next not nothing notinheritable notoverridable null object of on open option optional or orelse output "
    "overloads overridable overrides paramarray partial preserve print private property protected "
    "public put raiseevent random readonly redim removehandler resume return rset seek select set shadows "
    "shared short single static step stop string structure sub synclock then throw to true try type "
    "typeof unload until using variant wend when while with withevents write writeonly xor";

// Both number rules accept one of the type characters %&!#@, so 10& and 1.5# are numbers to their
// last character, and ExponentD also admits 1.5D3. Because "#" can end a number or begin #If,
// there is no "#" to "#" span for dates as VBScript has; the If of #If is then found in kWords.
constexpr Rule kRules[] = {
    lineComment("'", "Comment"),
    lineComment("rem", "Comment", IgnoreCase | WordStart | WordEnd),
    string("\"", "String", DoubledEscape),
    typedNumber(kBasicNumbers | ExponentD, "%&!#@", "Number", WordStart),
    typedNumber(AmpersandPrefix | PrefixedOnly, "%&!#@", "Number"),
    custom("_", chars::underscoreContinuation, "Symbol"),
    keywords("ReservedWord", kWords, IgnoreCase),
};

}  // namespace

// The "$" in identChars makes a name such as Left$ one word instead of a name followed by a
// symbol.
extern const Language VisualBasic{
    .index = 7,
    .name = "Visual Basic",
    .className = "TSynVBSyn",
    .attributeFile = "syn/vbasic.ini",
    .filterName = "Visual Basic files",
    .filterExtensions = ".bas",
    .attributes = kAttrs,
    .rules = kRules,
    .identChars = "A-Za-z0-9_$",
    .symbols = "!#$%&()*+,-./:;<=>?@[\\]^{|}~",
    .comments = "Comment",
    .strings = "String",
};

}  // namespace syntax::lexers
