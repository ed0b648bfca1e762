/*
 * Shows association rows as a sorted list of check boxes and hands back a copy of them with the
 * user's marks. Nothing here touches the association store: the caller supplies the rows, runs the
 * dialog and, once it is accepted, applies what rows() returns. List row i and m_rows[i] stand for
 * the same extension for the dialog's whole life, and rowChanged and rows() both rely on that.
 */
#include "shell/AssociationsDialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "settings/MessageTable.h"
#include "shell/CheckList.h"

namespace shell {
namespace {

QString hintFor(const AssociationRow& row)
{
    // An uncheckable row explains itself instead of naming the extensions it moves with.
    if (!row.checkable) return settings::msg(settings::MsgNotTextType).arg(row.extension, row.mimeType);
    QString hint = row.mimeType;
    if (!row.sharedWith.isEmpty())
        hint += QStringLiteral(": ") +
                settings::msg(settings::MsgMovesWith).arg(row.sharedWith.join(QStringLiteral(", ")));
    return hint;
}

}  // namespace

AssociationsDialog::AssociationsDialog(std::vector<AssociationRow> rows, QWidget* parent)
    : QDialog(parent),
      m_rows(std::move(rows)),
      m_list(new CheckList(this)),
      m_apply(new QPushButton(QStringLiteral("Apply"), this)),
      m_cancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setWindowTitle(QStringLiteral("File associations"));
    setProperty("translationSection", QStringLiteral("FAssocDlg"));
    setProperty("tag", 1);
    m_apply->setProperty("tag", 11);
    m_cancel->setProperty("tag", 12);
    m_apply->setAutoDefault(false);
    m_cancel->setDefault(true);
    connect(m_apply, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The list is sorted; the rows keep their data in the same order.
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const AssociationRow& a, const AssociationRow& b) {
        return a.extension.compare(b.extension, Qt::CaseInsensitive) < 0;
    });
    for (const AssociationRow& r : m_rows) m_list->addRow(r.extension, r.checked, hintFor(r), r.checkable);
    // Connected only after the list is filled, so the initial marks do not set off rowChanged.
    connect(m_list, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { rowChanged(m_list->row(item)); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_apply);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    resize(360, 480);
}

void AssociationsDialog::rowChanged(int row)
{
    // setChecked below makes the list emit itemChanged again; m_syncing stops those nested calls
    // from starting a round of their own. A negative row means the item has no place in the list.
    if (m_syncing || row < 0) return;
    // Extensions of one MIME type follow each other: the desktop associates the type.
    m_syncing = true;
    const bool checked = m_list->isChecked(row);
    for (int i = 0; i < int(m_rows.size()); ++i)
        if (i != row && m_rows[size_t(i)].mimeType == m_rows[size_t(row)].mimeType)
            m_list->setChecked(i, checked);
    m_syncing = false;
}

std::vector<AssociationRow> AssociationsDialog::rows() const
{
    std::vector<AssociationRow> out = m_rows;
    // The marks live in the list items; m_rows still holds the ones the dialog was opened with.
    for (int i = 0; i < int(out.size()); ++i) out[size_t(i)].checked = m_list->isChecked(i);
    return out;
}

}  // namespace shell
