/*
 * Scans pieces of markup at a given position in one line. The functions that take Runs style what
 * they pass and return where to go on, while the others only measure and return 0 for no match.
 * Nothing is remembered between calls, so a caller must carry an unclosed section to the next line
 * itself.
 */
#include "syntax/Markup.h"

namespace syntax::markup {

Section until(std::string_view line, std::size_t runStart, std::size_t from, std::string_view end, int style,
              Runs& out)
{
    // The search may start after runStart, so that an opening delimiter is styled but not searched
    // for the end.
    const std::size_t e = line.find(end, from);
    if (e == std::string_view::npos) {
        out.add(runStart, line.size() - runStart, style);
        return {line.size(), false};
    }
    out.add(runStart, e + end.size() - runStart, style);
    return {e + end.size(), true};
}

std::size_t reference(std::string_view line, std::size_t pos, const ReferenceForm& form)
{
    const std::size_t n = line.size();
    std::size_t q = pos + 1;
    if (q < n && line[q] == '#') {
        ++q;
        if (form.hexMark && q < n && (line[q] == 'x' || line[q] == 'X')) ++q;
    }
    // With hexMark, "&#x26;" has its body at 3 and its ";" at 5, giving length 6. An empty body or
    // one over the limit gives 0.
    const std::size_t body = q;
    while (q < n && q - body < form.longest && form.nameChar(static_cast<unsigned char>(line[q])) &&
           (form.colon || line[q] != ':'))
        ++q;
    return q > body && q < n && line[q] == ';' ? q + 1 - pos : 0;
}

std::size_t ampersand(std::string_view line, std::size_t pos, const ReferenceForm& form, int referenceStyle,
                      int textStyle, Runs& out)
{
    const std::size_t len = reference(line, pos, form);
    out.add(pos, len ? len : 1, len ? referenceStyle : textStyle);
    return pos + (len ? len : 1);
}

std::size_t text(std::string_view line, std::size_t pos, int style, Runs& out)
{
    // Takes the first character unseen, so the caller advances even when it is a blank or "<".
    std::size_t e = pos + 1;
    while (e < line.size() && line[e] != '<' && line[e] != '&' && line[e] != ' ' && line[e] != '\t') ++e;
    out.add(pos, e - pos, style);
    return e;
}

std::size_t tagOpen(std::string_view line, std::size_t pos, CharTest nameStart)
{
    const std::size_t name = pos + (pos + 1 < line.size() && line[pos + 1] == '/' ? 2 : 1);
    return name < line.size() && nameStart(static_cast<unsigned char>(line[name])) ? name - pos : 0;
}

std::size_t tagClose(std::string_view line, std::size_t pos, bool question)
{
    const char c = line[pos];
    if (c == '>') return 1;
    const bool twoChar = c == '/' || (question && c == '?');
    return twoChar && pos + 1 < line.size() && line[pos + 1] == '>' ? 2 : 0;
}

}  // namespace syntax::markup
