// The settings on a real main window: start-up applies the file to the window and the editor,
// closing-time saves write it back, and the view-mode commands save at once.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/MainWindow.h"
#include "app/StatusBar.h"
#include "platform/editor/TSynEdit.h"
#include "platform/ini/IniFile.h"
#include "settings/EditorSettings.h"
#include "settings/FontDialog.h"
#include "settings/Settings.h"
#include "settings/SettingsController.h"
#include "settings/SettingsFile.h"
#include "shell/RecentFiles.h"
#include "support/FakeWindow.h"
#include "support/TestUtil.h"

using namespace Qt::StringLiterals;
using platform::IniFile;

namespace {

// Runs the settings code against a real main window and a temporary program folder, then drives
// the font dialog by itself. A window test writes an ini text, calls load(), and checks the
// editor, the gutter, the menu items or the global settings record; many then save and read the
// file back from disk. The record in settings::current() is shared by the whole process, so
// start() resets it along with the window, while the folder stays and carries the stored values
// over to the next start. A file has to be written before load(), because start-up is when it is
// read. The dialog tests need no window: a timer queued beforehand acts on the modal dialog from
// inside its own event loop.
class Window : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings::current() = settings::Settings();
        start();
    }
    // A fresh program start on the same program folder.
    void start()
    {
        // The old window goes first, so two windows never exist side by side and the record is
        // reset when no earlier window is left to use it.
        main.reset();
        settings::current() = settings::Settings();
        auto fake = std::make_unique<testutil::FakePrompter>();
        // The window takes ownership of the prompter, so this plain pointer is valid just as long
        // as that window. Each start() replaces it, and messages or fonts set on the previous one
        // are gone.
        prompts = fake.get();
        prompts->fallback = QMessageBox::Ok;
        // No printer, whatever this machine has.
        main = std::make_unique<app::MainWindow>(std::move(fake), [] { return false; });
        // Has to be set before load(), since the folder decides which norvane.ini and profile.ini
        // the start finds.
        main->setProgramFolder(dir.path() + u'/');
    }
    // Starts without command-line arguments; tests that need some call main->start() themselves. A
    // failed ASSERT ends this helper, not the test that called it.
    void load() { ASSERT_TRUE(main->start({})); }
    settings::SettingsController& controller() const
    {
        // Usable before load() as well: the settings folder test asks the controller for its
        // folder before the window has started.
        return *main->controller<settings::SettingsController>();
    }
    QString ini() const { return dir.path() + u"/norvane.ini"_s; }
    void file(const QByteArray& text) { ASSERT_TRUE(testutil::writeFile(ini(), text)); }
    // Parses the file afresh on every call, so a check sees what reached the disk and not what the
    // window holds in memory.
    IniFile saved() const
    {
        IniFile f(ini());
        f.load();
        return f;
    }
    QAction* item(const char* name) const { return main->commands().item(QString::fromLatin1(name)); }

    // Declared before the window, so it is destroyed after it: the folder still exists while the
    // window is being torn down.
    QTemporaryDir dir;
    std::unique_ptr<app::MainWindow> main;
    testutil::FakePrompter* prompts = nullptr;
};

TEST_F(Window, WithoutAFileTheWindowOpensCentredAndTheEditorHasTheDefaults)
{
    load();
    const QRect area = settings::SettingsController::workArea();
    EXPECT_EQ(main->size(), QSize(600, 450));
    // Centred within the work area, not the whole screen. With an area 1920 wide starting at x 0,
    // the left edge is (1920 - 600) / 2 = 660; adding area.x() and area.y() keeps this right when
    // the area does not start at the origin.
    EXPECT_EQ(main->pos(), QPoint(area.x() + (area.width() - 600) / 2, area.y() + (area.height() - 450) / 2));
    EXPECT_EQ(main->editor().Options(), settings::kDefaultEditorOptions);
    EXPECT_EQ(main->editor().Font().Height, -13);
    EXPECT_TRUE(controller().portable());
    EXPECT_FALSE(item("N174")->isEnabled()) << "Associations off in portable mode";
    EXPECT_FALSE(item("N74")->isEnabled()) << "Syntax off without highlighting";
    EXPECT_TRUE(item("N41")->isChecked());
    EXPECT_FALSE(QFileInfo::exists(ini())) << "loading writes nothing";
}

