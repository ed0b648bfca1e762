#pragma once
// What a controller may use of the main window. Controllers never include the window's
// header; the window implements this interface and hands it to each controller.
#include <QString>

class QWidget;

namespace platform {
class TSynEdit;
}
namespace document {
struct DocumentState;
}
namespace shell {
class RecentFiles;
}
namespace syntax {
class TSynCustomHighlighter;
}

namespace app {

class Commands;
class Prompter;
class StatusBar;
class DocumentActions;
class Translator;

class WindowServices {
public:
    virtual ~WindowServices() = default;

    virtual platform::TSynEdit& editor() = 0;
    virtual StatusBar& statusBar() = 0;
    virtual shell::RecentFiles& recentFiles() = 0;
    // The open document's file name, encoding code, size, stamp and vanished flag.
    virtual document::DocumentState& document() = 0;
    virtual Prompter& prompter() = 0;
    virtual Commands& commands() = 0;
    // Opening, creating and saving documents, for commands of other subsystems (dropped
    // files, recent files, the command line).
    virtual DocumentActions& documents() = 0;
    // Translates a dialog right after it is created (a no-op while English is shown).
    virtual Translator& translator() = 0;

    // The highlighter attached to the editor, or null.
    virtual syntax::TSynCustomHighlighter* highlighter() = 0;
    // Parent for dialogs.
    virtual QWidget& window() = 0;
    // The program folder, with a trailing '/'.
    virtual QString programFolder() const = 0;
    // Runs the status, enabling and caption refresh now instead of at the next tick.
    virtual void refreshNow() = 0;
    // Asks the window to close as the user's Exit does (the save-changes question included).
    virtual void requestClose() = 0;

    // Whether printing is possible now: a Print command is bound and the system knows a
    // printer (the printer watch's last answer; never a query on the caller's time).
    virtual bool hasPrinter() const = 0;
    // Tells every controller that the settings record changed (Controller::settingsApplied),
    // as the settings dialog's Apply does.
    virtual void applySettings() = 0;
    // Writes the settings file now, with the lists every controller keeps.
    virtual void saveSettings() = 0;
};

// The document commands other subsystems start.
class DocumentActions {
public:
    virtual ~DocumentActions() = default;
    // Opens `path` in this window: code empty = detect the encoding; filterIndex as the
    // Open dialog counts (1 = all files).
    virtual void openFile(const QString& path, int filterIndex = 1) = 0;
    // The save-changes question and what follows it; false when the user cancelled or the
    // save failed, so the caller must not discard the document.
    virtual bool askSaveChanges() = 0;
    virtual void newDocument() = 0;
};

// Puts a dialog's captions into the interface language. A dialog names its section of the
// language file in the property "translationSection" ("DropDlg"); each control, popup action
// or list that has a text of its own carries its key in the integer property "tag" (11, 2001);
// an action's hint, "tool tip|status-bar text", is its string property "hint" (3001). The
// caption comes from key "1" unless the integer property "translationCaptionKey" names
// another (the replace dialog shares the search dialog's section and takes key "2").
class Translator {
public:
    virtual ~Translator() = default;
    virtual void translateDialog(QWidget& dialog) = 0;
};

}  // namespace app
