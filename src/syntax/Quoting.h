#pragma once
// Quoted text and here-documents as the scripting lexers (Perl, Ruby, PHP, the UNIX shell)
// share them: a quote's text up to its closing delimiter, brackets nesting inside, with what
// stands out in it (a variable) styled apart; a here-document's opening word, and the line
// that ends it. The lexers keep what is open (the closing delimiter, the end word) in their
// line state (LineState.h).
#include <algorithm>
#include <string_view>

#include "syntax/Lexer.h"

namespace syntax {

// Something inside quoted text that stands out (a variable) or that the quote's end cannot
// be inside (Ruby's "#{...}"): its length, 0 for nothing, and its style (-1: the text's).
struct Inset {
    std::size_t length = 0;
    int style = -1;
};

inline constexpr int kNoClose = -1;

struct QuoteForm {
    int close = kNoClose;      // the closing delimiter, or none: the text runs to the line's end
    char open = 0;             // the opening bracket of `close` when brackets nest inside
    int style = 0;             // of the text and its delimiters
    bool insetsFirst = false;  // what stands out is looked for before the delimiters
    bool flags = false;        // lower-case letters after the close belong to it (/x/im)
};

struct QuoteEnd {
    std::size_t pos;  // after the closing delimiter (and its flags), or the line's end
    bool closed;
    unsigned depth;  // brackets open inside, when not closed
};

// Bracket pairs, each opening one before its closing one.
inline constexpr std::string_view kBracketPairs = "()[]{}<>";

// The bracket that closes an opening one; any other delimiter closes itself.
constexpr char closingBracket(char open)
{
    const std::size_t i = kBracketPairs.find(open);
    return i != std::string_view::npos && i % 2 == 0 ? kBracketPairs[i + 1] : open;
}
// The opening bracket of a closing one; 0 for any other delimiter.
constexpr char openingBracket(char close)
{
    const std::size_t i = kBracketPairs.find(close);
    return i != std::string_view::npos && i % 2 == 1 ? kBracketPairs[i - 1] : 0;
}

// Styles a quote's text from `runStart` (where its opening, already read, begins) on,
// reading from `from` with `depth` brackets open. A backslash escapes the next byte.
// `insets(line, pos)` gives what stands out at a position.
template <class Insets>
QuoteEnd scanQuote(std::string_view line, std::size_t runStart, std::size_t from, unsigned depth,
                   const QuoteForm& form, Runs& out, Insets&& insets)
{
    const std::size_t n = line.size();
    std::size_t p = from, run = runStart;
    auto inset = [&]() {
        const Inset in = insets(line, p);
        if (in.length == 0) return false;
        const std::size_t len = std::min(in.length, n - p);
        if (in.style >= 0) {
            out.add(run, p - run, form.style);
            out.add(p, len, in.style);
            run = p + len;
        }
        p += len;
        return true;
    };
    while (p < n) {
        const char c = line[p];
        if (c == '\\') {
            p += 2;
            continue;
        }
        if (form.insetsFirst && inset()) continue;
        if (form.open && c == form.open) {
            depth = std::min(depth + 1, 15u);
        } else if (form.close != kNoClose && c == char(form.close)) {
            if (depth == 0) {
                ++p;
                if (form.flags)
                    while (p < n && line[p] >= 'a' && line[p] <= 'z') ++p;
                out.add(run, p - run, form.style);
                return {p, true, 0};
            }
            --depth;
        } else if (!form.insetsFirst && inset()) {
            continue;
        }
        ++p;
    }
    out.add(run, n - run, form.style);
    return {n, false, depth};
}

inline Inset noInsets(std::string_view, std::size_t)
{
    return {};
}

// --- here-documents ---

// A line inside a here-document that does not end it: text, with what stands out picked
// out unless the document is literal.
template <class Insets>
void hereDocBody(std::string_view line, bool literal, int style, Runs& out, Insets&& insets)
{
    if (literal)
        out.add(0, line.size(), style);
    else
        scanQuote(line, 0, 0, 0, QuoteForm{.style = style}, out, insets);
}

using NameEnd = std::size_t (*)(std::string_view line, std::size_t pos);

// The end of a name of the scripting languages from pos: ASCII letters, digits, "_" and the
// bytes of UTF-8 sequences.
std::size_t scriptNameEnd(std::string_view line, std::size_t pos);

struct HereDocSyntax {
    std::string_view indentMarks{};  // marks after the operator that let the end word be indented
    std::string_view quotes{};       // quotes the word may stand in; in "'" the document is literal
    bool blanksBeforeWord = false;
    NameEnd nameEnd = nullptr;  // the end of the word's name from its first character
};

struct HereDocOpening {
    std::size_t end = 0;  // after the word (and its quote); 0: no here-document
    std::string_view word{};
    bool indented = false;
    bool literal = false;
};

// The word after a here-document operator that ends at `from` ("<<" of "<<EOT").
HereDocOpening readHereDocOpening(std::string_view line, std::size_t from, const HereDocSyntax& syntax);

// Where the end word starts on a line that ends the here-document, npos on any other line.
// `indent` lists the characters that may stand before it. Without `nameEnd` the word must
// fill the rest of the line, with it the name there must be the word (PHP: "EOT;").
std::size_t hereDocEnd(std::string_view line, std::string_view word, std::string_view indent,
                       NameEnd nameEnd = nullptr);

}  // namespace syntax