TEST_F(Window, EveryEditorValueOfTheFileReachesTheEditor)
{
    // Sets values in every section that feeds the editor, written both as decimal and as $
    // hexadecimal. The numbers of the gutter colours differ from one another (1, 2, 3, 4), so two
    // keys swapped in the mapping would show up.
    file(
        "[general]\r\nactivelinehighlight=0\r\nstatusbar=0\r\nrecent=3\r\n"
        "[editor]\r\ninsertmode=0\r\nreadonly=1\r\nscrollhintformat=0\r\nwordwrap=1\r\ninsertcaret=2\r\n"
        "overwritecaret=1\r\nselectionmode=1\r\nextralinespacing=4\r\nmaxscrollwidth=200\r\nmaxundo=7\r\n"
        "options=$4000002\r\nrightedge=66\r\ntabwidth=5\r\ncolor=$112233\r\nrightedgecolor=255\r\n"
        "scrollhintcolor=$00FF00\r\nselback=$0000FF\r\nselfore=$FFFFFF\r\n"
        "[gutter]\r\nautosize=0\r\ngradient=0\r\nleadingzeros=1\r\nshowlinenumbers=0\r\nusefontstyle=0\r\n"
        "visible=1\r\nzerostart=1\r\ndigitcount=6\r\ngradientsteps=9\r\nlinenumberstart=3\r\nborderstyle="
        "2\r\n"
        "bordercolor=1\r\ncolor=2\r\ngradientendcolor=3\r\ngradientstartcolor=4\r\nwidth=41\r\n"
        "[gutterfont]\r\nname=Mono\r\nheight=-9\r\n"
        "[wrapglyph]\r\nvisible=0\r\nmaskcolor=5\r\n");
    load();
    const platform::TSynEdit& e = main->editor();
    // The switch sits in [general], yet it acts on the editor by taking away the colour of the
    // active line.
    EXPECT_EQ(e.ActiveLineColor(), platform::clNone) << "no active line without activelinehighlight";
    EXPECT_FALSE(e.InsertMode());
    EXPECT_TRUE(e.ReadOnly());
    EXPECT_EQ(e.ScrollHintFormat(), platform::shfTopLineOnly);
    EXPECT_TRUE(e.WordWrap());
    EXPECT_EQ(e.InsertCaret(), platform::ctHalfBlock);
    EXPECT_EQ(e.OverwriteCaret(), platform::ctHorizontalLine);
    EXPECT_EQ(e.SelectionMode(), platform::smLine);
    EXPECT_EQ(e.ExtraLineSpacing(), 4);
    EXPECT_EQ(e.MaxScrollWidth(), 200);
    EXPECT_EQ(e.MaxUndo(), 7);
    EXPECT_EQ(e.Options(), 0x4000002);
    EXPECT_EQ(e.RightEdge(), 66);
    EXPECT_EQ(e.TabWidth(), 5);
    EXPECT_EQ(e.Color(), 0x112233);
    EXPECT_EQ(e.RightEdgeColor(), 255);
    EXPECT_EQ(e.ScrollHintColor(), 0x00FF00);
    EXPECT_EQ(e.SelectedBackground(), 0x0000FF);
    EXPECT_EQ(e.SelectedForeground(), 0xFFFFFF);
    const platform::TSynGutter& g = *e.Gutter();
    EXPECT_FALSE(g.AutoSize());
    EXPECT_FALSE(g.Gradient());
    EXPECT_TRUE(g.LeadingZeros());
    EXPECT_FALSE(g.ShowLineNumbers());
    EXPECT_FALSE(g.UseFontStyle());
    EXPECT_TRUE(g.ZeroStart());
    EXPECT_EQ(g.DigitCount(), 6);
    EXPECT_EQ(g.GradientSteps(), 9);
    EXPECT_EQ(g.LineNumberStart(), 3);
    EXPECT_EQ(g.BorderStyle(), platform::gbsRight);
    EXPECT_EQ(g.BorderColor(), 1);
    EXPECT_EQ(g.Color(), 2);
    EXPECT_EQ(g.GradientEndColor(), 3);
    EXPECT_EQ(g.GradientStartColor(), 4);
    EXPECT_EQ(g.Width(), 41);
    EXPECT_EQ(g.RealWidth(), 41) << "without line numbers the stored width";
    EXPECT_EQ(g.Font().Name.toStdString(), "Mono");
    EXPECT_EQ(g.Font().Height, -9);
    EXPECT_FALSE(e.WordWrapGlyphVisible());
    EXPECT_EQ(e.WordWrapGlyphMaskColor(), 5);
    EXPECT_TRUE(main->statusBar().isHidden());
    EXPECT_EQ(main->recentFiles().capacity(), 3);
    // The menu has to follow the file too: read only, word wrap and line selection were all set
    // above, so their items must come up checked.
    EXPECT_TRUE(item("N162")->isChecked());
    EXPECT_TRUE(item("N173")->isChecked());
    EXPECT_TRUE(item("N43")->isChecked());
}

