#pragma once
// A window for controller tests: the real editor control, status bar, recent list and
// command table, with every message box and dialog answered by the test instead of a user.
//
//   testutil::FakeWindow window;
//   search::SearchController controller(window);
//   controller.bindCommands(window.commands());
//   window.prompts.answers = {QMessageBox::Yes};
//   window.trigger("N27");
//   EXPECT_EQ(window.prompts.messages, QStringList{"..."});
#include <QDialog>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "app/services/Commands.h"
#include "app/services/Prompter.h"
#include "app/services/WindowServices.h"
#include "document/DocumentState.h"
#include "platform/editor/TSynEdit.h"

namespace app {
class CommandTable;
}

namespace testutil {

// Answers every question from queues the test fills, and records what was asked.
class FakePrompter : public app::Prompter {
public:
    int message(const QString& text, int icon, int buttons, const QString& detail = {}) override;
    std::optional<app::FileChoice> chooseFile(const app::FileDialogRequest& request) override;
    std::optional<platform::TFont> chooseFont(const platform::TFont& current, bool printers) override;
    QString chooseFolder(const QString& caption, const QString& start) override;
    int execDialog(QDialog& dialog) override;

    // Message boxes: the text, with "\n" and the detail after it when there is one.
    QStringList messages;
    // Buttons pressed, first question first; an empty queue answers `fallback`.
    std::deque<int> answers;
    int fallback = 0x00400000;  // QMessageBox::Cancel

    std::optional<app::FileChoice> file;  // the Open / Save As answer; nullopt = cancelled
    std::vector<app::FileDialogRequest> fileRequests;
    std::optional<platform::TFont> font;  // the font dialog's answer
    bool fontForPrinters = false;         // what the last font request asked
    QString folder;                       // the folder browser's answer
    // Runs instead of a modal dialog: fill or read its controls, return a DialogCode.
    std::function<int(QDialog&)> dialog = [](QDialog&) { return int(QDialog::Rejected); };
    int dialogsShown = 0;
};

// Records the document commands other subsystems ask for.
class FakeDocuments : public app::DocumentActions {
public:
    void openFile(const QString& path, int filterIndex = 1) override;
    bool askSaveChanges() override { return saveChangesAnswer; }
    void newDocument() override { ++newDocuments; }

    QStringList opened;  // paths, in order
    QList<int> openedFilters;
    bool saveChangesAnswer = true;
    int newDocuments = 0;
};

class FakeTranslator : public app::Translator {
public:
    void translateDialog(QWidget&) override { ++translated; }
    int translated = 0;
};

class FakeWindow : public app::WindowServices {
public:
    FakeWindow();
    ~FakeWindow() override;

    platform::TSynEdit& editor() override { return *m_editor; }
    app::StatusBar& statusBar() override { return *m_statusBar; }
    shell::RecentFiles& recentFiles() override { return *m_recent; }
    document::DocumentState& document() override { return state; }
    app::Prompter& prompter() override { return prompts; }
    app::Commands& commands() override;
    app::DocumentActions& documents() override { return docs; }
    app::Translator& translator() override { return translations; }
    syntax::TSynCustomHighlighter* highlighter() override { return attachedHighlighter; }
    QWidget& window() override { return m_widget; }
    QString programFolder() const override { return folder; }
    void refreshNow() override { ++refreshes; }
    void requestClose() override { ++closeRequests; }
    bool hasPrinter() const override { return printer; }
    void applySettings() override { ++settingsApplications; }
    void saveSettings() override { ++settingsSaves; }

    app::CommandTable& table() { return *m_commands; }
    // Runs a menu item as a click would, when it is enabled; false when it is not (or no
    // item has that id).
    bool trigger(const QString& id);
    // The editor's text, lines joined by "\n".
    QString text() const;
    // Replaces the whole text; the caret ends at its end.
    void setText(const QString& text);

    FakePrompter prompts;
    FakeDocuments docs;
    FakeTranslator translations;
    document::DocumentState state;
    syntax::TSynCustomHighlighter* attachedHighlighter = nullptr;
    QString folder;  // programFolder(); empty until a test sets one (keep the trailing '/')
    int refreshes = 0;
    int closeRequests = 0;
    bool printer = false;
    int settingsApplications = 0;
    int settingsSaves = 0;

private:
    QWidget m_widget;
    platform::TSynEdit* m_editor;
    app::StatusBar* m_statusBar;
    std::unique_ptr<shell::RecentFiles> m_recent;
    app::CommandTable* m_commands;
};

}  // namespace testutil
