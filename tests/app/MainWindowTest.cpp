// Shortcut dispatch, the enabling glue, the change watch and the status panels, on the real
// main window with its questions answered by the test.
#include <gtest/gtest.h>
#include <utime.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include "WindowFixture.h"
#include "app/MainWindow.h"
#include "app/ShortcutDispatcher.h"
#include "app/StatusBar.h"
#include "platform/editor/TSynEdit.h"
#include "settings/MessageTable.h"
#include "settings/Settings.h"
#include "support/FakeWindow.h"
#include "support/TestUtil.h"

namespace {

using windowtest::Window;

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
        {"Ctrl+U is Lowercase of the character at the caret, not Scintilla's lower-casing", Qt::Key_U,
         Qt::ControlModifier, false, "ABC", "aBC"},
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
        main->editor().SetReadOnly(false);
        text(c.before);
        main->editor().SetCaretXY({1, 1});
        main->editor().SetReadOnly(c.readOnly);
        main->refreshEnabling();  // the enabling rules for this state
        key(c.key, c.mods);
        EXPECT_EQ(all(), QString::fromUtf8(c.after));
    }
}

TEST_F(Window, ItemInsideADisabledSubmenuDoesNotRun)
{
    text("abc");
    main->editor().SetCaretXY({1, 1});
    main->refreshEnabling();
    QAction* insertMenu = item("N77");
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
    main->refreshEnabling();
    EXPECT_FALSE(item("N4")->isEnabled());    // Save: no file
    EXPECT_FALSE(item("N14")->isEnabled());   // Select all: no text
    EXPECT_FALSE(item("N36")->isEnabled());   // Search menu: no text
    EXPECT_FALSE(item("N119")->isEnabled());  // New window: no file
    const QString file = dir.filePath("a.txt");
    ASSERT_TRUE(testutil::writeFile(file, "x\r\n"));
    main->documents().openFile(file);
    text("changed");
    main->refreshEnabling();
    EXPECT_TRUE(item("N4")->isEnabled());
    EXPECT_TRUE(item("N14")->isEnabled());
    EXPECT_TRUE(item("N104")->isEnabled());
    EXPECT_TRUE(item("N119")->isEnabled());  // the file exists now
    EXPECT_EQ(main->windowTitle(), "* Norvane - [" + file + "]");
    main->editor().SetReadOnly(true);
    main->refreshEnabling();
    for (const char* name : {"N4", "N17", "N16", "N11", "N12", "N77", "N88"})
        EXPECT_FALSE(item(name)->isEnabled()) << name;
    EXPECT_EQ(main->windowTitle(), "* Norvane (read only) - [" + file + "]");
}

TEST_F(Window, ChangeWatchAsksOncePerOutsideChange)
{
    const QString file = dir.filePath("w.txt");
    ASSERT_TRUE(testutil::writeFile(file, "mine\r\n"));
    main->documents().openFile(file);
    for (int i = 0; i < 3; ++i) main->watchFile();
    EXPECT_TRUE(messages().isEmpty());  // our own read is not a change

    struct utimbuf times {};
    times.actime = times.modtime = time(nullptr) - 3600;
    ASSERT_EQ(utime(QFile::encodeName(file).constData(), &times), 0);
    for (int i = 0; i < 3; ++i) main->watchFile();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0], "Current file has changed in other program.\r\nReopen the file?");

    // Yes reverts: the new content comes in, and still one question per change.
    ASSERT_TRUE(testutil::writeFile(file, "theirs\r\n"));
    times.actime = times.modtime = time(nullptr) - 7200;
    ASSERT_EQ(utime(QFile::encodeName(file).constData(), &times), 0);
    prompts->fallback = QMessageBox::Yes;
    for (int i = 0; i < 3; ++i) main->watchFile();
    EXPECT_EQ(messages().size(), 2);
    EXPECT_EQ(all(), "theirs");

    // The program's own save is no change.
    item("N4")->trigger();
    main->editor().SetSelText("x");
    item("N4")->trigger();
    for (int i = 0; i < 3; ++i) main->watchFile();
    EXPECT_EQ(messages().size(), 2);
}

TEST_F(Window, VanishedFileIsAskedAboutOnceInTheLifeOfTheWindow)
{
    const QString file = dir.filePath("v.txt");
    ASSERT_TRUE(testutil::writeFile(file, "x\r\n"));
    main->documents().openFile(file);
    ASSERT_TRUE(QFile::remove(file));
    for (int i = 0; i < 3; ++i) main->watchFile();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0], "File is no more exists.\r\nSave the file?");

    const QString second = dir.filePath("second.txt");
    ASSERT_TRUE(testutil::writeFile(second, "y\r\n"));
    main->documents().openFile(second);
    ASSERT_TRUE(QFile::remove(second));
    for (int i = 0; i < 3; ++i) main->watchFile();
    EXPECT_EQ(messages().size(), 1);
}

