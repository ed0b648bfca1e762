#pragma once
// The main window: one document, its editor, menus and status bar. Declared once here; the
// handlers are defined in the subsystem that owns them (src/document/FileCommands.cpp
// defines the File commands, and so on).
#include <QHash>
#include <QMainWindow>
#include <QRect>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "document/FileStamp.h"

class QAction;
class QMenu;

namespace platform {
class TSynEdit;
struct TFont;
}  // namespace platform
namespace settings {
struct Settings;
}
namespace shell {
class RecentFiles;
}
namespace syntax {
class TSynCustomHighlighter;
}
namespace app {
class ShortcutDispatcher;
class CommandTable;
class StatusBar;
struct MenuRow;
}  // namespace app
namespace printing {
class PrinterWatch;
}
class QActionGroup;
class QTimer;

class QSystemTrayIcon;
class TSettingsDlg;

// What the user chose in the Open or Save As dialog.
struct FileChoice {
    QString path;
    int filterIndex = 1;  // 1-based, as the filter list counts
    int code = 0;         // encoding chosen in the Save As dialog
};

class TMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TMain(QWidget* parent = nullptr);
    ~TMain() override;

    // Runs once before the window is first shown; false when a switch asked for the end.
    void FormCreate();
    bool EndRequested() const { return m_endRequested; }

    // --- components ---
    platform::TSynEdit* Edit = nullptr;
    app::StatusBar* Status = nullptr;
    QMenu* Popup1 = nullptr;
    std::unique_ptr<shell::RecentFiles> Recent;

    // --- fields, in declaration order ---
    bool fSearchFromCaret = false;
    bool gbSearchBackwards = false;
    bool gbSearchCaseSensitive = false;
    bool gbSearchFromCaret = false;
    bool gbSearchRegex = false;
    bool gbSearchSelectionOnly = false;
    bool prevnoex = false;
    bool gbSearchWholeWords = false;
    bool gbSearchCycle = false;
    QString gsReplaceText;
    QString gsReplaceTextHistory;
    QString gsSearchText;
    QString gsSearchTextHistory;
    QString MyFileName;
    QString appath;
    document::FileStamp prev;
    qint32 curcp = 0;
    qint64 myfsize = 0;
    std::unique_ptr<syntax::TSynCustomHighlighter> BESyn;
    QSystemTrayIcon* jvtic = nullptr;

    // The charset that stands for "Ansi": the locale's codeset (tests set others).
    std::string AnsiCharset;

    // --- periodic refresh (src/app/Refresh.cpp): each re-armed 100 ms after its run ---
    void JvTimer1Timer();  // status panels
    void JvTimer3Timer();  // change watch
    void JvTimer4Timer();  // enabling rules and caption
    void Popup1Popup();

    // --- start-up, command line, closing (src/app) ---
    void MyParseCmdLine();
    void FormCloseQuery(bool& CanClose);
    void FormClose();
    void N2Click(QObject* Sender);   // Exit
    void N50Click(QObject* Sender);  // About...

    // --- documents (src/document) ---
    bool MyReadFile(const QString& path, std::optional<int> code, QString* error);
    bool MyWriteFile(const QString& path, int code, QString* error, bool* declined);
    void MyOpenDifferCP(QObject* Sender);
    void N8Click(QObject* Sender);  // Insert > Encoding identifier
    void MyOpenFile(const QString& path, std::optional<int> code, int filterIndex);
    void MyAskOpen(const QString& path);
    void MySave(const QString& path, int code, int filterIndex);
    void MySaveFile(const QString& path, int code, int filterIndex);
    bool MySaveAs();
    bool MyAskSaveChanges();          // the save-changes question; false = cancelled
    void N105Click(QObject* Sender);  // New
    void N3Click(QObject* Sender);    // Open
    void N104Click(QObject* Sender);  // Revert
    void N4Click(QObject* Sender);    // Save
    void N5Click(QObject* Sender);    // Save as...
    void N114Click(QObject* Sender);  // Properties
    void MySetSizePanel();

    // --- editor operations (src/editing) ---
    void N11Click(QObject* Sender);  // Undo
    void N12Click(QObject* Sender);  // Redo
    void N17Click(QObject* Sender);  // Cut
    void N15Click(QObject* Sender);  // Copy
    void N16Click(QObject* Sender);  // Paste
    void N59Click(QObject* Sender);  // Clear
    void N14Click(QObject* Sender);  // Select all
    void N86Click(QObject* Sender);  // Indent (Tab)
    void N87Click(QObject* Sender);  // Unindent (Shift+Tab)

    // --- language of the document (src/syntax) ---
    void MyApplySyn(int index);
    void MySynByExt(const QString& extension);
    void MyChooseSyn(const QString& fileName, int filterIndex, bool succeeded);
    QString MyDefaultExt(int filterIndex, const QString& fileName) const;
    void MySetSyn(QObject* Sender);  // every item of Options > Syntax
    void MyFillSyntaxMenu();         // the 52 items of Options > Syntax; once the menus exist
    void MySynAtStartup();           // after the settings are read
    void MySynAfterSettings();       // each time the settings dialog closes with OK

    // --- settings, interface language, associations (later subsystems) ---
    void MyLoadSettings();
    void MySaveSettings();
    void MyListLanguages();
    void MyUnregisterAssociations();
    bool MyHasPrinter() const;
    void MyPrintAndEnd();

    // --- settings file and the editor's view modes (src/settings) ---
    QString MySettingsFolder() const;
    QRect MyWorkArea() const;  // the primary screen without panels
    // Start-up steps 2 to 17 of the settings: drop target, status bar, highlighting, recent
    // capacity, the editor (settings::applyToEditor), the menus' marks, portable mode.
    void MyApplySettings(const settings::Settings& s);
    // Check marks of Read only, Word wrap and the Selection items from the editor.
    void MySyncViewMenus();
    void MySetSelMode(QObject* Sender);  // Options > Selection > Normal, Line, Column
    void N162Click(QObject* Sender);     // Read only
    void N173Click(QObject* Sender);     // Word wrap
    void N51Click(QObject* Sender);      // Font...
    bool portable = true;                // profile.ini's saveplace is 2
    // Test seam: answers instead of the font dialog (the editor's font, printers installed).
    std::function<std::optional<platform::TFont>(const platform::TFont& current, bool printers)>
        FontDialogHook;

    // --- the settings dialog (src/settings/dialog) ---
    void N32Click(QObject* Sender);  // Settings
    // Test seam: runs instead of the dialog's exec(); true stands for Apply.
    std::function<bool(TSettingsDlg& dlg)> SettingsDlgHook;

    // Message boxes of the main window carry the title "Norvane". icon is a
    // QMessageBox::Icon, buttons QMessageBox::StandardButtons; returns the button pressed.
    // detail, when given, is shown under the text (the system's reason of a failure).
    int MyMessage(const QString& text, int icon, int buttons, const QString& detail = {});

    // The menu item of a component name ("N105"), or null.
    QAction* Item(const QString& name) const;
    app::ShortcutDispatcher* Dispatcher() const;

    // Test seams: when set, they answer instead of the real box or dialog.
    std::function<int(const QString& text, int icon, int buttons)> MessageHook;
    std::function<std::optional<FileChoice>(bool save)> FileDialogHook;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void startRefresh();
    std::optional<FileChoice> runFileDialog(bool save);

    std::unique_ptr<printing::PrinterWatch> m_printers;

    app::CommandTable* m_commands = nullptr;
    bool m_endRequested = false;
};

extern TMain* Main;
