/*
 * Declares the Prompter that asks the user through real windows, with one main window as the
 * parent of what it opens.
 */
#pragma once
// The real message boxes and dialogs behind Prompter.
#include "app/services/Prompter.h"

class QWidget;

namespace app {

class WindowPrompter : public Prompter {
public:
    explicit WindowPrompter(QWidget& window);
    int message(const QString& text, int icon, int buttons, const QString& detail = {}) override;
    std::optional<FileChoice> chooseFile(const FileDialogRequest& request) override;
    std::optional<platform::TFont> chooseFont(const platform::TFont& current, bool printers) override;
    QString chooseFolder(const QString& caption, const QString& start) override;
    int execDialog(QDialog& dialog) override;

private:
    // Not owned: the window must outlive this object.
    QWidget& m_window;
};

}  // namespace app
