#pragma once
// "Go to...": a line and a column, each field clamped to its range. OK goes, Esc cancels.
#include <QDialog>
#include <QPoint>

class QSpinBox;

namespace search {

class GoToDialog : public QDialog {
    Q_OBJECT
public:
    explicit GoToDialog(QWidget* parent = nullptr);
    ~GoToDialog() override;

    // x is the column, y the line.
    QPoint caretXY() const;
    void setCaretXY(QPoint caret);
    // The other way round: x is the line field's maximum, y the column field's.
    void setMaxXY(QPoint maximum);

    QSpinBox& lineField() const { return *m_line; }
    QSpinBox& columnField() const { return *m_column; }

private:
    QSpinBox *m_line, *m_column;
    int m_maxLine = 1, m_maxColumn = 1;
};

}  // namespace search
