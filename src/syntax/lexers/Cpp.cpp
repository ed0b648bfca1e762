// C and C++: preprocessor lines (continued by a backslash), raw strings, digit separators,
// and the assembler blocks of "__asm { ... }".
#include <cctype>

#include "syntax/Language.h"

namespace syntax::lexers {
namespace {

// Describes C and C++ to the shared lexer through tables, plus one matcher for assembler blocks.
// asmBlockOpen recognises only the opening of such a block; the customBlock rule that calls it
// supplies the closing "}" and the attribute. An asm word with no brace after it is still in
// kWords and so remains a reserved word.
constexpr Attribute kAttrs[] = {
    {"Assembler", kGray},
    {"Comment", kGreen, Italic},
    {"Identifier"},
    {"IllegalChar", kRed, Underline},
    {"ReservedWord", kNavy, Bold},
    {"Number", kBlue},
    {"Character", kMaroon},
    {"Float", kBlue},
    {"Hexadecimal", kDarkCyan},
    {"Octal", kDarkCyan},
    {"Space"},
    {"String", kMaroon},
    {"Symbol"},
    {"Preprocessor", kBrown},
};

constexpr std::string_view kWords =
    "alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t "
    "char32_t class compl concept const consteval constexpr constinit const_cast continue co_await "
    "co_return co_yield decltype default delete do double dynamic_cast else enum explicit export "
    "extern false float for friend goto if inline int long mutable namespace new noexcept not not_eq "
    "nullptr operator or or_eq private protected public register reinterpret_cast requires return "
    "short signed sizeof static static_assert static_cast struct switch template this thread_local "
    "throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t while "
    "xor xor_eq override final import module "
    "_Alignas _Alignof _Atomic _Bool _Complex _Generic _Imaginary _Noreturn _Static_assert "
    "_Thread_local restrict __asm _asm __inline __forceinline __declspec __attribute__ __int64";

// "asm", "_asm" or "__asm" followed by "{": the block up to "}" is assembler.
std::size_t asmBlockOpen(std::string_view line, std::size_t pos)
{
    // Takes two underscores at most, so ___asm fails the comparison below.
    std::size_t p = pos;
    while (p < line.size() && line[p] == '_' && p - pos < 2) ++p;
    // p never exceeds line.size(), so substr cannot throw; near the end of the line it gives a
    // shorter piece that does not match.
    if (line.substr(p, 3) != "asm") return 0;
    p += 3;
    // Turns down longer names such as asm_block or asmx.
    if (p < line.size() && (std::isalnum(static_cast<unsigned char>(line[p])) || line[p] == '_')) return 0;
    while (p < line.size() && (line[p] == ' ' || line[p] == '\t')) ++p;
    // The length includes the brace, so "__asm {" gives 7. A brace on the next line is not seen,
    // and the result is 0.
    return p < line.size() && line[p] == '{' ? p + 1 - pos : 0;
}

// Raw strings need their own rule: a backslash is plain text in them, and the delimiter decides
// the end, so R"x(a)"b)x" runs to the last quote. WordStart keeps the "asm {" inside "myasm {"
// from opening a block.
constexpr Rule kRules[] = {
    directive("#", "Preprocessor", AtFirstNonBlank | Continuation),
    lineComment("//", "Comment", Continuation),
    block("/*", "*/", "Comment"),
    string("\"", "String", RawDelimiter, "R LR uR UR u8R"),
    string("\"", "String", BackslashEscape | Continuation, "L u U u8"),
    string("'", "Character", BackslashEscape, "L u U u8"),
    customBlock("_a", asmBlockOpen, "}", "Assembler", WordStart),
    number(kCNumbers, "Number", "Float", "Hexadecimal", "Octal"),
    keywords("ReservedWord", kWords),
};

}  // namespace

// Names may contain "$", which common compilers accept. Character literals have their own
// attribute, so .strings lists two.
extern const Language Cpp{
    .index = 1,
    .name = "C/C++",
    .className = "TSynCppSyn",
    .attributeFile = "syn/cpp.ini",
    .filterName = "C/C++ files",
    .filterExtensions = ".c .cpp .cc .h .hpp .hh .cxx .hxx .cu",
    .attributes = kAttrs,
    .rules = kRules,
    .identStart = "A-Za-z_$",
    .identChars = "A-Za-z0-9_$",
    .other = "IllegalChar",
    .comments = "Comment",
    .strings = "String Character",
};

}  // namespace syntax::lexers