// Applies a record to the editor and reads it back into a fresh one. A field that is handled in
// one direction but not the other makes the two records differ.
TEST_F(Window, TakingTheEditorBackGivesTheRecordThatWasApplied)
{
    settings::Settings s;
    s.insertcaret = 1;
    s.selectionmode = 2;
    s.tabwidth = 3;
    // 0x123 has bits 0, 1, 5 and 8 set. Bit 5 (0x20) is the one the next test uses for dropped
    // files, so with acceptdrag off it must pass through the editor unchanged.
    s.options = 0x123;
    s.acceptdrag = false;
    s.gutter.digitcount = 7;
    s.gutter.zerostart = true;
    settings::applyToEditor(s, main->editor());
    settings::Settings back;
    // Set by hand to the same value as in s before the editor is read, because the comparison at
    // the end is between whole records.
    back.acceptdrag = false;
    settings::takeFromEditor(back, main->editor());
    EXPECT_TRUE(back == s);
}

TEST_F(Window, AcceptDragTakesDropFilesFromTheEditorButTheFileKeepsTheBit)
{
    // Bit 5 is added to the defaults so the test holds whether or not they already contain it.
    const int withDrop = settings::kDefaultEditorOptions | (1 << 5);
    file("[general]\r\nacceptdrag=1\r\n[editor]\r\noptions=" + QByteArray::number(withDrop) + "\r\n");
    load();
    EXPECT_FALSE(main->editor().HasOption(platform::eoDropFiles));
    // With acceptdrag on, the window takes the drops and the editor's own option is switched off.
    // Saving must therefore not copy the editor's options blindly, or the bit would vanish from
    // the file after one session.
    EXPECT_TRUE(main->acceptDrops());
    main->saveSettings();
    EXPECT_EQ(saved().readInteger(u"editor"_s, u"options"_s, 0), withDrop);
}

TEST_F(Window, FontHeightDecidesOverSize)
{
    // Size and height contradict each other on purpose. Height -13 means 13 pixels, and 13 * 72 /
    // 96 = 9.75 rounds to 10 points, so the stored size 20 has no effect.
    file("[font]\r\nsize=20\r\nheight=-13\r\nname=Courier New\r\nstyle=1\r\ncolor=$0000FF\r\n");
    load();
    const platform::TFont& f = main->editor().Font();
    EXPECT_EQ(f.Height, -13);
    EXPECT_EQ(f.Size, 10);
    EXPECT_EQ(f.ToQFont().pixelSize(), 13);
    EXPECT_TRUE(f.ToQFont().bold());
    // Colours keep red in the lowest byte, so $0000FF is pure red and not blue.
    EXPECT_EQ(main->editor().TextColor(), QColor(255, 0, 0));
}

