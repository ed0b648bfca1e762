// Builds the menu bar and the context menu from the command map.
#include "app/MainMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <vector>

#include "app/ShortcutDispatcher.h"
#include "app/uMainFrm.h"

// Walks the rows once and keeps the chain of open submenus in a stack. Rows of depth 0 go to the
// window's menu bar; with a root, rows start at depth 1 and land in that root. Names must differ
// across both tables, because m_items holds one action per name.
void TMain::buildMenu(std::span<const app::MenuRow> rows, QMenu* root)
{
    using namespace app;
    std::vector<QMenu*> open;  // open[d] receives the rows of depth d + 1
    if (root) open.push_back(root);
    for (const MenuRow& row : rows) {
        open.resize(size_t(row.depth));
        const QString name = QString::fromLatin1(row.name);
        QAction* action = nullptr;
        if (row.flags & Separator) {
            action = open.back()->addSeparator();
        } else if (row.flags & Submenu) {
            const QString caption = QString::fromUtf8(row.caption);
            QMenu* menu = row.depth == 0 ? menuBar()->addMenu(caption) : open.back()->addMenu(caption);
            menu->setObjectName(name);
            action = menu->menuAction();
            open.push_back(menu);
            // Reserves the group with a null pointer that the first Radio row replaces. As insert
            // overwrites, this row must come before the radio rows of its group, or they would be
            // split over two groups.
            if (row.flags & Dynamic) m_radioGroups.insert(row.group, nullptr);
        } else {
            action = open.back()->addAction(QString::fromUtf8(row.caption));
            if (row.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
            if (row.flags & (Check | Radio)) action->setCheckable(true);
            if (row.flags & Checked) action->setChecked(true);
            if (row.flags & Radio) {
                QActionGroup*& group = m_radioGroups[row.group];
                if (!group) group = new QActionGroup(this);
                group->addAction(action);
            }
            // The handler is a pointer to a member function, called on this window with the action
            // that fired, so one handler can serve several rows.
            if (auto handler = row.handler) {
                connect(action, &QAction::triggered, this,
                        [this, handler, action] { (this->*handler)(action); });
            } else {
                // Shown, and its key is kept from the editor, but it does nothing yet.
                action->setEnabled(false);
                m_unbuilt.insert(action);
            }
            m_dispatcher->add(action);
        }
        if (row.flags & Default) {
            QFont bold = action->font();
            bold.setBold(true);
            action->setFont(bold);
        }
        action->setObjectName(name);
        m_items.insert(name, action);
    }
}

void TMain::buildMenus()
{
    // Needed first: buildMenu hands each command to the dispatcher as it creates it.
    m_dispatcher = new app::ShortcutDispatcher(this);
    buildMenu(app::menuBarRows(), nullptr);
    buildMenu(app::popupRows(), Popup1);
}
