#pragma once
// The clipboard part of the Edit menu and the context menu: undo and redo, cut, copy and
// paste with a record of the selection mode, the program's own clipboard commands, the
// Delete key, Clear all and Select all.
#include <QString>

namespace app {
class Commands;
class WindowServices;
}  // namespace app
namespace platform {
class TSynEdit;
}

namespace editing {

// The clipboard format that tells Paste in which selection mode the text was copied.
inline constexpr char kSelectionModeFormat[] = "application/x-norvane-selection-mode";

class ClipboardActions {
public:
    explicit ClipboardActions(app::WindowServices& window) : m_window(window) {}
    void bind(app::Commands& commands);

    void undo();
    void redo();
    void cut();
    void copy();
    void copyAll();
    void copyAdd();
    void copyFilePath();
    void paste();
    void swap();
    void clear();
    void clearAll();
    void clearClipboard();
    void selectAll();

private:
    platform::TSynEdit& editor() const;
    // The selection text with column rows padded to the block's width.
    QString paddedSelectionText() const;
    void putOnClipboard(const QString& text, bool withModeRecord) const;

    app::WindowServices& m_window;
};

}  // namespace editing