TEST_F(Window, BackgroundWrittenEitherWayIsTheWindowColour)
{
    // Both texts are the same 32-bit value: 0xFF000005 read as a signed number is -16777211. It
    // names a system colour, so the background has to come from the palette's Base role and not
    // from its bytes.
    for (const char* value : {"0xFF000005", "-16777211"}) {
        start();
        file("[editor]\r\ncolor=" + QByteArray(value) + "\r\n");
        load();
        EXPECT_EQ(main->editor().Color(), settings::clWindow) << value;
        EXPECT_EQ(main->editor().BackgroundColor(), main->editor().palette().color(QPalette::Base)) << value;
    }
}

TEST_F(Window, PlacementFollowsTheWindowState)
{
    // The stored placement is the normal one, kept beside the maximized flag, so the window has
    // somewhere to return to when it is restored.
    file("[wndpos]\r\nheight=300\r\nleft=40\r\ntop=50\r\nwidth=500\r\nmaximized=1\r\n");
    load();
    EXPECT_TRUE(main->windowState() & Qt::WindowMaximized);
    struct Case {
        const char* name;
        Qt::WindowStates state;
        bool maximized;
        int left;
    };
    const Case cases[] = {
        {"closing maximized keeps the stored placement", Qt::WindowMaximized, true, 40},
        {"closing minimized writes maximized 0 and keeps the placement", Qt::WindowMinimized, false, 40},
        {"minimized from maximized is not maximized", Qt::WindowMinimized | Qt::WindowMaximized, false, 40},
    };
    // The cases run in order on one window and each saves over the file of the one before. Left 40
    // and width 500 must survive all three, since a maximized or minimized window has no normal
    // geometry of its own to store.
    for (const Case& c : cases) {
        main->setWindowState(c.state);
        main->saveSettings();
        // The fallback is the opposite of the expected value, so a missing key fails the check and
        // cannot pass by accident.
        EXPECT_EQ(saved().readBool(u"wndpos"_s, u"maximized"_s, !c.maximized), c.maximized) << c.name;
        EXPECT_EQ(saved().readInteger(u"wndpos"_s, u"left"_s, 0), c.left) << c.name;
        EXPECT_EQ(saved().readInteger(u"wndpos"_s, u"width"_s, 0), 500) << c.name;
        EXPECT_EQ(settings::current().wndpos.maximized, c.maximized) << c.name;
    }
    // Back in the normal state, the actual position and size replace the stored placement.
    main->setWindowState(Qt::WindowNoState);
    main->move(70, 80);
    main->resize(610, 420);
    main->saveSettings();
    EXPECT_FALSE(saved().readBool(u"wndpos"_s, u"maximized"_s, true));
    EXPECT_EQ(saved().readInteger(u"wndpos"_s, u"left"_s, 0), 70);
    EXPECT_EQ(saved().readInteger(u"wndpos"_s, u"top"_s, 0), 80);
    EXPECT_EQ(saved().readInteger(u"wndpos"_s, u"width"_s, 0), 610);
    EXPECT_EQ(saved().readInteger(u"wndpos"_s, u"height"_s, 0), 420);
}

