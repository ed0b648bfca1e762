#pragma once
// Block > Enclose selection: asks for the texts to put before and after the selection.
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace editing {

class EncloseDialog : public QDialog {
public:
    explicit EncloseDialog(QWidget* parent);

    QLineEdit& beforeEdit() const { return *m_before; }
    QLineEdit& afterEdit() const { return *m_after; }
    QPushButton& okButton() const { return *m_ok; }

private:
    QLineEdit* m_before;
    QLineEdit* m_after;
    QPushButton* m_ok;
};

}  // namespace editing
