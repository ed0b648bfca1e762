// Haskell: nested {- -} comments (pragmas included), "--" comments that are no operator
// ("-->" is one), strings with gaps over lines, character literals apart from the primes
// of names (x'), and numbers in all bases with underscores.
#include "syntax/Language.h"

namespace syntax::lexers {
namespace {

constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic}, {"Identifier"}, {"ReservedWord", kNavy, Bold}, {"Number", kBlue}, {"Space"},
    {"String", kMaroon},         {"Symbol"},
};

constexpr std::string_view kWords =
    "case class data default deriving do else family forall foreign if import in infix infixl infixr "
    "instance let mdo module newtype of pattern proc qualified rec then type where as hiding";

constexpr std::string_view kOperatorChars = "!#$%&*+./<=>?@\\^|~:-";

bool operatorChar(char c)
{
    return kOperatorChars.find(c) != std::string_view::npos;
}

// Two dashes or more start a comment unless more operator characters make them an operator.
std::size_t dashComment(std::string_view line, std::size_t pos)
{
    if (pos > 0 && operatorChar(line[pos - 1])) return 0;
    std::size_t p = pos;
    while (p < line.size() && line[p] == '-') ++p;
    if (p - pos < 2 || (p < line.size() && operatorChar(line[p]))) return 0;
    return line.size() - pos;
}

// 'a', '\n', '\'', '\x41'; a prime after a name belongs to the name.
std::size_t character(std::string_view line, std::size_t pos)
{
    std::size_t p = pos + 1;
    if (p >= line.size()) return 0;
    if (line[p] == '\\') {
        for (p += 2; p < line.size() && line[p] != '\'' && p - pos < 12; ++p) {
        }
    } else {
        ++p;
        while (p < line.size() && (static_cast<unsigned char>(line[p]) & 0xC0) == 0x80) ++p;  // UTF-8 tail
    }
    return p < line.size() && line[p] == '\'' ? p + 1 - pos : 0;
}

constexpr Rule kRules[] = {
    block("{-", "-}", "Comment", Nested),
    custom("-", dashComment, "Comment"),
    string("\"", "String", BackslashEscape | Continuation),
    custom("'", character, "String"),
    number(HexPrefix | OctalPrefix | BinaryPrefix | Fraction | Exponent | UnderscoreSep, "Number"),
    keywords("ReservedWord", kWords),
};

}  // namespace

extern const Language Haskell{
    .index = 48,
    .name = "Haskell",
    .className = "TSynHaskellSyn",
    .attributeFile = "syn/haskell.ini",
    .filterName = "Haskell files",
    .filterExtensions = ".hs .lhs",
    .attributes = kAttrs,
    .rules = kRules,
    .identChars = "A-Za-z0-9_'",
    .symbols = "!#$%&()*+,-./:;<=>?@[\\]^`{|}~'",
    .comments = "Comment",
    .strings = "String",
};

}  // namespace syntax::lexers
