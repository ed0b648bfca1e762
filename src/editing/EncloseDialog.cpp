/*
 * Builds a small dialog with two text fields and an OK button that works only while at least one
 * field has text. The caller runs it and, once it is accepted, reads the texts through the
 * accessors, so the dialog has to live until then.
 */
#include "editing/EncloseDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace editing {
namespace {

// The language files find a control by its tag.
template <typename W>
W* tagged(W* widget, const char* name, int tag)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setProperty("tag", tag);
    return widget;
}

}  // namespace

// Every control has the dialog as its parent and is deleted with it; the members are plain
// pointers that own nothing.
EncloseDialog::EncloseDialog(QWidget* parent)
    : QDialog(parent),
      m_before(new QLineEdit(this)),
      m_after(new QLineEdit(this)),
      m_ok(tagged(new QPushButton(QStringLiteral("OK"), this), "OkBtn", 11))
{
    setObjectName(QStringLiteral("EnclSelDlg"));
    setProperty("translationSection", QStringLiteral("EnclSelDlg"));
    setWindowTitle(QStringLiteral("Enclose Selection"));
    m_before->setObjectName(QStringLiteral("Edit1"));
    m_after->setObjectName(QStringLiteral("Edit2"));
    auto* beforeLabel = tagged(new QLabel(QStringLiteral("Insert before selection"), this), "BeforeLbl", 101);
    auto* afterLabel = tagged(new QLabel(QStringLiteral("Insert after selection"), this), "AfterLbl", 102);
    beforeLabel->setBuddy(m_before);
    afterLabel->setBuddy(m_after);

    m_ok->setDefault(true);
    // Both fields start empty and textChanged has not fired yet, so the starting state is set by
    // hand.
    m_ok->setEnabled(false);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    // One text is enough: "(" before and nothing after is accepted.
    auto update = [this] { m_ok->setEnabled(!m_before->text().isEmpty() || !m_after->text().isEmpty()); };
    connect(m_before, &QLineEdit::textChanged, this, update);
    connect(m_after, &QLineEdit::textChanged, this, update);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(beforeLabel);
    layout->addWidget(m_before);
    layout->addWidget(afterLabel);
    layout->addWidget(m_after);
    layout->addWidget(m_ok, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog border
    m_before->setMinimumWidth(260);
}

}  // namespace editing
