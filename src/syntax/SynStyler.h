#pragma once
// The one place that knows both the lexer engine and Scintilla: it styles an editor's text
// with a highlighter, on demand. Scintilla asks for styles up to a position when it is
// about to show text (SCN_STYLENEEDED); the styler lexes from the first unstyled line,
// keeping each line's end state with SCI_SETLINESTATE. After an edit it starts again at the
// edited line and stops as soon as a line ends in the state stored for it, when the lines
// after it are known to be unchanged since they were styled.
#include "syntax/Highlighter.h"

namespace platform {
class TSynEdit;
}

namespace syntax {

// Attaches the highlighter to the editor (the editor's text moves into a styled document
// if it has none) and keeps the binding in the highlighter, so that freeing the highlighter
// detaches it. False when the document cannot be styled (no memory for it).
bool attachHighlighter(TSynCustomHighlighter& highlighter, platform::TSynEdit& edit);

// The lexer style at a document position, styling up to it first; -1 without a highlighter
// attached. With IsCommentStyle / IsStringStyle this tells whether a bracket is code.
int lexerStyleAt(TSynCustomHighlighter* highlighter, long position);

// After changes made with Scintilla's change notifications off (SCI_SETMODEVENTMASK 0):
// the styler no longer trusts which lines it had styled. Scintilla's own end of styling
// already moved back to the first change.
void forgetStyledLines(TSynCustomHighlighter* highlighter);

// Lines lexed so far by the highlighter's styler: what an edit costs, for tests and benchmarks.
std::uint64_t linesLexed(TSynCustomHighlighter* highlighter);

// Scintilla's style number for a lexer style: styles 32-39 are Scintilla's own.
constexpr int scintillaStyle(int lexerStyle)
{
    return lexerStyle < 32 ? lexerStyle : lexerStyle + 8;
}

}  // namespace syntax
