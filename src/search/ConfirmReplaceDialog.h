#pragma once
// "Confirm replace": the question before one replacement, placed next to the match. One
// lives for a whole replace run and is shown again for every question.
#include <QDialog>

class QLabel;
class QPushButton;

namespace search {

class ConfirmReplaceDialog : public QDialog {
    Q_OBJECT
public:
    // exec()'s results; Esc and the close button give Cancel.
    enum Answer { Cancel = QDialog::Rejected, Yes = 1, No = 2, YesToAll = 3 };

    explicit ConfirmReplaceDialog(QWidget* parent = nullptr);

    // The caption, the question and the four buttons' texts, set before every showing.
    void setTexts(const QString& caption, const QString& question, const QString& yes, const QString& no,
                  const QString& cancel, const QString& yesToAll);
    // Places the dialog within `area` (screen coordinates) beside the match whose first
    // character is at x on the line from lineTop to lineBottom.
    void prepareShow(const QRect& area, int x, int lineTop, int lineBottom);

    QString question() const;
    QPushButton& button(Answer answer) const;

private:
    QLabel* m_question;
    QPushButton *m_yes, *m_no, *m_cancel, *m_all;
};

}  // namespace search
