/*
 * A filter on the application object turns key events into menu actions. add fills a map from key
 * to action; eventFilter brings each key into the same form with keyOf and looks it up, and
 * dispatch triggers the action if chainEnabled agrees. The map holds plain pointers, so a
 * registered action must stay alive as long as keys can arrive.
 */
#include "app/ShortcutDispatcher.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace app {

ShortcutDispatcher::ShortcutDispatcher(QWidget* window) : QObject(window), m_window(window)
{
    qApp->installEventFilter(this);
}

void ShortcutDispatcher::add(QAction* action)
{
    const QKeySequence seq = action->shortcut();
    if (seq.isEmpty()) return;
    // Shown in the menu, but only an open menu may act on it by itself.
    action->setShortcutContext(Qt::WidgetShortcut);
    // Only the first key of a sequence is used, and a later action with the same key replaces the
    // earlier one.
    m_actions.insert(seq[0], action);
}

QKeyCombination ShortcutDispatcher::keyOf(const QKeyEvent* e)
{
    int key = e->key();
    Qt::KeyboardModifiers mods =
        e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Qt reports Shift+Tab as Key_Backtab, which would not match a shortcut stored as Shift+Tab.
    if (key == Qt::Key_Backtab) {
        key = Qt::Key_Tab;
        mods |= Qt::ShiftModifier;
    }
    return QKeyCombination(mods, Qt::Key(key));
}

bool ShortcutDispatcher::chainEnabled(const QAction* action)
{
    if (!action->isEnabled()) return false;
    for (QObject* o : action->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(o)) {
            QAction* up = menu->menuAction();
            // A context menu's own action sits in no widget, so its state is ignored. The
            // recursion ends at the menu bar, which is not a QMenu.
            if (up && !up->associatedObjects().isEmpty() && !chainEnabled(up)) return false;
        }
    }
    return true;
}

bool ShortcutDispatcher::dispatch(QKeyCombination key)
{
    QAction* action = m_actions.value(key, nullptr);
    if (!action) return false;
    if (chainEnabled(action)) action->trigger();
    // True for a disabled item too, so its key is still swallowed.
    return true;
}

bool ShortcutDispatcher::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != m_window) return false;
    // An open menu or modal dialog handles its own keys.
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return false;
    auto* ke = static_cast<QKeyEvent*>(event);
    const QKeyCombination key = keyOf(ke);
    if (!m_actions.contains(key)) return false;
    if (type == QEvent::ShortcutOverride) {
        ke->accept();  // keep Qt's own shortcut map away; the key press comes to us next
        return true;
    }
    dispatch(key);
    return true;
}

}  // namespace app