TEST_F(Window, VanishedFileYesWritesItAgain)
{
    const QString file = dir.filePath("again.txt");
    ASSERT_TRUE(testutil::writeFile(file, "keep\r\n"));
    main->documents().openFile(file);
    ASSERT_TRUE(QFile::remove(file));
    prompts->fallback = QMessageBox::Yes;
    main->watchFile();
    EXPECT_BYTES_EQ("keep\r\n", testutil::readFile(file));
    main->watchFile();
    EXPECT_EQ(messages().size(), 1);
}

TEST_F(Window, StatusPanelsAndContextMenu)
{
    text("hello world");
    main->editor().SetCaretXY({3, 1});
    main->document().code = 3;
    main->refreshStatus();
    EXPECT_EQ(main->statusBar().panelText(0), "1:3");
    EXPECT_EQ(main->statusBar().panelText(1), "Insert");
    EXPECT_EQ(main->statusBar().panelText(3), "UTF-16 big endian");
    main->editor().SetInsertMode(false);
    main->refreshStatus();
    EXPECT_EQ(main->statusBar().panelText(1), "Overwrite");
    EXPECT_FALSE(settings::current().insertmode);
    main->editor().SetInsertMode(true);
    main->refreshStatus();

    main->statusBar().setPanelText(2, "1 Byte(s)");
    main->refreshEnabling();  // untitled: no file, so no size
    EXPECT_EQ(main->statusBar().panelText(2), "");

    main->prepareContextMenu();
    EXPECT_EQ(main->editor().SelText(), "hello");  // the word at the caret
    main->editor().SetSelection({{1, 1}, {4, 1}});
    main->prepareContextMenu();
    EXPECT_EQ(main->editor().SelText(), "hel");  // a selection stays
}

// A name typed in a terminal is the file in that terminal's folder, not one beside the program.
TEST_F(Window, RelativeNamesOnTheCommandLineAreTheCurrentFolders)
{
    QTemporaryDir here;
    ASSERT_TRUE(QDir(here.path()).mkdir("sub"));
    ASSERT_TRUE(testutil::writeFile(here.filePath("notes.txt"), "here"));
    ASSERT_TRUE(testutil::writeFile(dir.filePath("notes.txt"), "beside the program"));
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(here.path()));
    struct Case {
        const char* name;
        QStringList args;
        const char* document;  // in `here`
        const char* text;
    };
    const Case cases[] = {
        {"a bare name opens the current folder's file", {"notes.txt"}, "notes.txt", "here"},
        {"a name with folders too", {"./sub//../notes.txt"}, "sub/../notes.txt", "here"},
        {"/n creates a bare name in the current folder", {"/n", "new.txt"}, "new.txt", ""},
        {"/n creates a name with folders there too", {"sub/new.txt", "/n"}, "sub/new.txt", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ASSERT_TRUE(main->start(c.args));
        const QString expected = here.path() + u'/' + QString::fromUtf8(c.document);
        EXPECT_EQ(main->document().fileName.toStdString(), expected.toStdString());
        EXPECT_TRUE(QFileInfo::exists(expected));
        EXPECT_EQ(all(), QString::fromUtf8(c.text));
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("new.txt")));
    QDir::setCurrent(before);
}

}  // namespace

namespace {

TEST_F(Window, RememberedLanguageCaptionsMenusAndDialogsFromTheStart)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("lang"));
    ASSERT_TRUE(testutil::writeFile(dir.filePath("norvane.ini"), "[general]\nlanguage=de.lng\n"));
    ASSERT_TRUE(
        testutil::writeFile(dir.filePath("lang/de.lng"),
                            "[TranslationInfo]\nName=Deutsch\n[Main]\n0=Datei\n8=Rueckgaengig\n89=Standard\n"
                            "[SettingsDlg]\n1=Einstellungen\n"));
    ASSERT_TRUE(main->start({}));
    EXPECT_EQ(item("N1")->text(), "Datei");
    EXPECT_EQ(item("N19")->text(), "Rueckgaengig");
    EXPECT_EQ(item("N74")->menu()->actions().value(0)->text(), "Standard");
    EXPECT_EQ(item("N117")->menu()->actions().value(1)->text(), "Deutsch");
    QString title;
    prompts->dialog = [&title](QDialog& d) {
        title = d.windowTitle();
        return int(QDialog::Rejected);
    };
    item("N32")->trigger();
    EXPECT_EQ(title, "Einstellungen");
    settings::current().language.clear();
    settings::resetMessages();
}

}  // namespace
