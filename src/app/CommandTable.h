#pragma once
// The command table: builds the menu bar's menus and the context menu from the rows of
// MenuTable.cpp, and ties each id to the handler a controller binds. Keys go through the
// shortcut dispatcher, so the menus, not the editor, decide what a shortcut does.
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <span>

#include "app/services/Commands.h"

class QActionGroup;
class QMenu;
class QWidget;

namespace app {

class ShortcutDispatcher;
struct MenuRow;

class CommandTable : public QObject, public Commands {
    Q_OBJECT
public:
    // `window` is where the shortcuts work; the menus are its children.
    explicit CommandTable(QWidget& window);
    ~CommandTable() override;

    // The menus of the menu bar in menu order, and the editor's context menu.
    const QList<QMenu*>& menuBarMenus() const { return m_menuBar; }
    QMenu& contextMenu() const { return *m_contextMenu; }
    ShortcutDispatcher& shortcuts() const { return *m_dispatcher; }

    // Every fixed item (menu bar and context menu), submenus included.
    QList<QAction*> items() const { return m_items.values(); }
    // The ids of every fixed row, separators included, in table order.
    QStringList ids() const { return m_ids; }
    bool isBound(const QString& id) const { return m_bound.contains(item(id)); }
    // Enables or disables an item; an item nobody bound stays disabled.
    void setEnabled(const QString& id, bool enabled);

    // Commands
    void bind(const QString& id, std::function<void()> handler) override;
    void bindByPosition(const QString& id, std::function<void(int position)> handler) override;
    QAction* item(const QString& id) const override { return m_items.value(id, nullptr); }
    void setChecked(const QString& id, bool checked) override;
    QAction* addDynamicItem(const QString& submenuId, const QString& caption,
                            std::function<void()> handler) override;
    void clearDynamicItems(const QString& submenuId) override;

private:
    void build(std::span<const MenuRow> rows, QMenu* root);
    QActionGroup& radioGroup(int group);
    QList<QAction*> withTwins(const QString& id) const;

    QWidget& m_window;
    ShortcutDispatcher* m_dispatcher;
    QMenu* m_contextMenu;
    QList<QMenu*> m_menuBar;
    QHash<QString, QAction*> m_items;
    QStringList m_ids;
    QHash<QString, QString> m_twinOf;    // menu-bar id -> its context-menu twin's id
    QHash<QString, int> m_dynamicGroup;  // dynamic submenu id -> the radio group of its items
    QHash<QString, QList<QAction*>> m_dynamicItems;
    QHash<int, QActionGroup*> m_radioGroups;
    QSet<const QAction*> m_bound;  // items a controller bound
};

}  // namespace app
