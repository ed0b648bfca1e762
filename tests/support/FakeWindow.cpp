#include "support/FakeWindow.h"

#include <QAction>
#include <QMenuBar>
#include <QVBoxLayout>

#include "app/CommandTable.h"
#include "app/ShortcutDispatcher.h"
#include "app/StatusBar.h"
#include "shell/RecentFiles.h"

namespace testutil {

int FakePrompter::message(const QString& text, int, int, const QString& detail)
{
    messages << (detail.isEmpty() ? text : text + u'\n' + detail);
    if (answers.empty()) return fallback;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<app::FileChoice> FakePrompter::chooseFile(const app::FileDialogRequest& request)
{
    fileRequests.push_back(request);
    return file;
}

std::optional<platform::TFont> FakePrompter::chooseFont(const platform::TFont&, bool printers)
{
    fontForPrinters = printers;
    return font;
}

QString FakePrompter::chooseFolder(const QString&, const QString&)
{
    return folder;
}

int FakePrompter::execDialog(QDialog& d)
{
    // The dialog is never run modally; the test's callback acts in its place. Its code is stored
    // with setResult() so that d.result() agrees with the returned value.
    ++dialogsShown;
    const int code = dialog(d);
    d.setResult(code);
    return code;
}

void FakeDocuments::openFile(const QString& path, int filterIndex)
{
    opened << path;
    openedFilters << filterIndex;
}

// The editor and status bar are children of m_widget, which deletes them, so the raw pointers need
// no cleanup. m_widget is declared before them and is therefore constructed first.
FakeWindow::FakeWindow()
    : m_editor(new platform::TSynEdit(&m_widget)),
      m_statusBar(new app::StatusBar({100, 80, 100, 120}, &m_widget)),
      m_recent(std::make_unique<shell::RecentFiles>()),
      m_commands(new app::CommandTable(m_widget))
{
    auto* layout = new QVBoxLayout(&m_widget);
    auto* bar = new QMenuBar(&m_widget);
    for (QMenu* menu : m_commands->menuBarMenus()) bar->addMenu(menu);
    layout->setMenuBar(bar);
    layout->addWidget(m_editor);
    layout->addWidget(m_statusBar);
    // As in the real window: the menus decide what a shortcut does.
    for (QAction* action : m_commands->items())
        if (!action->shortcut().isEmpty()) m_editor->RemoveKeyBinding(action->shortcut());
    m_widget.resize(600, 400);
}

// Defined here, where RecentFiles is a complete type, as the unique_ptr needs for deletion.
FakeWindow::~FakeWindow() = default;

app::Commands& FakeWindow::commands()
{
    return *m_commands;
}

bool FakeWindow::trigger(const QString& id)
{
    QAction* action = m_commands->item(id);
    if (!action || !app::ShortcutDispatcher::chainEnabled(action)) return false;
    action->trigger();
    return true;
}

QString FakeWindow::text() const
{
    return m_editor->Lines().join(u'\n');
}

void FakeWindow::setText(const QString& text)
{
    // Selecting everything first turns the insertion into a replacement of the whole text.
    m_editor->SelectAll();
    m_editor->SetSelText(text);
}

}  // namespace testutil
