// Fortran, fixed and free form: "!" comments anywhere, "C" and "*" comment lines of the
// fixed form in column 1, dotted operators (.and., .eq., .true.), and numbers with a
// "d" exponent or a kind ("1.5d0", "2.0_dp").
#include <cctype>

#include "syntax/Language.h"
#include "syntax/lexers/LexChars.h"

namespace syntax::lexers {
namespace {

using namespace chars;

// Colours Fortran with a rule table, two scanners for what the table cannot express, and a word
// list. Each scanner gets the line and a position and returns the length of its match, or 0 to
// leave the text to other rules. They depend on each other: number asks dottedOperator whether a
// dot after digits belongs to an operator. Nothing is kept between calls.
constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic}, {"Identifier"}, {"ReservedWord", kNavy, Bold}, {"Number", kBlue}, {"Space"},
    {"String", kMaroon},         {"Symbol"},
};

// Compound words are listed joined, as in "enddo" and "goto"; the spaced forms are covered by
// their parts, such as "end", "do", "go" and "to".
constexpr std::string_view kWords =
    "abstract allocatable allocate assign assignment associate asynchronous backspace bind block "
    "blockdata call case character class close codimension common complex concurrent contains contiguous "
    "continue critical cycle data deallocate default deferred dimension do double doubleprecision "
    "elemental else elseif elsewhere end endassociate endblock endblockdata enddo endfile endforall "
    "endfunction endif endinterface endmodule endprocedure endprogram endselect endsubmodule "
    "endsubroutine endtype endwhere entry enum enumerator equivalence error exit extends external final "
    "flush forall format function generic go goto if images implicit import impure in include inout "
    "inquire integer intent interface intrinsic kind len logical module namelist non_overridable "
    "nopass none nullify only open operator optional out parameter pass pause pointer precision print "
    "private procedure program protected public pure read real recursive result return rewind save "
    "select sequence stop submodule subroutine sync target then to type use value volatile wait where "
    "while write";

bool alpha(char c)
{
    // The cast matters: isalpha is undefined for a negative char, which a byte above 127 can be.
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// .and. .eqv. .true. and the like: letters between two dots.
std::size_t dottedOperator(std::string_view line, std::size_t pos)
{
    std::size_t p = pos + 1;
    while (p < line.size() && alpha(line[p])) ++p;
    // Both dots count: ".and." gives 5. With no letters, or no closing dot, the result is 0. Any
    // letters will do, so an operator defined by the program matches too.
    return p > pos + 1 && p < line.size() && line[p] == '.' ? p + 1 - pos : 0;
}

// 12, 1.5, .5, 1e3, 1.5d-3, 2.0_dp, 10_int64; not the "1." of "1.eq.x".
std::size_t number(std::string_view line, std::size_t pos)
{
    const std::size_t n = line.size();
    std::size_t p = pos;
    // Digits inside a name, such as the 1 of x1, are not a number.
    if (pos > 0 && (std::isalnum(static_cast<unsigned char>(line[pos - 1])) || line[pos - 1] == '_'))
        return 0;
    while (p < n && digit(line[p])) ++p;
    // In "1.eq.x" the dot opens ".eq." and the number stays "1". In "1.e5" no second dot follows
    // the letters, so the dot is a decimal point.
    if (p < n && line[p] == '.' && !(p > pos && dottedOperator(line, p))) {
        ++p;
        while (p < n && digit(line[p])) ++p;
    }
    // A lone dot is no number; this is how ".and." gets through to dottedOperator.
    if (p == pos || (p == pos + 1 && line[pos] == '.')) return 0;
    if (p < n && std::string_view("eEdDqQ").find(line[p]) != std::string_view::npos) {
        // q looks ahead and p moves only once a digit is found, so an "e" or "d" without digits
        // stays outside the number. For "1.5d-3" p goes from 3 to 6.
        std::size_t q = p + 1;
        if (q < n && (line[q] == '+' || line[q] == '-')) ++q;
        if (q < n && digit(line[q])) {
            p = q;
            while (p < n && digit(line[p])) ++p;
        }
    }
    // A kind needs at least one letter or digit after "_", so a trailing "_" is not taken.
    if (p + 1 < n && line[p] == '_' && std::isalnum(static_cast<unsigned char>(line[p + 1]))) {
        p += 2;
        while (p < n && (std::isalnum(static_cast<unsigned char>(line[p])) || line[p] == '_')) ++p;
    }
    return p - pos;
}

// WordEnd keeps a statement such as "call" in column 1 from reading as a "c" comment line. Both
// quotes are escaped by doubling, so 'don''t' is one string.
constexpr Rule kRules[] = {
    lineComment("!", "Comment"),
    lineComment("c", "Comment", AtLineStart | IgnoreCase | WordEnd),
    lineComment("*", "Comment", AtLineStart),
    string("'", "String", DoubledEscape),
    string("\"", "String", DoubledEscape),
    custom("0-9.", number, "Number"),
    custom(".", dottedOperator, "ReservedWord"),
    keywords("ReservedWord", kWords, IgnoreCase),
};

}  // namespace

// "*" and "." are listed as symbols as well, for the places where no rule takes them.
extern const Language Fortran{
    .index = 3,
    .name = "Fortran",
    .className = "TSynFortranSyn",
    .attributeFile = "syn/fortran.ini",
    .filterName = "Fortran files",
    .filterExtensions = ".for",
    .attributes = kAttrs,
    .rules = kRules,
    .symbols = "!%&()*+,-./:;<=>?[]^{|}~$\\",
    .comments = "Comment",
    .strings = "String",
};

}  // namespace syntax::lexers
