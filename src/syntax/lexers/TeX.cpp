// TeX and LaTeX: control words and symbols, "%" comments, math between $ ... $, $$ ... $$,
// \( ... \), \[ ... \] and in the display environments (over lines), and the brackets.
// Everything else is text; braces group, so they take the command colour.
#include "syntax/Language.h"

namespace syntax::lexers {
namespace {

constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic},  {"Text"},
    {"MathMode", kTeal},          {"Space"},
    {"TeX-Command", kNavy, Bold}, {"SquareBracket", kPurple},
    {"RoundBracket", kBrown},
};

bool letter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '@';
}

// \name (letters, and "@" as in package code), or "\" and any one character: \%, \\, \{.
std::size_t command(std::string_view line, std::size_t pos)
{
    std::size_t p = pos + 1;
    while (p < line.size() && letter(line[p])) ++p;
    if (p == pos + 1 && p < line.size()) ++p;
    if (p < line.size() && line[p] == '*' && p > pos + 2) ++p;  // \section*
    return p - pos;
}

constexpr Rule mathEnvironment(std::string_view begin, std::string_view end)
{
    return block(begin, end, "MathMode", 0, "TeX-Command");
}

constexpr Rule kRules[] = {
    lineComment("%", "Comment"),
    block("\\[", "\\]", "MathMode", 0, "TeX-Command"),
    block("\\(", "\\)", "MathMode", 0, "TeX-Command"),
    mathEnvironment("\\begin{equation}", "\\end{equation}"),
    mathEnvironment("\\begin{equation*}", "\\end{equation*}"),
    mathEnvironment("\\begin{align}", "\\end{align}"),
    mathEnvironment("\\begin{align*}", "\\end{align*}"),
    mathEnvironment("\\begin{gather}", "\\end{gather}"),
    mathEnvironment("\\begin{multline}", "\\end{multline}"),
    mathEnvironment("\\begin{displaymath}", "\\end{displaymath}"),
    custom("\\", command, "TeX-Command"),
    block("$$", "$$", "MathMode"),
    block("$", "$", "MathMode"),
    chars("[]", "SquareBracket"),
    chars("()", "RoundBracket"),
    chars("{}", "TeX-Command"),
};

}  // namespace

extern const Language TeX{
    .index = 47,
    .name = "TeX",
    .className = "TSynTeXSyn",
    .attributeFile = "syn/tex.ini",
    .filterName = "TeX files",
    .filterExtensions = ".tex",
    .attributes = kAttrs,
    .rules = kRules,
    .identifier = "Text",
    .symbol = "Text",
    .symbols = "",
    .other = "Text",
    .comments = "Comment",
};

}  // namespace syntax::lexers