TEST_F(Window, HistoriesAndRecentListComeBackInTheirOrder)
{
    // The search history has an empty entry at key 1, and the recent list holds two names that
    // differ just in case.
    file(
        "[searchhistory]\r\ncount=3\r\n0=one\r\n1=\r\n2=three\r\n"
        "[replacehistory]\r\ncount=1\r\n0=with\r\n"
        "[recenthistory]\r\ncount=3\r\n0=/new\r\n1=/mid\r\n2=/NEW\r\n");
    load();
    EXPECT_EQ(controller().lists().search.toStdString(), "one\r\nthree\r\n");
    EXPECT_EQ(controller().lists().replace.toStdString(), "with\r\n");
    EXPECT_EQ(main->recentFiles().files(), QStringList({u"/mid"_s, u"/NEW"_s}))
        << "added last to first, each on top; key 0 matches /NEW in another case and is ignored";
    main->saveSettings();
    // The empty entry is dropped and the rest close up: count falls from 3 to 2 and "three" moves
    // from key 2 to key 1.
    EXPECT_EQ(saved().readInteger(u"searchhistory"_s, u"count"_s, 0), 2);
    EXPECT_EQ(saved().readString(u"searchhistory"_s, u"1"_s, {}).toStdString(), "three");
    EXPECT_EQ(saved().readString(u"replacehistory"_s, u"0"_s, {}).toStdString(), "with");
    EXPECT_EQ(saved().readString(u"recenthistory"_s, u"0"_s, {}).toStdString(), "/mid");
}

TEST_F(Window, ARecentListLongerThanTenComesBackWhole)
{
    // The limit of 15 leaves room for all 12 entries, so any loss would come from the loading
    // itself. /f0 at the front shows that the order survives as well.
    QByteArray text = "[general]\r\nrecent=15\r\n[recenthistory]\r\ncount=12\r\n";
    for (int i = 0; i < 12; ++i) text += QByteArray::number(i) + "=/f" + QByteArray::number(i) + "\r\n";
    file(text);
    load();
    EXPECT_EQ(main->recentFiles().count(), 12);
    EXPECT_EQ(main->recentFiles().files().front().toStdString(), "/f0");
}

