#pragma once
// The editor's own operations: Edit > Undo, Redo, Cut, Copy, Paste, Clear, Select all and
// Block > Indent, Unindent (and their context-menu twins).
#include "app/services/Controller.h"

namespace editing {

class EditController : public app::Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    void bindCommands(app::Commands& commands) override;

    void undo();
    void redo();
    void cut();
    void copy();
    void paste();
    void clear();  // the selection, or the character after the caret
    void selectAll();
    void indent();  // a block, or a tab at the caret
    void unindent();
};

}  // namespace editing
