/*
 * Asks for a command line, with earlier ones to choose from, and supplies the helpers that split a
 * line and keep the history. The dialog neither stores history nor starts anything: the caller
 * reads command(), splits it, and keeps the list that rememberCommand returns.
 */
#include "shell/RunDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/desktop/Launcher.h"
#include "settings/MessageTable.h"

namespace shell {

RunDialog::RunDialog(const QStringList& history, QWidget* parent)
    : QDialog(parent), m_command(new QComboBox(this))
{
    setWindowTitle(settings::msg(settings::MsgRunTitle));
    m_command->setEditable(true);
    // The combo box must not add typed lines itself, since rememberCommand decides order and
    // length.
    m_command->setInsertPolicy(QComboBox::NoInsert);
    m_command->addItems(history);
    m_command->setMinimumWidth(360);
    auto* prompt = new QLabel(settings::msg(settings::MsgRunHint), this);
    prompt->setBuddy(m_command);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto updateOk = [this, buttons] {
        // command() is trimmed, so a line of blanks leaves OK disabled.
        buttons->button(QDialogButtonBox::Ok)->setEnabled(!command().isEmpty());
    };
    connect(m_command, &QComboBox::editTextChanged, this, updateOk);
    // The box was filled before the signal was connected, so the first state is set by hand.
    updateOk();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_command);
    layout->addWidget(buttons);
}

QString RunDialog::command() const
{
    return m_command->currentText().trimmed();
}

QStringList splitCommandLine(const QString& line)
{
    return platform::desktop::splitWords(line);
}

QStringList rememberCommand(QStringList history, const QString& command)
{
    // Removing first turns a repeat into a move: a, b with command b becomes b, a. The comparison
    // is exact, so case matters.
    history.removeAll(command);
    history.prepend(command);
    while (history.size() > 10) history.removeLast();
    return history;
}

}  // namespace shell
