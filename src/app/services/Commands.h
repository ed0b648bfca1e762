#pragma once
// The command table seen from a controller: a controller binds its handlers to menu items
// by component id ("N105"); an item nobody binds is shown and stays disabled.
#include <QString>
#include <functional>

class QAction;

namespace app {

class Commands {
public:
    virtual ~Commands() = default;

    // Runs `handler` when the item (or its context-menu twin, or its shortcut) is chosen.
    virtual void bind(const QString& id, std::function<void()> handler) = 0;
    // For handlers shared by several items, which act by the chosen item's position within
    // its submenu (0-based, separators counted, as the menu shows them).
    virtual void bindByPosition(const QString& id, std::function<void(int position)> handler) = 0;

    // The menu-bar item of an id, or null. Its context-menu twin follows its check mark.
    virtual QAction* item(const QString& id) const = 0;
    virtual void setChecked(const QString& id, bool checked) = 0;

    // Items a submenu gets at run time, after its fixed rows (Recent files, Syntax,
    // Language). Radio items join the submenu's radio group.
    virtual QAction* addDynamicItem(const QString& submenuId, const QString& caption,
                                    std::function<void()> handler) = 0;
    virtual void clearDynamicItems(const QString& submenuId) = 0;
};

}  // namespace app