TEST_F(Window, ColumnSelectionByItsShortcutIsSavedAndComesBack)
{
    load();
    // Qt does not fire the shortcuts of a hidden window, so the key press needs the window shown.
    main->show();
    QTest::keyClick(&main->editor(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(main->editor().SelectionMode(), platform::smColumn);
    EXPECT_EQ(settings::current().selectionmode, 2);
    // Nothing has called saveSettings() here; the command itself wrote the file. The fallback -1
    // is no mode used here, so a missing key is noticed.
    EXPECT_EQ(saved().readInteger(u"editor"_s, u"selectionmode"_s, -1), 2);
    // The second start has just the file to go on, as the record was reset. The item, its
    // unchecked neighbour and the editor must agree on column mode, stored as 2.
    start();
    load();
    EXPECT_TRUE(item("N42")->isChecked());
    EXPECT_FALSE(item("N41")->isChecked());
    EXPECT_EQ(main->editor().SelectionMode(), platform::smColumn);
    item("N43")->trigger();
    EXPECT_EQ(main->editor().SelectionMode(), platform::smLine);
    EXPECT_EQ(saved().readInteger(u"editor"_s, u"selectionmode"_s, -1), 1);
}

TEST_F(Window, ColumnItemIsOffWhileAltSetsColumnMode)
{
    // Bit 0 alone is the option that gives Alt the column mode; while it is set, the menu item for
    // column selection is disabled.
    file("[editor]\r\noptions=1\r\n");
    load();
    EXPECT_FALSE(item("N42")->isEnabled());
}

TEST_F(Window, ReadOnlyTwiceLeavesTheEditorEditableAndSavesEachTime)
{
    load();
    item("N162")->trigger();
    EXPECT_TRUE(main->editor().ReadOnly());
    EXPECT_TRUE(item("N162")->isChecked());
    // Each save is read with the opposite value as fallback, false here and true below, so both
    // writes are proven to be in the file.
    EXPECT_TRUE(saved().readBool(u"editor"_s, u"readonly"_s, false));
    item("N162")->trigger();
    EXPECT_FALSE(main->editor().ReadOnly());
    EXPECT_FALSE(item("N162")->isChecked());
    EXPECT_FALSE(saved().readBool(u"editor"_s, u"readonly"_s, true));
    EXPECT_FALSE(settings::current().readonly);
}

// Read only belongs to the window: every way of putting another document into the editor keeps it.
TEST_F(Window, StoredReadOnlySurvivesEveryDocumentTheEditorGets)
{
    file("[editor]\r\nreadonly=1\r\n");
    const QString doc = dir.filePath(u"doc.txt"_s);
    ASSERT_TRUE(testutil::writeFile(doc, "text"));
    ASSERT_TRUE(main->start({doc}));
    // Takes everything by reference and looks up main at each call, so it also works on the new
    // window after start() further down. It checks the editor flag, the menu item, real typing and
    // the title, since each could lose the state separately.
    const auto stillReadOnly = [&](const char* after) {
        SCOPED_TRACE(after);
        EXPECT_TRUE(main->editor().ReadOnly());
        EXPECT_TRUE(item("N162")->isChecked());
        const QString before = main->editor().Lines().join(u'\n');
        QTest::keyClicks(&main->editor(), u"xy"_s);
        EXPECT_EQ(main->editor().Lines().join(u'\n'), before) << "typing changes nothing";
        main->refreshEnabling();
        EXPECT_TRUE(main->windowTitle().contains(u"(read only)"_s)) << main->windowTitle().toStdString();
    };
    stillReadOnly("opening a file named on the command line");
    item("N104")->trigger();
    stillReadOnly("revert");
    item("N63")->trigger();
    stillReadOnly("reopening in UTF-8");
    main->documents().openFile(doc);
    stillReadOnly("opening a file");
    main->documents().newDocument();
    stillReadOnly("a new document");
    // A second start is needed here because /n is a command-line argument and is handled during
    // start-up. The ini is written again, so this start does not depend on what the first window
    // left behind.
    start();
    file("[editor]\r\nreadonly=1\r\n");
    ASSERT_TRUE(main->start({u"/n"_s, dir.filePath(u"created.txt"_s)}));
    stillReadOnly("a file created with /n");
}

TEST_F(Window, WordWrapFromTheMenuIsNotStored)
{
    file("[editor]\r\nwordwrap=0\r\n");
    load();
    // Read after load(), so the comparison covers just what the menu command does to the file.
    const QByteArray before = testutil::readFile(ini());
    item("N173")->trigger();
    EXPECT_TRUE(main->editor().WordWrap());
    EXPECT_TRUE(item("N173")->isChecked());
    EXPECT_BYTES_EQ(before, testutil::readFile(ini()));
    main->saveSettings();  // closing writes the record, not the editor's wrap
    start();
    load();
    EXPECT_FALSE(main->editor().WordWrap());
    EXPECT_FALSE(item("N173")->isChecked());
}

TEST_F(Window, FontDialogCancelChangesNothingAndAChoiceIsStored)
{
    load();
    // Set to the wrong value first: finding false afterwards proves that the dialog was really
    // asked for and was told there is no printer.
    prompts->fontForPrinters = true;
    const platform::TFont before = main->editor().Font();
    // No font has been given to the prompter yet, which it answers like a cancelled dialog.
    item("N51")->trigger();
    EXPECT_TRUE(main->editor().Font() == before);
    EXPECT_FALSE(QFileInfo::exists(ini())) << "cancel writes nothing";
    EXPECT_FALSE(prompts->fontForPrinters) << "no printer here: screen fonts only";

    platform::TFont chosen = before;
    chosen.Name = u"DejaVu Sans Mono"_s;
    // 15 points at 96 dots per inch are 15 * 96 / 72 = 20 pixels, which the file stores as height
    // -20 beside size 15.
    chosen.SetSize(15);
    chosen.Style = 4;
    prompts->font = chosen;
    item("N51")->trigger();
    EXPECT_EQ(saved().readInteger(u"font"_s, u"height"_s, 0), -20);
    EXPECT_EQ(saved().readInteger(u"font"_s, u"size"_s, 0), 15);
    EXPECT_EQ(saved().readInteger(u"font"_s, u"style"_s, 0), 4);
    EXPECT_EQ(saved().readString(u"font"_s, u"name"_s, {}).toStdString(), "DejaVu Sans Mono");
    start();
    load();
    EXPECT_EQ(main->editor().Font().Height, -20);
}

TEST_F(Window, SettingsFolderAndProfile)
{
    QTemporaryDir config;
    const QByteArray oldXdg = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    // The window was built before the variable was set, so a folder worked out once in the
    // constructor would fail here.
    EXPECT_EQ(controller().settingsFolder().toStdString(), (config.path() + u'/').toStdString());
    // saveplace=0 in the profile next to the program ends portable mode. It must be there before
    // load(), and from then on the ini belongs in the settings folder and none may appear in the
    // program folder.
    ASSERT_TRUE(testutil::writeFile(dir.path() + u"/profile.ini"_s, "[settings]\r\nsaveplace=0\r\n"));
    load();
    EXPECT_FALSE(controller().portable());
    main->saveSettings();
    EXPECT_TRUE(QFileInfo::exists(config.path() + u"/norvane.ini"_s));
    EXPECT_FALSE(QFileInfo::exists(ini()));
    qputenv("XDG_CONFIG_HOME", oldXdg);
}

TEST_F(Window, RefusedWriteSaysWhereAndKeepsTheOldFile)
{
    // The padding makes the old file 4024 bytes long, far above the limit of 512 set below, so it
    // could not be rebuilt in full while the limit holds.
    const QByteArray old = "[editor]\r\ntabwidth=3\r\n" + QByteArray(4000, ';') + "\r\n";
    file(old);
    load();
    {
        // The limit ends with this block, before the file is read back and before other tests
        // write theirs.
        const testutil::FileSizeLimit limit(512);
        ASSERT_TRUE(limit.active());
        main->saveSettings();
    }
    ASSERT_EQ(prompts->messages.size(), 1);
    EXPECT_TRUE(prompts->messages[0].startsWith(u"Unable to write to "_s + ini()))
        << prompts->messages[0].toStdString();
    // Byte for byte the same, so a failed save may not have emptied or shortened the file before
    // it found out that it could not write.
    EXPECT_BYTES_EQ(old, testutil::readFile(ini()));
}

TEST(FontDialog, OffersFixedPitchFacesOnlyAndCancelGivesNothing)
{
    QStringList offered;
    // chooseFixedFont() blocks until its dialog closes, so the work is queued first and runs once
    // the dialog's event loop turns. It has to close the dialog itself, or the call would not
    // return.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        // The modal window is not the QFontDialog itself but a dialog that contains one, hence the
        // search among its children.
        auto* fonts = modal->findChild<QFontDialog*>();
        ASSERT_NE(fonts, nullptr);
        // The first list of the font dialog holds the families.
        const auto lists = fonts->findChildren<QListView*>();
        ASSERT_FALSE(lists.isEmpty());
        const QAbstractItemModel* model = lists.front()->model();
        for (int r = 0; r < model->rowCount(); ++r) offered << model->index(r, 0).data().toString();
        static_cast<QDialog*>(modal)->reject();
    });
    platform::TFont current;
    EXPECT_FALSE(settings::chooseFixedFont(nullptr, current, false).has_value());
    ASSERT_FALSE(offered.isEmpty());
    for (const QString& family : offered)
        EXPECT_TRUE(QFontDatabase::isFixedPitch(family)) << family.toStdString();
}

