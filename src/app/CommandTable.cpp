/*
 * Turns menu rows into QMenu and QAction objects and connects their ids with handlers. The
 * constructor runs build for the menu bar, then for the context menu, which fills the lookups by
 * id, twin and dynamic submenu that later calls read. A fixed command starts disabled; bind or
 * bindByPosition connects it, enables it and records it in m_bound, which setEnabled checks.
 * Binding and checking a menu-bar id also reach its context-menu twin, while enabling takes one id
 * at a time.
 */
#include "app/CommandTable.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QWidget>
#include <vector>

#include "app/MenuTable.h"
#include "app/ShortcutDispatcher.h"

namespace app {

CommandTable::CommandTable(QWidget& window)
    : QObject(&window),
      m_window(window),
      m_dispatcher(new ShortcutDispatcher(&window)),
      m_contextMenu(new QMenu(&window))
{
    build(menuBarRows(), nullptr);
    build(popupRows(), m_contextMenu);
}

CommandTable::~CommandTable() = default;

void CommandTable::build(std::span<const MenuRow> rows, QMenu* root)
{
    std::vector<QMenu*> open;  // open[d] receives the rows of depth d + 1
    if (root) open.push_back(root);
    for (const MenuRow& row : rows) {
        // Cuts the stack back to the row's ancestors: a depth 1 row after a depth 2 row leaves
        // only open[0]. A row may lie at most one level below the last submenu, since a bigger
        // step would fill the gap with null menus.
        open.resize(size_t(row.depth));
        const QString id = QString::fromLatin1(row.id);
        QAction* action = nullptr;
        if (row.flags & Separator) {
            action = open.back()->addSeparator();
        } else if (row.flags & Submenu) {
            const QString caption = QString::fromUtf8(row.caption);
            QMenu* menu = row.depth == 0 ? new QMenu(caption, &m_window) : open.back()->addMenu(caption);
            if (row.depth == 0) m_menuBar << menu;
            menu->setObjectName(id);
            action = menu->menuAction();
            open.push_back(menu);
            if (row.flags & Dynamic) m_dynamicGroup.insert(id, row.group);
        } else {
            action = open.back()->addAction(QString::fromUtf8(row.caption));
            if (row.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
            if (row.flags & (Check | Radio)) action->setCheckable(true);
            if (row.flags & Checked) action->setChecked(true);
            if (row.flags & Radio) radioGroup(row.group).addAction(action);
            // Shown, and its key kept from the editor, but off until a controller binds it.
            action->setEnabled(false);
            if (row.twin) m_twinOf.insert(QString::fromLatin1(row.twin), id);
            m_dispatcher->add(action);
        }
        if (row.flags & Default) {
            QFont bold = action->font();
            bold.setBold(true);
            action->setFont(bold);
        }
        action->setObjectName(id);
        m_items.insert(id, action);
        m_ids << id;
    }
}

QActionGroup& CommandTable::radioGroup(int group)
{
    // A missing key yields null, so the first use creates the group. QActionGroup is exclusive by
    // default: checking one item unchecks the others.
    QActionGroup*& g = m_radioGroups[group];
    if (!g) g = new QActionGroup(this);
    return *g;
}

QList<QAction*> CommandTable::withTwins(const QString& id) const
{
    // Twins are found one way only: N11 gives N11 and N19, but N19 gives just itself.
    QList<QAction*> actions;
    if (QAction* a = item(id)) actions << a;
    if (QAction* twin = item(m_twinOf.value(id))) actions << twin;
    return actions;
}

void CommandTable::bind(const QString& id, std::function<void()> handler)
{
    const QList<QAction*> actions = withTwins(id);
    if (actions.isEmpty()) qWarning("No menu item has the id %s", qPrintable(id));
    for (QAction* action : actions) {
        connect(action, &QAction::triggered, this, [handler] { handler(); });
        action->setEnabled(true);
        m_bound.insert(action);
    }
}

void CommandTable::bindByPosition(const QString& id, std::function<void(int)> handler)
{
    for (QAction* action : withTwins(id)) {
        connect(action, &QAction::triggered, this, [handler, action] {
            // The menu that created the action is its parent. The index is taken at click time and
            // counts every entry, separators and dynamic items included.
            const auto* menu = qobject_cast<QMenu*>(action->parent());
            if (menu) handler(int(menu->actions().indexOf(action)));
        });
        action->setEnabled(true);
        m_bound.insert(action);
    }
}

void CommandTable::setEnabled(const QString& id, bool enabled)
{
    // A submenu needs no handler, so having a menu is enough to let it through.
    if (QAction* action = item(id))
        action->setEnabled(enabled && (m_bound.contains(action) || action->menu()));
}

void CommandTable::setChecked(const QString& id, bool checked)
{
    for (QAction* action : withTwins(id)) action->setChecked(checked);
}

QAction* CommandTable::addDynamicItem(const QString& submenuId, const QString& caption,
                                      std::function<void()> handler)
{
    QAction* submenu = item(submenuId);
    if (!submenu || !submenu->menu() || !m_dynamicGroup.contains(submenuId)) return nullptr;
    QAction* action = submenu->menu()->addAction(caption);
    // With NoGroup the new items are plain commands; otherwise they join the radio group that
    // fixed rows of the same number use.
    if (const int group = m_dynamicGroup.value(submenuId); group != NoGroup) {
        action->setCheckable(true);
        radioGroup(group).addAction(action);
    }
    connect(action, &QAction::triggered, this, [handler] { handler(); });
    m_dynamicItems[submenuId] << action;
    return action;
}

void CommandTable::clearDynamicItems(const QString& submenuId)
{
    // Deleting an action also removes it from its menu and group. The submenu's fixed rows are not
    // in this list and stay.
    for (QAction* action : m_dynamicItems.take(submenuId)) delete action;
}

}  // namespace app
