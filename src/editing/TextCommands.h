#pragma once
// Edit > Convert and Edit > Block: case changes, indenting, and the commands that rewrite
// the selection text (duplicate, enclose, quote, dequote).
#include "editing/CaseConversion.h"
#include "editing/WordFinder.h"

namespace app {
class Commands;
class WindowServices;
}  // namespace app
namespace platform {
class TSynEdit;
}

namespace editing {

class TextCommands {
public:
    explicit TextCommands(app::WindowServices& window) : m_window(window) {}
    void bind(app::Commands& commands);

    // By the item's position in the Convert submenu: upper, lower, invert, title, sentence.
    void changeCase(int position);
    // With a selection every line it touches gains or loses one indent unit; without one,
    // the Tab and Shift+Tab keys' own actions.
    void indent();
    void unindent();
    void duplicateSelection();
    void encloseSelection();
    void quoteSelection();
    void dequoteSelection();

private:
    platform::TSynEdit& editor() const;
    void convertSelection(CaseChange change);
    void convertAtCaret(CaseChange change);
    void titleCase();
    void sentenceCase();
    void shiftBlock(bool indent);
    WordCharacters wordCharacters() const;

    app::WindowServices& m_window;
};

}  // namespace editing
