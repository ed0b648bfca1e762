#pragma once
// Every key press in the main window is offered to the menus first. A key that is some
// item's shortcut never reaches the editor, and the item runs only when it and every
// submenu above it are enabled. Qt alone does neither: a disabled action's key falls
// through to the focus widget, and a disabled submenu does not stop its items' shortcuts.
#include <QHash>
#include <QKeyCombination>
#include <QObject>

class QAction;
class QKeyEvent;
class QWidget;

namespace app {

class ShortcutDispatcher : public QObject {
    Q_OBJECT
public:
    explicit ShortcutDispatcher(QWidget* window);
    // The action's own shortcut is shown in its menu; the dispatcher handles the key.
    void add(QAction* action);
    QAction* actionFor(QKeyCombination key) const { return m_actions.value(key, nullptr); }
    // Runs the action bound to the key if the whole chain is enabled; true when the key is
    // a shortcut at all (and so must not go any further).
    bool dispatch(QKeyCombination key);
    static QKeyCombination keyOf(const QKeyEvent* event);
    static bool chainEnabled(const QAction* action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    QHash<QKeyCombination, QAction*> m_actions;
};

}  // namespace app
