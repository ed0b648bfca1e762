#pragma once
// Markup as the HTML and XML lexers share it: text runs, entity references, the ends of
// comments, sections and quoted attribute values (any of which may run over lines), and
// the delimiters of tags.
#include <string_view>

#include "syntax/Lexer.h"

namespace syntax::markup {

using CharTest = bool (*)(unsigned char c);

struct Section {
    std::size_t pos;  // after its end, or the line's end
    bool closed;
};

// Styles from `runStart` up to and including the first `end` found from `from` on.
Section until(std::string_view line, std::size_t runStart, std::size_t from, std::string_view end, int style,
              Runs& out);

struct ReferenceForm {
    CharTest nameChar;
    std::size_t longest;   // of the name
    bool hexMark = false;  // "&#x26;": the x is no part of the name
    bool colon = true;     // the name may hold ":"
};

// "&amp;", "&#38;": the reference's length at pos (its "&"), 0 when there is none.
std::size_t reference(std::string_view line, std::size_t pos, const ReferenceForm& form);

// A reference at pos, or the "&" alone as text.
std::size_t ampersand(std::string_view line, std::size_t pos, const ReferenceForm& form, int referenceStyle,
                      int textStyle, Runs& out);

// Text from pos up to the next tag, reference or blank.
std::size_t text(std::string_view line, std::size_t pos, int style, Runs& out);

// "<name" or "</name": the length of "<" or "</" where a tag's name follows, else 0.
std::size_t tagOpen(std::string_view line, std::size_t pos, CharTest nameStart);

// ">" or "/>", and "?>" where `question`: the length of a tag's end at pos, else 0.
std::size_t tagClose(std::string_view line, std::size_t pos, bool question = false);

}  // namespace syntax::markup
