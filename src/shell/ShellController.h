#pragma once
// Handing the document or the program to the desktop (File > Operations), the recent-files
// menu, dropped files and folders, and the file associations of Options.
#include <QStringList>

#include "app/services/Controller.h"
#include "shell/DropFiles.h"

namespace platform::desktop {
class AssociationStore;
class Launcher;
}  // namespace platform::desktop

namespace shell {

class ShellController : public app::Controller {
    Q_OBJECT
public:
    // launcher: where programs and files go; the desktop's own unless a test gives one.
    explicit ShellController(app::WindowServices& window, QObject* parent = nullptr);
    ShellController(app::WindowServices& window, platform::desktop::Launcher& launcher,
                    QObject* parent = nullptr);
    void bindCommands(app::Commands& commands) override;
    void settingsApplied(const settings::Settings& s) override;

    // The executable new windows are started from (this program's own).
    void setProgramPath(const QString& path) { m_program = path; }
    // The store the associations dialog reads and writes; the desktop's unless set.
    void setAssociationStore(platform::desktop::AssociationStore* store) { m_store = store; }

    void newWindow();
    void emptyWindow();
    void executeDocument();
    void openWith();
    void showInFileManager();
    void runCommand();
    void openRecent(const QString& path);
    void openAllRecent();
    void deleteMissingRecent();
    void clearRecent();
    void editAssociations();
    // Dropped on the window or the editor: one file opens here, several are offered.
    void dropFiles(const QStringList& paths);
    // The recent files as items of File > Recent files, after its fixed rows.
    void fillRecentMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openInNewWindow(const QString& path);
    void openHere(const QString& path);
    QString documentFolder() const;
    void tell(const QString& text);

    platform::desktop::Launcher& m_launcher;
    platform::desktop::AssociationStore* m_store = nullptr;
    QString m_program;
    DropOptions m_dropOptions;
    QStringList m_commandHistory;
    bool m_portable = false;
};

}  // namespace shell
