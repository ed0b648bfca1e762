#pragma once
// A fake window with the editing commands bound, and helpers to set up a selection.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMap>
#include <QMimeData>

#include "editing/EditController.h"
#include "platform/editor/TSynEdit.h"
#include "settings/Settings.h"
#include "support/FakeWindow.h"

// Readable failures for texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace edittest {

using platform::BufferCoord;
using platform::SelectionState;
using platform::smColumn;
using platform::smLine;
using platform::smNormal;

class EditFixture : public ::testing::Test {
protected:
    EditFixture()
    {
        settings::current().pasteaftercaret = false;
        controller.bindCommands(window.commands());
        QGuiApplication::clipboard()->clear();
    }
    ~EditFixture() override { settings::current().pasteaftercaret = false; }

    platform::TSynEdit& edit() { return window.editor(); }
    // Text with "\n" breaks; the caret ends at (1, 1) with nothing selected.
    void setText(const QString& t)
    {
        window.setText(t);
        edit().SetSelectionMode(smNormal);
        edit().SetCaretXY({1, 1});
    }
    void select(BufferCoord anchor, BufferCoord caret, platform::TSynSelectionMode mode = smNormal)
    {
        edit().SetSelectionMode(mode);
        edit().SetSelection({anchor, caret, 0, 0, mode == smColumn});
    }
    static QString clipboardText() { return QGuiApplication::clipboard()->text(); }
    static void setClipboard(const QString& t) { QGuiApplication::clipboard()->setText(t); }

    testutil::FakeWindow window;
    // What the fake system answers.
    std::optional<unsigned> pixel;
    QDateTime now{QDate(2024, 3, 7), QTime(0, 0)};
    QMap<QString, std::vector<editing::FolderEntry>> tree;  // folder path with '/' -> entries
    editing::InsertSources sources{[] { return QStringLiteral("host"); },
                                   [] { return QStringLiteral("user"); }, [this] { return pixel; },
                                   [this] { return now; },
                                   [this](const QString& folder) { return tree.value(folder); }};
    editing::EditController controller{window, sources};
};

}  // namespace edittest
