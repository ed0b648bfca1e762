#pragma once
// A list of check boxes with the popup both of our check-list dialogs share: Check all
// (Ctrl+A), Uncheck all (Ctrl+U), Invert (Ctrl+I).
#include <QListWidget>

class QAction;

namespace shell {

class CheckList : public QListWidget {
    Q_OBJECT
public:
    explicit CheckList(QWidget* parent = nullptr);

    void addRow(const QString& text, bool checked = false, const QString& hint = {}, bool checkable = true);
    bool isChecked(int row) const;
    void setChecked(int row, bool checked);
    int checkedCount() const;
    int uncheckedCount() const;  // of the rows that can be checked

    QAction* checkAllAction() const { return m_checkAll; }
    QAction* uncheckAllAction() const { return m_uncheckAll; }
    QAction* invertAction() const { return m_invert; }

    void checkAll();
    void uncheckAll();
    void invert();

private:
    QAction* m_checkAll;
    QAction* m_uncheckAll;
    QAction* m_invert;
};

}  // namespace shell
