#pragma once
// The main window: the editor, menus and status bar of one document, the three refresh
// timers and the controllers that own the commands. Controllers see it only through
// WindowServices; this header is for main.cpp and the window's own tests.
#include <QMainWindow>
#include <functional>
#include <memory>
#include <vector>

#include "app/services/Commands.h"
#include "app/services/Prompter.h"
#include "app/services/WindowServices.h"
#include "document/DocumentState.h"

namespace document {
class FileController;
}
namespace printing {
class PrinterWatch;
}
namespace settings {
class LanguageController;
class SettingsController;
}  // namespace settings
namespace syntax {
class SyntaxController;
}

namespace app {

class CommandTable;
class Controller;

class MainWindow : public QMainWindow, public WindowServices, private Translator {
    Q_OBJECT
public:
    // prompter answers the window's questions; none = real message boxes and dialogs.
    // printerQuery answers whether the system has a printer (tests pin it); none = ask CUPS.
    explicit MainWindow(std::unique_ptr<Prompter> prompter = nullptr,
                        std::function<bool()> printerQuery = {});
    ~MainWindow() override;

    // Reads and applies the settings, then carries out the command line. False when the
    // command line asked for the program's end, before the window is ever shown.
    bool start(const QStringList& arguments);

    // WindowServices
    platform::TSynEdit& editor() override { return *m_editor; }
    StatusBar& statusBar() override { return *m_statusBar; }
    shell::RecentFiles& recentFiles() override { return *m_recent; }
    document::DocumentState& document() override { return m_document; }
    Prompter& prompter() override { return *m_prompter; }
    Commands& commands() override;
    DocumentActions& documents() override;
    Translator& translator() override { return *this; }
    syntax::TSynCustomHighlighter* highlighter() override;
    QWidget& window() override { return *this; }
    QString programFolder() const override { return m_programFolder; }
    void refreshNow() override;
    void requestClose() override { close(); }
    bool hasPrinter() const override;
    void applySettings() override;
    void saveSettings() override;

    CommandTable& commandTable() const { return *m_commands; }
    // The window's controller of that type, or null.
    template <class T>
    T* controller() const
    {
        for (const auto& c : m_controllers)
            if (auto* found = dynamic_cast<T*>(c.get())) return found;
        return nullptr;
    }
    void setProgramFolder(const QString& folder) { m_programFolder = folder; }  // with '/'

    // The periodic tasks; each runs again 100 ms after its run ends.
    void refreshStatus();    // caret, typing mode and encoding panels
    void watchFile();        // the file changed or vanished on disk
    void refreshEnabling();  // the enabling rules, the size panel and the caption
    // Before the context menu opens: without a selection the word at the caret is selected.
    void prepareContextMenu();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    template <class T>
    T& add();
    void startTimers();
    void runCommandLine(const QStringList& arguments);
    void translateDialog(QWidget& dialog) override;
    // After a menu closes or the window is activated again: typing goes to the text.
    void giveEditorFocusSoon();

    platform::TSynEdit* m_editor;
    StatusBar* m_statusBar;
    std::unique_ptr<shell::RecentFiles> m_recent;
    document::DocumentState m_document;
    std::unique_ptr<Prompter> m_prompter;
    CommandTable* m_commands;
    std::function<bool()> m_printerQuery;
    std::unique_ptr<printing::PrinterWatch> m_printers;
    QString m_programFolder;
    bool m_endRequested = false;

    std::vector<std::unique_ptr<Controller>> m_controllers;
    document::FileController* m_files = nullptr;
    syntax::SyntaxController* m_syntax = nullptr;
    settings::SettingsController* m_settings = nullptr;
    settings::LanguageController* m_language = nullptr;
};

}  // namespace app
