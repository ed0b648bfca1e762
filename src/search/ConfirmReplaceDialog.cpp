/*
 * Builds one fixed-size question box whose four buttons each end exec() with their own result, and
 * which can be asked again with new words. setTexts() comes first, then prepareShow(), because the
 * position is worked out from the dialog's size and the button texts can change that size.
 */
#include "search/ConfirmReplaceDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "search/ConfirmPlacement.h"

namespace search {

ConfirmReplaceDialog::ConfirmReplaceDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Confirm replace"));
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);
    m_question = new QLabel(this);
    m_question->setWordWrap(true);
    m_question->setFixedSize(265, 44);  // a long search text is cut, the dialog keeps its size
    m_question->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A search text such as "<b>" is shown as typed instead of being read as markup.
    m_question->setTextFormat(Qt::PlainText);

    auto button = [this](const char* caption, int result) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        // A button reached with Tab must not take over Enter: Enter still goes to the default
        // button, Yes, while Space presses the focused one.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, result] { done(result); });
        return b;
    };
    // Qt's default Tab order follows the order of creation, so these four lines also set the
    // keyboard order.
    m_yes = button("Yes", Yes);
    m_no = button("No", No);
    m_cancel = button("Cancel", Cancel);
    m_all = button("Yes to all", YesToAll);
    m_yes->setDefault(true);

    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addWidget(m_question, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_yes, m_no, m_cancel, m_all}) buttons->addWidget(b);
    auto* root = new QVBoxLayout(this);
    root->addLayout(top);
    root->addLayout(buttons);
    root->setSizeConstraint(QLayout::SetFixedSize);
}

void ConfirmReplaceDialog::setTexts(const QString& caption, const QString& question, const QString& yes,
                                    const QString& no, const QString& cancel, const QString& yesToAll)
{
    setWindowTitle(caption);
    m_question->setText(question);
    m_yes->setText(yes);
    m_no->setText(no);
    m_cancel->setText(cancel);
    m_all->setText(yesToAll);
}

void ConfirmReplaceDialog::prepareShow(const QRect& area, int x, int lineTop, int lineBottom)
{
    // Every question starts on "Yes", so the keys do the same each time: Enter answers Yes,
    // Tab walks No, Cancel and Yes to all.
    m_yes->setFocus();
    // Texts set since the last showing may have changed the button widths, so the size is brought
    // up to date before size() is read for the placement.
    adjustSize();
    move(confirmDialogPosition(area, size(), x, lineTop, lineBottom));
}

QString ConfirmReplaceDialog::question() const
{
    return m_question->text();
}

QPushButton& ConfirmReplaceDialog::button(Answer answer) const
{
    switch (answer) {
        case Yes:
            return *m_yes;
        case No:
            return *m_no;
        case YesToAll:
            return *m_all;
        // Leaves the switch, so that Cancel and a value outside the enum both give the Cancel
        // button.
        case Cancel:
            break;
    }
    return *m_cancel;
}

}  // namespace search
