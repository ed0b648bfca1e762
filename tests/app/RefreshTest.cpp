// Shortcut dispatch, the enabling glue and the change watch, on a real main window.
#include <gtest/gtest.h>
#include <utime.h>

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include "app/ShortcutDispatcher.h"
#include "app/StatusBar.h"
#include "app/uMainFrm.h"
#include "platform/editor/TSynEdit.h"
#include "settings/Settings.h"
#include "support/TestUtil.h"

namespace {

class Window : public ::testing::Test {
protected:
    void SetUp() override
    {
        main = std::make_unique<TMain>();
        main->appath = dir.path() + u'/';
        main->MessageHook = [this](const QString& text, int, int) {
            messages << text;
            return answer;
        };
    }
    void text(const char* t)
    {
        main->Edit->SelectAll();
        main->Edit->SetSelText(QString::fromUtf8(t));
    }
    QString all() const { return main->Edit->Lines().join(u'\n'); }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(main->Edit, Qt::Key(k), mods);
    }

    QTemporaryDir dir;
    std::unique_ptr<TMain> main;
    QStringList messages;
    int answer = QMessageBox::No;
};

TEST_F(Window, KeysOfMenuItemsNeverReachTheEditor)
{
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers mods;
        bool readOnly;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"Ctrl+U is Lowercase (not built yet), not Scintilla's lower-casing", Qt::Key_U, Qt::ControlModifier,
         false, "ABC", "ABC"},
        {"Ctrl+L is Execute document, not Scintilla's line cut", Qt::Key_L, Qt::ControlModifier, false, "one",
         "one"},
        {"Ctrl+D is no item, yet Scintilla's line duplication is gone", Qt::Key_D, Qt::ControlModifier, false,
         "one", "one"},
        {"Tab in a read-only document neither indents nor inserts", Qt::Key_Tab, Qt::NoModifier, true, "abc",
         "abc"},
        {"Tab indents through the menu item", Qt::Key_Tab, Qt::NoModifier, false, "abc", "\tabc"},
        {"Shift+Tab (Backtab) unindents", Qt::Key_Backtab, Qt::ShiftModifier, false, "\tabc", "abc"},
        {"Del in an empty document does nothing", Qt::Key_Delete, Qt::NoModifier, false, "", ""},
        {"Del deletes the character at the caret", Qt::Key_Delete, Qt::NoModifier, false, "xy", "y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main->Edit->SetReadOnly(false);
        text(c.before);
        main->Edit->SetCaretXY({1, 1});
        main->Edit->SetReadOnly(c.readOnly);
        main->JvTimer4Timer();  // the enabling rules for this state
        key(c.key, c.mods);
        EXPECT_EQ(all(), QString::fromUtf8(c.after));
    }
}

TEST_F(Window, ItemInsideADisabledSubmenuDoesNotRun)
{
    text("abc");
    main->Edit->SetCaretXY({1, 1});
    main->JvTimer4Timer();
    QAction* insertMenu = main->Item("N77");
    ASSERT_TRUE(insertMenu && insertMenu->isEnabled());
    insertMenu->setEnabled(false);  // the item itself, Ctrl+F8, stays enabled
    key(Qt::Key_F8, Qt::ControlModifier);
    EXPECT_EQ(all(), "abc");
    insertMenu->setEnabled(true);
    key(Qt::Key_F8, Qt::ControlModifier);
    EXPECT_EQ(all(), "Ansiabc");
}

TEST_F(Window, EnablingFollowsTheDocument)
{
    main->JvTimer4Timer();
    EXPECT_FALSE(main->Item("N4")->isEnabled());    // Save: no file
    EXPECT_FALSE(main->Item("N14")->isEnabled());   // Select all: no text
    EXPECT_FALSE(main->Item("N36")->isEnabled());   // Search menu: no text
    EXPECT_FALSE(main->Item("N119")->isEnabled());  // not built: never enabled
    const QString file = dir.filePath("a.txt");
    ASSERT_TRUE(testutil::writeFile(file, "x\r\n"));
    main->MyOpenFile(file, std::nullopt, 1);
    text("changed");
    main->JvTimer4Timer();
    EXPECT_TRUE(main->Item("N4")->isEnabled());
    EXPECT_TRUE(main->Item("N14")->isEnabled());
    EXPECT_TRUE(main->Item("N104")->isEnabled());
    EXPECT_FALSE(main->Item("N119")->isEnabled());  // E holds, but New window does not exist yet
    EXPECT_EQ(main->windowTitle(), "* Norvane - [" + file + "]");
    main->Edit->SetReadOnly(true);
    main->JvTimer4Timer();
    for (const char* name : {"N4", "N17", "N16", "N11", "N12", "N77", "N88"})
        EXPECT_FALSE(main->Item(name)->isEnabled()) << name;
    EXPECT_EQ(main->windowTitle(), "* Norvane (read only) - [" + file + "]");
}

