#pragma once
// "Command...": a command line with its history, run in the document's folder.
#include <QDialog>

class QComboBox;

namespace shell {

class RunDialog : public QDialog {
    Q_OBJECT
public:
    RunDialog(const QStringList& history, QWidget* parent = nullptr);
    QComboBox& commandBox() const { return *m_command; }
    QString command() const;

private:
    QComboBox* m_command;
};

// A command line as a program and its arguments, split as a POSIX shell splits words
// (quotes and backslashes), without running any shell. Empty when nothing is left.
QStringList splitCommandLine(const QString& line);

// The history with `command` moved to the top, ten entries at most.
QStringList rememberCommand(QStringList history, const QString& command);

}  // namespace shell
