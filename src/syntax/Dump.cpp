/*
 * Turns lexed text into readable dumps: dumpText() runs the lexer, dumpLine() writes out the runs
 * of one line, and styleName() labels their styles.
 */
#include "syntax/Dump.h"

#include <cstdio>

namespace syntax {

std::string styleName(const Lexer& lexer, int style)
{
    if (style < 0 || style >= lexer.styleCount()) return "?" + std::to_string(style);
    const StyleInfo& info = lexer.style(style);
    std::string name = info.attribute->name;
    // Languages are told apart by address; a foreign style is prefixed with its language's id, or
    // the name where the id is null.
    if (info.language != &lexer.language())
        name = std::string(info.language->id ? info.language->id : info.language->name) + "." + name;
    return name;
}

std::string dumpLine(const Lexer& lexer, std::string_view line, const std::vector<Run>& runs)
{
    std::string out;
    int last = -1;
    for (const Run& r : runs) {
        // Neighbouring runs of one style share a label, so a split between them does not show.
        if (r.style != last) out += "{" + styleName(lexer, r.style) + "}";
        last = r.style;
        for (char c : line.substr(r.start, r.length)) {
            // Where char is signed, bytes from 0x80 up would be negative and be escaped below as
            // control bytes.
            const auto b = static_cast<unsigned char>(c);
            if (b < 0x20 && b != '\t') {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02X", b);
                out += hex;
            } else {
                out += c;
            }
        }
    }
    return out;
}

std::string dumpText(const Lexer& lexer, std::string_view text)
{
    std::string out;
    for (const LexedLine& line : lexText(lexer, text)) out += dumpLine(lexer, line.text, line.runs) + "\n";
    return out;
}

}  // namespace syntax