TEST_F(Window, ChangeWatchAsksOncePerOutsideChange)
{
    const QString file = dir.filePath("w.txt");
    ASSERT_TRUE(testutil::writeFile(file, "mine\r\n"));
    main->MyOpenFile(file, std::nullopt, 1);
    for (int i = 0; i < 3; ++i) main->JvTimer3Timer();
    EXPECT_TRUE(messages.isEmpty());  // our own read is not a change

    struct utimbuf times {};
    times.actime = times.modtime = time(nullptr) - 3600;
    ASSERT_EQ(utime(QFile::encodeName(file).constData(), &times), 0);
    for (int i = 0; i < 3; ++i) main->JvTimer3Timer();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "Current file has changed in other program.\r\nReopen the file?");

    // Yes reverts: the new content comes in, and still one question per change.
    ASSERT_TRUE(testutil::writeFile(file, "theirs\r\n"));
    times.actime = times.modtime = time(nullptr) - 7200;
    ASSERT_EQ(utime(QFile::encodeName(file).constData(), &times), 0);
    answer = QMessageBox::Yes;
    for (int i = 0; i < 3; ++i) main->JvTimer3Timer();
    EXPECT_EQ(messages.size(), 2);
    EXPECT_EQ(all(), "theirs");

    // The program's own save is no change.
    main->N4Click(nullptr);
    main->Edit->SetSelText("x");
    main->N4Click(nullptr);
    for (int i = 0; i < 3; ++i) main->JvTimer3Timer();
    EXPECT_EQ(messages.size(), 2);
}

TEST_F(Window, VanishedFileIsAskedAboutOnceInTheLifeOfTheWindow)
{
    const QString file = dir.filePath("v.txt");
    ASSERT_TRUE(testutil::writeFile(file, "x\r\n"));
    main->MyOpenFile(file, std::nullopt, 1);
    ASSERT_TRUE(QFile::remove(file));
    for (int i = 0; i < 3; ++i) main->JvTimer3Timer();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "File is no more exists.\r\nSave the file?");

    const QString second = dir.filePath("second.txt");
    ASSERT_TRUE(testutil::writeFile(second, "y\r\n"));
    main->MyOpenFile(second, std::nullopt, 1);
    ASSERT_TRUE(QFile::remove(second));
    for (int i = 0; i < 3; ++i) main->JvTimer3Timer();
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(Window, VanishedFileYesWritesItAgain)
{
    const QString file = dir.filePath("again.txt");
    ASSERT_TRUE(testutil::writeFile(file, "keep\r\n"));
    main->MyOpenFile(file, std::nullopt, 1);
    ASSERT_TRUE(QFile::remove(file));
    answer = QMessageBox::Yes;
    main->JvTimer3Timer();
    EXPECT_BYTES_EQ("keep\r\n", testutil::readFile(file));
    main->JvTimer3Timer();
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(Window, StatusPanelsAndContextMenu)
{
    text("hello world");
    main->Edit->SetCaretXY({3, 1});
    main->curcp = 3;
    main->JvTimer1Timer();
    EXPECT_EQ(main->Status->panelText(0), "1:3");
    EXPECT_EQ(main->Status->panelText(1), "Insert");
    EXPECT_EQ(main->Status->panelText(3), "UTF-16 big endian");
    main->Edit->SetInsertMode(false);
    main->JvTimer1Timer();
    EXPECT_EQ(main->Status->panelText(1), "Overwrite");
    EXPECT_FALSE(settings::current().insertmode);
    main->Edit->SetInsertMode(true);
    main->JvTimer1Timer();

    main->Status->setPanelText(2, "1 Byte(s)");
    main->JvTimer4Timer();  // untitled: no file, so no size
    EXPECT_EQ(main->Status->panelText(2), "");

    main->Popup1Popup();
    EXPECT_EQ(main->Edit->SelText(), "hello");  // the word at the caret
    main->Edit->setSelection(0, 0, 0, 3);
    main->Popup1Popup();
    EXPECT_EQ(main->Edit->SelText(), "hel");  // a selection stays
}

}  // namespace
