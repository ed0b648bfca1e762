#pragma once
// "File associations": one check box per extension; Apply takes the checked file types over
// and gives the unchecked ones back. Cancel is the default button, so Enter writes nothing.
#include <QDialog>

#include "shell/AssociationRules.h"

class QPushButton;

namespace shell {

class CheckList;

class AssociationsDialog : public QDialog {
    Q_OBJECT
public:
    AssociationsDialog(std::vector<AssociationRow> rows, QWidget* parent = nullptr);

    CheckList& list() const { return *m_list; }
    QPushButton& applyButton() const { return *m_apply; }
    QPushButton& cancelButton() const { return *m_cancel; }
    // The rows with the check marks as the user left them.
    std::vector<AssociationRow> rows() const;

private:
    void rowChanged(int row);

    std::vector<AssociationRow> m_rows;  // in list order
    CheckList* m_list;
    QPushButton* m_apply;
    QPushButton* m_cancel;
    bool m_syncing = false;
};

}  // namespace shell
