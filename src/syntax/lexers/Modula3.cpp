// Modula-3: nested (* *) comments, <* *> pragmas, upper-case keywords apart from the
// reserved identifiers (types, constants, built-in procedures), based numbers (16_FF),
// and a text or character literal left open at the line's end shown as an error.
#include <cctype>

#include "syntax/Language.h"

namespace syntax::lexers {
namespace {

// Describes Modula-3 by tables of attributes, words and rules, plus matchers of its own for
// literals and numbers. A matcher gets the line and a start position and returns the token's
// length, or 0 to refuse. The two for quotes work as a pair: one accepts a literal that closes on
// the line, the other takes whatever the first refuses.
constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic},
    {"Identifier"},
    {"Key", kNavy, Bold},
    {"Number", kBlue},
    {"Preprocessor", kBrown},
    {"ReservedWord", kDarkCyan},
    {"Space"},
    {"String", kMaroon},
    {"Symbol"},
    {"SyntaxError", kRed, Underline},
};

constexpr std::string_view kKeys =
    "AND ANY ARRAY AS BEGIN BITS BRANDED BY CASE CONST DIV DO ELSE ELSIF END EVAL EXCEPT EXCEPTION EXIT "
    "EXPORTS FINALLY FOR FROM GENERIC IF IMPORT IN INTERFACE LOCK LOOP METHODS MOD MODULE NOT OBJECT OF "
    "OR OVERRIDES PROCEDURE RAISE RAISES READONLY RECORD REF REPEAT RETURN REVEAL ROOT SET THEN TO TRY "
    "TYPE TYPECASE UNSAFE UNTIL UNTRACED VALUE VAR WHILE WITH";

constexpr std::string_view kReserved =
    "ABS ADDRESS ADR ADRSIZE BITSIZE BOOLEAN BYTESIZE CARDINAL CEILING CHAR DEC DISPOSE EXTENDED FALSE "
    "FIRST FLOAT FLOOR INC INTEGER ISTYPE LAST LONGCARD LONGINT LONGREAL LOOPHOLE MAX MIN MUTEX NARROW NEW "
    "NIL NULL NUMBER ORD REAL REFANY ROUND SUBARRAY TEXT TRUE TRUNC TYPECODE VAL WIDECHAR";

// "text" or 'c' closed on this line.
std::size_t literal(std::string_view line, std::size_t pos)
{
    const char quote = line[pos];
    for (std::size_t p = pos + 1; p < line.size(); ++p) {
        // The character after a backslash is skipped, so '\'' gives 4 and does not close at its
        // middle quote. A backslash ending the line moves p past the end, and the literal counts
        // as unclosed.
        if (line[p] == '\\')
            ++p;
        else if (line[p] == quote)
            return p + 1 - pos;
    }
    return 0;
}

std::size_t restOfLine(std::string_view line, std::size_t pos)
{
    return line.size() - pos;
}

// 42, 16_FFFF, 2_1010, 3.14, 1.0E-3, 2.5D0, 1.0X2.
std::size_t number(std::string_view line, std::size_t pos)
{
    const std::size_t n = line.size();
    auto digit = [&](std::size_t i) { return i < n && line[i] >= '0' && line[i] <= '9'; };
    std::size_t p = pos;
    while (digit(p)) ++p;
    // What follows the "_" is taken as letters and digits without comparing them with the base.
    // 16_FF gives 5; "16_" with nothing after it falls through and gives 2.
    if (p + 1 < n && line[p] == '_' && std::isalnum(static_cast<unsigned char>(line[p + 1]))) {
        ++p;
        while (p < n && std::isalnum(static_cast<unsigned char>(line[p]))) ++p;
        return p - pos;
    }
    // Asking for a digit after the point keeps 1..5 apart: the number there is just the 1.
    if (p + 1 < n && line[p] == '.' && digit(p + 1)) {  // not the ".." of a range
        p += 1;
        while (digit(p)) ++p;
        if (p < n && (line[p] == 'E' || line[p] == 'e' || line[p] == 'D' || line[p] == 'd' ||
                      line[p] == 'X' || line[p] == 'x')) {
            std::size_t q = p + 1;
            if (q < n && (line[q] == '+' || line[q] == '-')) ++q;
            // p moves on only once a digit is found behind the letter and sign, so 1.5E gives 3
            // and leaves the E out.
            if (digit(q)) {
                p = q;
                while (digit(p)) ++p;
            }
        }
    }
    return p - pos;
}

// literal has to stand before restOfLine: both start at the same characters and the second never
// refuses, so in the other order closed texts would show as errors too.
constexpr Rule kRules[] = {
    block("(*", "*)", "Comment", Nested), block("<*", "*>", "Preprocessor"),
    custom("\"'", literal, "String"),     custom("\"'", restOfLine, "SyntaxError"),
    custom("0-9", number, "Number"),      keywords("Key", kKeys),
    keywords("ReservedWord", kReserved),
};

}  // namespace

extern const Language Modula3{
    .index = 5,
    .name = "Modula-3",
    .className = "TSynM3Syn",
    .attributeFile = "syn/modula.ini",
    .filterName = "Modula-3 files",
    .filterExtensions = ".m3",
    .attributes = kAttrs,
    .rules = kRules,
    .symbols = "!#%&()*+,-./:;<=>?@[]^{|}~",
    .other = "SyntaxError",
    .comments = "Comment",
    .strings = "String",
};

}  // namespace syntax::lexers
