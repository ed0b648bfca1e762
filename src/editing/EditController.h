#pragma once
// The Edit and Insert menus and the editor's context menu: the clipboard commands, Convert,
// Block, and the texts the Insert menu computes.
#include "app/services/Controller.h"
#include "editing/ClipboardActions.h"
#include "editing/InsertCommands.h"
#include "editing/TextCommands.h"

namespace editing {

class EditController : public app::Controller {
    Q_OBJECT
public:
    explicit EditController(app::WindowServices& window, InsertSources sources = InsertSources::system(),
                            QObject* parent = nullptr);
    void bindCommands(app::Commands& commands) override;

    ClipboardActions& clipboard() { return m_clipboard; }
    TextCommands& text() { return m_text; }
    InsertCommands& insert() { return m_insert; }

private:
    ClipboardActions m_clipboard;
    TextCommands m_text;
    InsertCommands m_insert;
};

}  // namespace editing
