#pragma once
// The reference dumps of lexed text: each run written as its style's attribute name in
// braces and then its text, "{ReservedWord}while{Space} {Symbol}(", one output line per
// line of text. Names rather than numbers, so that renumbering attributes never changes a
// dump. Styles of an embedded language carry its name: "{js.String}".
#include <string>
#include <string_view>

#include "syntax/Lexer.h"

namespace syntax {

std::string styleName(const Lexer& lexer, int style);
std::string dumpLine(const Lexer& lexer, std::string_view line, const std::vector<Run>& runs);
// Every line of the text, each dump line ended by "\n".
std::string dumpText(const Lexer& lexer, std::string_view text);

}  // namespace syntax
