/*
 * Finds the word that opens a here-document and recognises the line that ends it:
 * readHereDocOpening() gives the word and how it was marked and quoted, and a caller that keeps
 * the word can test later lines with hereDocEnd().
 */
#include "syntax/Quoting.h"

namespace syntax {
namespace {

bool nameStart(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80;
}

}  // namespace

std::size_t scriptNameEnd(std::string_view line, std::size_t p)
{
    while (p < line.size() &&
           (nameStart(static_cast<unsigned char>(line[p])) || (line[p] >= '0' && line[p] <= '9')))
        ++p;
    return p;
}

HereDocOpening readHereDocOpening(std::string_view line, std::size_t from, const HereDocSyntax& syntax)
{
    const std::size_t n = line.size();
    std::size_t q = from;
    HereDocOpening h;
    h.indented = q < n && syntax.indentMarks.find(line[q]) != std::string_view::npos;
    if (h.indented) ++q;
    if (syntax.blanksBeforeWord)
        while (q < n && (line[q] == ' ' || line[q] == '\t')) ++q;
    const char quote = q < n && syntax.quotes.find(line[q]) != std::string_view::npos ? line[q] : 0;
    const std::size_t start = q + (quote ? 1 : 0);
    // The word must begin like a name, so "<<2" stays a shift and opens nothing.
    if (start >= n || !nameStart(static_cast<unsigned char>(line[start]))) return {};
    const std::size_t e = syntax.nameEnd(line, start);
    // A quoted word must be closed right after its name: 'EOT' passes, while 'EOT x' gives no
    // here-document.
    if (quote && (e >= n || line[e] != quote)) return {};
    h.word = line.substr(start, e - start);
    h.literal = quote == '\'';
    h.end = e + (quote ? 1 : 0);
    return h;
}

std::size_t hereDocEnd(std::string_view line, std::string_view word, std::string_view indent, NameEnd nameEnd)
{
    std::size_t s = 0;
    while (s < line.size() && indent.find(line[s]) != std::string_view::npos) ++s;
    // A line that is empty or holds only indent characters ends nothing.
    if (s >= line.size()) return std::string_view::npos;
    const std::size_t e = nameEnd ? nameEnd(line, s) : line.size();
    return line.substr(s, e - s) == word ? s : std::string_view::npos;
}

}  // namespace syntax
