#pragma once
// Character tests and small helpers that several hand-written lexers share.
#include <cctype>
#include <cstdint>
#include <string_view>

#include "syntax/Lexer.h"

namespace syntax::lexers::chars {

inline bool digit(char c)
{
    return c >= '0' && c <= '9';
}
inline bool blank(char c)
{
    return c == ' ' || c == '\t';
}

// The blanks from pos (where one stands) as one run; returns where they end.
inline std::size_t blankRun(std::string_view line, std::size_t pos, int style, Runs& out)
{
    std::size_t e = pos + 1;
    while (e < line.size() && blank(line[e])) ++e;
    out.add(pos, e - pos, style);
    return e;
}

// A name's first character in the scripting languages: ASCII letters, "_", and any byte of
// a UTF-8 sequence.
inline bool nameStart(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80;
}

// Basic's " _" ending a line: the statement goes on in the next one.
inline std::size_t underscoreContinuation(std::string_view line, std::size_t pos)
{
    std::size_t p = pos + 1;
    while (p < line.size() && blank(line[p])) ++p;
    return p == line.size() && (pos == 0 || blank(line[pos - 1])) ? 1 : 0;
}

// xBase: [text] is a string where an operand may start: not after a name, a bracket or a literal.
inline std::size_t bracketString(std::string_view line, std::size_t pos)
{
    std::size_t b = pos;
    while (b > 0 && (line[b - 1] == ' ' || line[b - 1] == '\t')) --b;
    if (b > 0) {
        const auto c = static_cast<unsigned char>(line[b - 1]);
        if (std::isalnum(c) || c == '_' || c == ')' || c == ']' || c == '"' || c == '\'') return 0;
    }
    const std::size_t close = line.find(']', pos + 1);  // unclosed: the rest of the line
    return (close == std::string_view::npos ? line.size() : close + 1) - pos;
}

}  // namespace syntax::lexers::chars
