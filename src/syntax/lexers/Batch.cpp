// MS-DOS and Windows batch files: "rem" and "::" comment lines, labels, commands, and the
// variables of every form (%PATH%, %1, %~dp0, %%i, %date:~0,2%, !delayed!).
#include <cctype>

#include "syntax/Language.h"

namespace syntax::lexers {
namespace {

constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic}, {"Identifier"}, {"Key", kNavy, Bold},
    {"Number", kBlue},           {"Space"},      {"Variable", kPurple},
};

constexpr std::string_view kKeys =
    "assoc attrib break call cd chcp chdir choice cls cmd color copy date defined del dir do echo else "
    "endlocal equ erase errorlevel exist exit for ftype geq goto gtr if in leq lss md mkdir mklink "
    "move neq not nul off on path pause popd prompt pushd rd ren rename rmdir set setlocal shift start "
    "time title type ver verify vol enableextensions disableextensions enabledelayedexpansion "
    "disabledelayedexpansion xcopy robocopy find findstr more sort timeout where";

bool alnum(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// %1 %* %~dp0 %%i %%~nxf %NAME% %date:~0,2%
std::size_t percentVariable(std::string_view line, std::size_t pos)
{
    const std::size_t n = line.size();
    std::size_t p = pos + 1;
    if (p >= n) return 0;
    if (line[p] == '%') {  // a for-loop variable
        std::size_t q = p + 1;
        if (q < n && line[q] == '~') {
            ++q;
            while (q + 1 < n && std::isalpha(static_cast<unsigned char>(line[q])) &&
                   std::isalpha(static_cast<unsigned char>(line[q + 1])))
                ++q;
        }
        return q < n && alnum(line[q]) ? q + 1 - pos : 0;
    }
    if (line[p] == '*' || (line[p] >= '0' && line[p] <= '9')) return 2;
    if (line[p] == '~') {
        std::size_t q = p + 1;
        while (q < n && std::isalpha(static_cast<unsigned char>(line[q]))) ++q;
        if (q < n && line[q] >= '0' && line[q] <= '9') return q + 1 - pos;
    }
    const std::size_t close = line.find('%', p);
    return close == std::string_view::npos ? 0 : close + 1 - pos;
}

// !NAME! while delayed expansion is on.
std::size_t bangVariable(std::string_view line, std::size_t pos)
{
    std::size_t p = pos + 1;
    while (p < line.size() && line[p] != '!' && line[p] != ' ' && line[p] != '\t') ++p;
    return p < line.size() && line[p] == '!' && p > pos + 1 ? p + 1 - pos : 0;
}

// ":label" at the start of a line (but not the "::" of a comment).
std::size_t label(std::string_view line, std::size_t pos)
{
    std::size_t p = pos + 1;
    while (p < line.size() && line[p] != ' ' && line[p] != '\t') ++p;
    return p - pos;
}

constexpr Rule kRules[] = {
    lineComment("rem", "Comment", AtFirstNonBlank | IgnoreCase | WordEnd),
    lineComment("@rem", "Comment", AtFirstNonBlank | IgnoreCase | WordEnd),
    lineComment("::", "Comment", AtFirstNonBlank),
    custom(":", label, "Key", AtFirstNonBlank),
    custom("%", percentVariable, "Variable"),
    custom("!", bangVariable, "Variable"),
    number(0, "Number"),
    keywords("Key", kKeys, IgnoreCase),
};

}  // namespace

extern const Language Batch{
    .index = 18,
    .name = "MS-DOS Batch",
    .className = "TSynBatSyn",
    .attributeFile = "syn/bat.ini",
    .filterName = "MS-DOS Batch files",
    .filterExtensions = ".bat .cmd",
    .attributes = kAttrs,
    .rules = kRules,
    .identChars = "A-Za-z0-9_-",
    .comments = "Comment",
};

}  // namespace syntax::lexers
