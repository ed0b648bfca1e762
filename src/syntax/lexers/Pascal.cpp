// Object Pascal (Delphi, Free Pascal): three comment forms, compiler directives in braces,
// character codes (#13, #$0A), and assembler between "asm" and "end".
#include "syntax/Language.h"

namespace syntax::lexers {
namespace {

// Describes Object Pascal by tables of attributes, words and rules, with matchers for the two
// kinds of character constant, which get an attribute apart from longer strings. A matcher returns
// the token's length, or 0 to leave the text to a later rule. The order of the rules therefore
// carries meaning wherever two of them begin with the same characters.
constexpr Attribute kAttrs[] = {
    {"Assembler", kGray}, {"Comment", kGreen, Italic},   {"Preprocessor", kBrown},
    {"Identifier"},       {"ReservedWord", kNavy, Bold}, {"Number", kBlue},
    {"Float", kBlue},     {"Hexadecimal", kDarkCyan},    {"Space"},
    {"String", kMaroon},  {"Character", kMaroon},        {"Symbol"},
};

constexpr std::string_view kWords =
    "and array as asm begin case class const constructor destructor dispinterface div do downto else "
    "end except exports file finalization finally for function goto if implementation in inherited "
    "initialization inline interface is label library mod nil not object of operator or out packed "
    "procedure program property raise record repeat resourcestring set shl shr string then threadvar "
    "to try type unit until uses var while with xor "
    "absolute abstract assembler automated cdecl default deprecated dynamic export external far "
    "forward helper implements index message name near nodefault overload override pascal platform "
    "private protected public published read readonly register reintroduce safecall sealed static "
    "stdcall stored strict unsafe varargs virtual write writeonly";

bool hexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// #13 or #$0D, as many glued together as there are.
std::size_t characterCode(std::string_view line, std::size_t pos)
{
    std::size_t p = pos;
    // p stands behind the last complete code and q runs ahead through the next one. #13#10 gives
    // 6.
    while (p < line.size() && line[p] == '#') {
        std::size_t q = p + 1;
        if (q < line.size() && line[q] == '$') {
            ++q;
            const std::size_t digits = q;
            while (q < line.size() && hexDigit(line[q])) ++q;
            // Leaving before p is moved drops a code without digits: "#13#$" gives 3, and "#$"
            // alone gives 0.
            if (q == digits) break;
        } else {
            const std::size_t digits = q;
            while (q < line.size() && line[q] >= '0' && line[q] <= '9') ++q;
            if (q == digits) break;
        }
        p = q;
    }
    return p - pos;
}

// 'x' and '''': a single character between apostrophes.
std::size_t characterLiteral(std::string_view line, std::size_t pos)
{
    // Four apostrophes are one doubled apostrophe inside a pair, which the tests below would
    // refuse at the second one.
    if (line.substr(pos, 4) == "''''") return 4;
    std::size_t p = pos + 1;
    // An empty '' is no character, so it is left to the string rule.
    if (p >= line.size() || line[p] == '\'') return 0;
    ++p;
    // Continuation bytes have the form 10xxxxxx. Skipping them lets a character of two bytes count
    // as one: with its apostrophes it gives 4.
    while (p < line.size() && (static_cast<unsigned char>(line[p]) & 0xC0) == 0x80)
        ++p;  // rest of a UTF-8 character
    // A second apostrophe after the closing one means a doubled quote within a longer string, as
    // in 'a''b', so that is refused here.
    if (p >= line.size() || line[p] != '\'' || (p + 1 < line.size() && line[p + 1] == '\'')) return 0;
    return p + 1 - pos;
}

// The special form comes before the general one: "{$" before "{", "(*$" before "(*", the single
// character before the string, and the asm block before the keywords, which also hold "asm".
// Swapped, the general rule would take the text first.
constexpr Rule kRules[] = {
    block("{$", "}", "Preprocessor"),
    block("(*$", "*)", "Preprocessor"),
    block("{", "}", "Comment"),
    block("(*", "*)", "Comment"),
    lineComment("//", "Comment"),
    custom("'", characterLiteral, "Character"),
    string("'", "String", DoubledEscape),
    custom("#", characterCode, "Character"),
    block("asm", "end", "Assembler", IgnoreCase | WordStart | WordEnd, "ReservedWord"),
    number(DollarHex | Fraction | Exponent, "Number", "Float", "Hexadecimal"),
    keywords("ReservedWord", kWords, IgnoreCase),
};

}  // namespace

// Both attributes are named as strings, since 'x' and #13 are styled Character and not String.
extern const Language Pascal{
    .index = 6,
    .name = "Pascal",
    .className = "TSynPasSyn",
    .attributeFile = "syn/pascal.ini",
    .filterName = "Pascal files",
    .filterExtensions = ".pas .pp .dpr .dpk .inc",
    .attributes = kAttrs,
    .rules = kRules,
    .symbols = "!#$%&()*+,-./:;<=>?@[]^{|}~",
    .comments = "Comment",
    .strings = "String Character",
};

}  // namespace syntax::lexers
