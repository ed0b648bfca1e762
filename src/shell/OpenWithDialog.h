#pragma once
// "Open with...": the applications that declare the file's type (or a parent of it), or a
// command of the user's own.
#include <QDialog>

#include "platform/desktop/Launcher.h"

class QLineEdit;
class QListWidget;

namespace shell {

class OpenWithDialog : public QDialog {
    Q_OBJECT
public:
    OpenWithDialog(const QString& file, QList<platform::desktop::Application> apps,
                   QWidget* parent = nullptr);
    QListWidget& applicationList() const { return *m_list; }
    QLineEdit& customCommand() const { return *m_custom; }
    // The program and arguments to start for the file; empty when nothing was chosen.
    QStringList commandFor(const QString& file) const;

private:
    QList<platform::desktop::Application> m_apps;
    QListWidget* m_list;
    QLineEdit* m_custom;
};

}  // namespace shell
