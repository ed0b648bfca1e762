/*
 * Fills a list widget with check-box rows and offers three actions that change the marks in bulk.
 * The actions reach the user through both the popup and the keyboard, and all of them go through
 * setChecked row by row, which leaves uncheckable rows alone. The items hold the state, so the
 * counts are taken afresh by walking the list.
 */
#include "shell/CheckList.h"

#include <QAction>

namespace shell {
namespace {

QAction* popupAction(QListWidget* list, const char* caption, const char* keys, int tag)
{
    auto* action = new QAction(QString::fromLatin1(caption), list);
    action->setShortcut(QKeySequence(QString::fromLatin1(keys)));
    // The keys work while the focus is on another widget of the same window, not just on the list.
    action->setShortcutContext(Qt::WindowShortcut);
    action->setProperty("tag", tag);
    list->addAction(action);
    return action;
}

}  // namespace

CheckList::CheckList(QWidget* parent) : QListWidget(parent)
{
    // With this policy Qt builds the popup from the widget's own actions, in the order popupAction
    // adds them.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    m_checkAll = popupAction(this, "Check all", "Ctrl+A", 2001);
    m_uncheckAll = popupAction(this, "Uncheck all", "Ctrl+U", 2002);
    m_invert = popupAction(this, "Invert", "Ctrl+I", 2003);
    connect(m_checkAll, &QAction::triggered, this, &CheckList::checkAll);
    connect(m_uncheckAll, &QAction::triggered, this, &CheckList::uncheckAll);
    connect(m_invert, &QAction::triggered, this, &CheckList::invert);
}

void CheckList::addRow(const QString& text, bool checked, const QString& hint, bool checkable)
{
    auto* row = new QListWidgetItem(text, this);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (checkable) flags |= Qt::ItemIsUserCheckable;
    row->setFlags(flags);
    // An uncheckable row starts unchecked whatever the caller passed, and setChecked keeps it so.
    row->setCheckState(checked && checkable ? Qt::Checked : Qt::Unchecked);
    if (!hint.isEmpty()) row->setToolTip(hint);
}

bool CheckList::isChecked(int row) const
{
    return item(row) && item(row)->checkState() == Qt::Checked;
}

void CheckList::setChecked(int row, bool checked)
{
    QListWidgetItem* it = item(row);
    if (it && (it->flags() & Qt::ItemIsUserCheckable))
        it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

int CheckList::checkedCount() const
{
    int n = 0;
    for (int i = 0; i < count(); ++i) n += isChecked(i);
    return n;
}

int CheckList::uncheckedCount() const
{
    int n = 0;
    // For one checked, one unchecked and one uncheckable row the result is 1.
    for (int i = 0; i < count(); ++i) n += !isChecked(i) && (item(i)->flags() & Qt::ItemIsUserCheckable);
    return n;
}

void CheckList::checkAll()
{
    for (int i = 0; i < count(); ++i) setChecked(i, true);
}

void CheckList::uncheckAll()
{
    for (int i = 0; i < count(); ++i) setChecked(i, false);
}

void CheckList::invert()
{
    for (int i = 0; i < count(); ++i) setChecked(i, !isChecked(i));
}

}  // namespace shell