// OK without touching anything gives back the font the dialog was started with, whatever it
// is: the dialog must not preselect another style or face, nor round the size.
TEST(FontDialog, OkWithNothingChangedChangesNothing)
{
    const QString fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    const QString proportional = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    struct Case {
        const char* name;
        QString family;
        // Bits: 1 bold, 2 italic, 4 underline, 8 strike-out, so 3 is bold italic and 4 | 8 has
        // both lines.
        int style;
        int height;  // pixels, negative; 0 = Size 10
        int pitch;
        platform::TColor color;
    };
    // The last three cases are the hard ones. 15 pixels are 11.25 points, which no whole size
    // matches, and the last two faces may be missing from the dialog's list, so the result cannot
    // simply be read off what is selected there.
    const Case cases[] = {
        {"the system's fixed face, regular", fixed, 0, 0, 0, platform::TColor(0xFF000008)},
        {"bold", fixed, 1, 0, 0, platform::TColor(0xFF000008)},
        {"italic", fixed, 2, 0, 0, 0x000080},
        {"bold italic", fixed, 3, 0, 2, 0x000080},
        {"underline and strike-out", fixed, 4 | 8, 0, 2, 0xFF0000},
        {"a pixel height between two point sizes", fixed, 0, -15, 2, 0x123456},
        {"a face that is not installed", u"Courier New"_s, 0, 0, 0, platform::TColor(0xFF000008)},
        {"a proportional face the dialog does not list", proportional, 1, 0, 1, 0x000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::TFont current;
        current.Name = c.family;
        current.Style = c.style;
        current.Pitch = c.pitch;
        current.Color = c.color;
        // With 0 the font keeps the size it was constructed with.
        if (c.height) current.SetHeight(c.height);
        QFont shown;
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            // Read before accept(), while the dialog still shows its starting selection; shown
            // lives outside the lambda and is checked after the call returns.
            if (auto* fonts = modal->findChild<QFontDialog*>()) shown = fonts->currentFont();
            static_cast<QDialog*>(modal)->accept();
        });
        const std::optional<platform::TFont> chosen = settings::chooseFixedFont(nullptr, current, false);
        ASSERT_TRUE(chosen.has_value());
        // Shown as it is, on the face drawn or, where the dialog does not list that one, on
        // a fixed face it does.
        EXPECT_EQ(shown.bold(), bool(c.style & 1)) << shown.styleName().toStdString();
        EXPECT_EQ(shown.italic(), bool(c.style & 2)) << shown.styleName().toStdString();
        EXPECT_EQ(shown.underline(), bool(c.style & 4));
        EXPECT_EQ(shown.strikeOut(), bool(c.style & 8));
        // The result is compared with the font passed in, not with the one shown, as the dialog
        // may stand on a substitute face. Name, height and pitch must still come back as they
        // were.
        EXPECT_EQ(chosen->Name.toStdString(), current.Name.toStdString());
        EXPECT_EQ(chosen->Style, current.Style);
        EXPECT_EQ(chosen->Height, current.Height);
        EXPECT_EQ(chosen->Size, current.Size);
        EXPECT_EQ(chosen->Pitch, current.Pitch);
        EXPECT_EQ(chosen->Color, current.Color);
    }
}

// Tests the conversion alone, without opening a dialog: a QFont, a colour and the previous font go
// in, and the new editor font comes out.
TEST(FontDialog, AChoiceBecomesAFontOfTheChosenSize)
{
    QFont chosen(u"DejaVu Sans Mono"_s);
    chosen.setPointSize(12);
    chosen.setItalic(true);
    chosen.setStrikeOut(true);
    platform::TFont current;
    current.Charset = 204;
    const platform::TFont f = settings::fontFromChoice(chosen, 0x0000FF, current);
    EXPECT_EQ(f.Name.toStdString(), "DejaVu Sans Mono");
    EXPECT_EQ(f.Size, 12);
    // 12 points are 12 * 96 / 72 = 16 pixels, negative as in the other heights here.
    EXPECT_EQ(f.Height, -16);
    EXPECT_EQ(f.Style, 2 | 8);
    EXPECT_EQ(f.Color, 0x0000FF);
    // A real choice sets the pitch to 2, whereas OK with nothing changed leaves the pitch as it
    // was.
    EXPECT_EQ(f.Pitch, 2);
    EXPECT_EQ(f.Charset, 204) << "what the dialog does not show stays";
}

}  // namespace
