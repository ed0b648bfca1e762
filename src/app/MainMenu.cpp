#include "app/MainMenu.h"

#include "app/ShortcutDispatcher.h"
#include "app/uMainFrm.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <span>
#include <vector>

namespace app {
namespace {

using T = TMain;

const MenuRow kMenuBar[] = {
    {0, "N1", "File", nullptr, nullptr, Submenu},
    {1, "N105", "New", "F2", &T::N105Click},
    {1, "N3", "Open", "Ctrl+O", &T::N3Click},
    {1, "N104", "Revert", "F5", &T::N104Click},
    {1, "N4", "Save", "Ctrl+S", &T::N4Click},
    {1, "N5", "Save as...", "F6", &T::N5Click},
    {1, "N47", nullptr, nullptr, nullptr, Separator},
    {1, "N44", "Encoding", nullptr, nullptr, Submenu},
    {2, "N53", "Auto", nullptr, &T::MyOpenDifferCP, Default},
    {2, "N54", "Ansi", nullptr, &T::MyOpenDifferCP},
    {2, "N58", "ASCII", nullptr, &T::MyOpenDifferCP},
    {2, "N61", "UTF-16 little endian", nullptr, &T::MyOpenDifferCP},
    {2, "N62", "UTF-16 big endian", nullptr, &T::MyOpenDifferCP},
    {2, "N63", "UTF-8", nullptr, &T::MyOpenDifferCP},
    {2, "N64", "UTF-7", nullptr, &T::MyOpenDifferCP},
    {1, "N6", nullptr, nullptr, nullptr, Separator},
    {1, "N114", "Properties", nullptr, &T::N114Click},
    {1, "N128", nullptr, nullptr, nullptr, Separator},
    {1, "N2", "Exit", "Alt+F4", &T::N2Click},
    {0, "N77", "Insert", nullptr, nullptr, Submenu},
    {1, "N8", "Encoding identifier", "Ctrl+F8", &T::N8Click},
    {0, "N49", "Help", nullptr, nullptr, Submenu},
    {1, "N50", "About...", "F1", &T::N50Click},
};

}  // namespace
}  // namespace app

void TMain::buildMenus()
{
    using namespace app;
    m_dispatcher = new ShortcutDispatcher(this);
    std::vector<QMenu*> open;  // open[d] receives the rows of depth d + 1
    for (const MenuRow& row : kMenuBar) {
        open.resize(row.depth);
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
        } else {
            action = open.back()->addAction(QString::fromUtf8(row.caption));
            if (row.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
            auto handler = row.handler;
            connect(action, &QAction::triggered, this, [this, handler, action] { (this->*handler)(action); });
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
