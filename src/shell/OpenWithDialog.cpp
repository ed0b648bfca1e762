/*
 * Lets the user pick an application from a list or type a command, and turns the choice into a
 * program with its arguments. The caller runs the dialog and then asks commandFor, where a typed
 * command wins over the list. Nothing is started here.
 */
#include "shell/OpenWithDialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "settings/MessageTable.h"
#include "shell/RunDialog.h"

namespace shell {

OpenWithDialog::OpenWithDialog(const QString& file, QList<platform::desktop::Application> apps,
                               QWidget* parent)
    : QDialog(parent), m_apps(std::move(apps)), m_list(new QListWidget(this)), m_custom(new QLineEdit(this))
{
    setWindowTitle(settings::msg(settings::MsgOpenWithTitle));
    for (const auto& app : m_apps) m_list->addItem(app.name);
    if (!m_apps.isEmpty()) m_list->setCurrentRow(0);
    m_custom->setPlaceholderText(settings::msg(settings::MsgCustomCommand));
    connect(m_custom, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Typing a command drops the list selection, so the dialog shows one choice at a time.
        // Blanks alone do not count.
        if (!t.trimmed().isEmpty()) m_list->clearSelection();
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(settings::msg(settings::MsgOpenFileWith).arg(QFileInfo(file).fileName()), this));
    layout->addWidget(m_list);
    layout->addWidget(m_custom);
    layout->addWidget(buttons);
    resize(420, 360);
}

QStringList OpenWithDialog::commandFor(const QString& file) const
{
    const QString custom = m_custom->text().trimmed();
    if (!custom.isEmpty()) {
        QStringList words = splitCommandLine(custom);
        // A line that yields no words returns an empty list without the file, so the file is never
        // mistaken for the program.
        if (!words.isEmpty()) words << file;
        return words;
    }
    const QList<QListWidgetItem*> chosen = m_list->selectedItems();
    if (chosen.isEmpty()) return {};
    // Items were added in the order of m_apps, so the list row is also the index there.
    return platform::desktop::expandExec(m_apps[m_list->row(chosen.first())].exec, file);
}

}  // namespace shell
