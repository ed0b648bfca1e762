#include "search/GoToDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

namespace search {

namespace {

// Takes any number as typed; the dialog clamps it to the field's own maximum, so typing 500
// in a field that ends at 100 gives 100 instead of refusing the last digit.
QSpinBox* numberField(QWidget* parent)
{
    auto* field = new QSpinBox(parent);
    field->setRange(1, INT_MAX);
    field->setMinimumWidth(120);
    return field;
}

void clampField(QSpinBox& field, int maximum)
{
    if (field.value() > maximum) field.setValue(maximum);
}

}  // namespace

GoToDialog::GoToDialog(QWidget* parent)
    : QDialog(parent), m_line(numberField(this)), m_column(numberField(this))
{
    setWindowTitle(QStringLiteral("Go to..."));
    setProperty("translationSection", QStringLiteral("GoToDlg"));
    auto* lineLabel = new QLabel(QStringLiteral("Line"), this);
    lineLabel->setProperty("tag", 101);
    auto* columnLabel = new QLabel(QStringLiteral("Column"), this);
    columnLabel->setProperty("tag", 102);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setProperty("tag", 11);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_line, &QSpinBox::editingFinished, this, [this] { clampField(*m_line, m_maxLine); });
    connect(m_column, &QSpinBox::editingFinished, this, [this] { clampField(*m_column, m_maxColumn); });

    auto* grid = new QGridLayout;
    grid->addWidget(lineLabel, 0, 0);
    grid->addWidget(m_line, 0, 1);
    grid->addWidget(columnLabel, 1, 0);
    grid->addWidget(m_column, 1, 1);
    auto* root = new QVBoxLayout(this);
    root->addLayout(grid);
    root->addWidget(ok, 0, Qt::AlignHCenter);
    root->setSizeConstraint(QLayout::SetFixedSize);
}

// A field that loses the focus while the dialog is torn down still says it finished
// editing; by then the dialog's own members are gone.
GoToDialog::~GoToDialog()
{
    m_line->disconnect(this);
    m_column->disconnect(this);
}

QPoint GoToDialog::caretXY() const
{
    return {std::min(m_column->value(), m_maxColumn), std::min(m_line->value(), m_maxLine)};
}

void GoToDialog::setCaretXY(QPoint caret)
{
    m_column->setValue(std::clamp(caret.x(), 1, m_maxColumn));
    m_line->setValue(std::clamp(caret.y(), 1, m_maxLine));
}

void GoToDialog::setMaxXY(QPoint maximum)
{
    m_maxLine = std::max(maximum.x(), 1);
    m_maxColumn = std::max(maximum.y(), 1);
    clampField(*m_line, m_maxLine);
    clampField(*m_column, m_maxColumn);
}

}  // namespace search
