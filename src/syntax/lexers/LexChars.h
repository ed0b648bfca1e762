#pragma once
// Character tests and small helpers that several hand-written lexers share.
#include <cctype>
#include <cstdint>
#include <initializer_list>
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

// xBase: one of `words` (lower case) between dots, in any case, as .T. or .AND.; its length
// with both dots, or 0.
inline std::size_t dottedWord(std::string_view line, std::size_t pos,
                              std::initializer_list<std::string_view> words)
{
    std::size_t p = pos + 1;
    while (p < line.size() && std::isalpha(static_cast<unsigned char>(line[p]))) ++p;
    if (p == pos + 1 || p >= line.size() || line[p] != '.') return 0;
    const std::string_view word = line.substr(pos + 1, p - pos - 1);
    for (std::string_view w : words) {
        if (w.size() != word.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < w.size(); ++i) same = same && char(word[i] | 0x20) == w[i];
        if (same) return p + 1 - pos;
    }
    return 0;
}

// Pascal-family character code outside quotes, #13 or #$0A: one code (the digits read as hex
// either way); its length, or 0.
inline std::size_t characterCode(std::string_view line, std::size_t pos)
{
    std::size_t p = pos + 1;
    if (p < line.size() && line[p] == '$') ++p;
    const std::size_t digits = p;
    while (p < line.size() && std::isxdigit(static_cast<unsigned char>(line[p]))) ++p;
    return p > digits ? p - pos : 0;
}

}  // namespace syntax::lexers::chars
