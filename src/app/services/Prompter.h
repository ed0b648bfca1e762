#pragma once
// Every message box and dialog a controller shows goes through this interface, so tests
// answer with a fake instead of a real window.
#include <QString>
#include <optional>

class QDialog;

namespace platform {
struct TFont;
}

namespace app {

// What the user chose in the Open or Save As dialog.
struct FileChoice {
    QString path;
    int filterIndex = 1;  // 1-based, as the filter list counts
    int code = 0;         // encoding chosen in the Save As dialog
};

struct FileDialogRequest {
    bool save = false;
    QString folder;        // where the dialog starts; empty = the current folder
    QString proposedName;  // the name filled in (Save As)
};

class Prompter {
public:
    virtual ~Prompter() = default;

    // A message box titled "Norvane". icon is a QMessageBox::Icon, buttons
    // QMessageBox::StandardButtons; returns the button pressed. detail, when given, is shown
    // under the text (the system's reason of a failure).
    virtual int message(const QString& text, int icon, int buttons, const QString& detail = {}) = 0;

    // The Open or Save As dialog with the language filters (and the encoding list on saving).
    virtual std::optional<FileChoice> chooseFile(const FileDialogRequest& request) = 0;

    // The font dialog, started from `current`; fixed-pitch fonts only.
    virtual std::optional<platform::TFont> chooseFont(const platform::TFont& current, bool printers) = 0;

    // A folder browser; empty when cancelled.
    virtual QString chooseFolder(const QString& caption, const QString& start) = 0;

    // Runs one of our modal dialogs (search, go to, settings, page setup, print preview ...)
    // and returns its QDialog::DialogCode. A fake fills or reads the dialog's controls and
    // answers without showing it.
    virtual int execDialog(QDialog& dialog) = 0;
};

}  // namespace app
