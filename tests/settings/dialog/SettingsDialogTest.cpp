// The settings dialog: its controls and ranges, the table tying each property to its key,
// and Options > Settings driven through the main window with the dialog answered by the test.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <climits>
#include <functional>

#include "app/MainWindow.h"
#include "app/StatusBar.h"
#include "platform/editor/TSynEdit.h"
#include "platform/ini/IniFile.h"
#include "settings/EditorSettings.h"
#include "settings/Settings.h"
#include "settings/SettingsFields.h"
#include "settings/SettingsFile.h"
#include "settings/dialog/SettingsDialog.h"
#include "shell/RecentFiles.h"
#include "shell/TrayController.h"
#include "support/FakeWindow.h"
#include "support/TestUtil.h"
#include "support/WidgetTree.h"

using settings::Settings;
using settings::SettingsDialog;
using settings::dialog::Values;

namespace {

// --- the form ---

// Pages, captions, placement, labels and their controls, list items, ranges and translation
// tags, as a golden file: a change to the form shows as a diff of
// data/SettingsDialog.tree (the test writes .tree.new beside it to review).
TEST(SettingsDlgForm, WidgetTreeIsTheGoldenOne)
{
    SettingsDialog dlg;
    // An empty result means the trees match; otherwise the returned text becomes the message of
    // the failed check. The path is built by joining adjacent string literals, so
    // NORVANE_TEST_DATA must itself be a literal.
    EXPECT_EQ(testutil::compareWithGolden(testutil::widgetTree(dlg),
                                          QStringLiteral(NORVANE_TEST_DATA "/data/SettingsDialog.tree")),
              "");
    EXPECT_EQ(dlg.pages()->currentIndex(), 0) << "Application is shown first";
    EXPECT_EQ(dlg.editorPages()->currentIndex(), 0);
    // SetFixedSize holds the dialog at its size hint, so the user can't resize it.
    EXPECT_EQ(dlg.layout()->sizeConstraint(), QLayout::SetFixedSize);
}

// One dialog is shown three times and closed a different way each time; closing only hides it, so
// the same object can be shown again.
TEST(SettingsDlgForm, ApplyIsTheDefaultAndAccepts_CancelAndEscapeReject)
{
    SettingsDialog dlg;
    EXPECT_EQ(dlg.applyButton()->text(), "Apply");
    EXPECT_EQ(dlg.cancelButton()->text(), "Cancel");
    EXPECT_TRUE(dlg.applyButton()->isDefault());
    dlg.show();
    dlg.applyButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    dlg.show();
    dlg.cancelButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    // The Cancel click has already left Rejected behind. Setting Accepted first means the check
    // below passes only if Escape really rejects the dialog.
    dlg.setResult(QDialog::Accepted);
    dlg.show();
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_FALSE(dlg.isVisible());
}

TEST(SettingsDlgForm, SpinEditsKeepTheirValuesInRange)
{
    // The lowest and highest value that spin box n may hold.
    struct Row {
        int n;
        int min, max;
    };
    const Row ranges[] = {{1, 1, INT_MAX},       {2, 1, INT_MAX}, {3, 0, INT_MAX},
                          {4, INT_MIN, INT_MAX}, {5, 1, 256},     {6, 2, INT_MAX},
                          {7, 0, INT_MAX},       {8, 2, INT_MAX}, {9, 0, INT_MAX}};
    // A value to put into spin box n and the value expected back once the box has limited it to
    // its range.
    struct Set {
        const char* name;
        int n, value, kept;
    };
    // Box 5 runs from 1 to 256, so 300 comes back as 256 and 0 as 1, while 256 itself is
    // untouched. Box 4 spans the whole int range, so both -7 and INT_MIN pass through.
    const Set sets[] = {
        {"tab width 0 becomes 1", 5, 0, 1},
        {"tab width 300 becomes 256", 5, 300, 256},
        {"tab width 256 stays", 5, 256, 256},
        {"digit count 1 becomes 2", 6, 1, 2},
        {"gradient steps 0 becomes 2", 8, 0, 2},
        {"right edge takes a negative number", 4, -7, -7},
        {"right edge takes the smallest integer", 4, INT_MIN, INT_MIN},
        {"undo limit -1 becomes 0", 3, -1, 0},
        {"recent capacity 0 becomes 1", 1, 0, 1},
        {"scroll width takes the largest integer", 2, INT_MAX, INT_MAX},
        {"line number start -1 becomes 0", 7, -1, 0},
        {"line spacing -1 becomes 0", 9, -1, 0},
    };
    SettingsDialog dlg;
    for (const Row& r : ranges) {
        EXPECT_EQ(dlg.spinBox(r.n)->minimum(), r.min) << "Spin" << r.n;
        EXPECT_EQ(dlg.spinBox(r.n)->maximum(), r.max) << "Spin" << r.n;
    }
    // Each row writes and reads back its own box, so what earlier rows left in the dialog doesn't
    // matter.
    for (const Set& s : sets) {
        dlg.setSpinValue(s.n, s.value);
        EXPECT_EQ(dlg.spinValue(s.n), s.kept) << s.name;
    }
}

// Item i of the option list stands for option i, whatever its caption.
TEST(SettingsDlgForm, OptionListItemsAreTheOptionBits)
{
    using namespace settings;
    // The option's number serves twice below: as the row in the list widget and as the bit
    // position in the options mask.
    struct Row {
        TSynEditorOption option;
        const char* caption;
    };
    const Row rows[] = {
        {eoAltSetsColumnMode, "Alt Sets Column Mode"},
        {eoAutoIndent, "Auto Indent"},
        {eoAutoSizeMaxScrollWidth, "Auto Size Maximum Scroll Width"},
        {eoDisableScrollArrows, "Disable Scroll Arrows"},
        {eoDragDropEditing, "Drag Drop Editing"},
        {eoDropFiles, "Drop Files"},
        {eoEnhanceHomeKey, "Enhance Home Key"},
        {eoEnhanceEndKey, "Enhance End Key"},
        {eoGroupUndo, "Group Undo"},
        {eoHalfPageScroll, "Half Page Scroll"},
        {eoHideShowScrollbars, "Hide/Show Scrollbars"},
        {eoKeepCaretX, "Keep Caret X"},
        {eoNoCaret, "No Caret"},
        {eoNoSelection, "No Selection"},
        {eoRightMouseMovesCursor, "Right Mouse Moves Cursor"},
        {eoScrollByOneLess, "Scroll By One Less"},
        {eoScrollHintFollows, "Scroll Hint Follows Cursor"},
        {eoScrollPastEof, "Scroll Past End Of File"},
        {eoScrollPastEol, "Scroll Past End Of Line"},
        {eoShowScrollHint, "Show Scroll Hint"},
        {eoShowSpecialChars, "Show Special Chars"},
        {eoSmartTabDelete, "Smart Tab Delete"},
        {eoSmartTabs, "Smart Tabs"},
        {eoSpecialLineDefaultFg, "Special Line Default Foreground"},
        {eoTabIndent, "Tab Indent"},
        {eoTabsToSpaces, "Tabs To Spaces"},
        {eoTrimTrailingSpaces, "Trim Trailing Spaces"},
    };
    SettingsDialog dlg;
    // This has to stop the test on failure: QListWidget::item() returns null for a row past the
    // end, and the loop dereferences what it gets.
    ASSERT_EQ(dlg.optionList()->count(), kEditorOptionCount);
    for (const Row& r : rows) {
        QListWidgetItem* item = dlg.optionList()->item(r.option);
        EXPECT_EQ(item->text(), r.caption);
        EXPECT_TRUE(item->flags() & Qt::ItemIsUserCheckable) << r.caption;

        // First direction, mask to list. With eoDropFiles, number 5, the mask is 1 << 5 = 32, and
        // item 5 alone may be checked among all the items.
        Values v;
        v.options = OptionBit(r.option);
        dlg.setValues(v);
        for (int i = 0; i < kEditorOptionCount; ++i)
            EXPECT_EQ(dlg.optionChecked(i), i == r.option) << r.caption << ": item " << i;

        // Second direction, list to mask. The default values must clear the list first, or bits
        // left from the step above would be read back along with the one item checked here.
        dlg.setValues(Values{});
        item->setCheckState(Qt::Checked);
        EXPECT_EQ(dlg.values().options, OptionBit(r.option)) << r.caption;
    }
}

TEST(SettingsDlgForm, ValuesGoInAndComeBackUnchanged)
{
    Values v;
    // Boxes 1, 4, 7 and so on are on and the others off, so both states make the trip.
    for (int i = 0; i < settings::dialog::kCheckCount; ++i) v.chk[i] = i % 3 == 0;
    // Each number must lie within its box's range, or the box would change it and the comparison
    // would fail. Several sit right on a limit: 256 is the most box 5 takes, and 2 is the least
    // box 8 takes.
    v.spn = {3, 7, 0, -40, 256, 9, 0, 2, 5};
    // These are list positions counted from 0, and each must exist in its combo box to come back.
    v.cmb = {3, 2, 0, 1};
    // The list has 27 items, so only bits 0 to 26 can survive the trip. This pattern uses bit 26,
    // the last one, and has nothing above it.
    v.options = 0x5A5A5A5 & ((1 << 27) - 1);
    SettingsDialog dlg;
    dlg.setValues(v);
    EXPECT_EQ(dlg.values(), v);
}

// --- the table of properties and keys ---

// Each property reads one key when the dialog opens and writes the same key on Apply: a
// row changes that key alone and that property alone, and the two must match both ways. The
// field table names the key of each property (its control column is checked against
// tests/settings/data/fields.txt); the option list has rows of its own.
TEST(SettingsDlgValues, EachPropertyIsItsKey)
{
    // One edit expressed twice: key makes it in the settings record, value makes it in the
    // dialog's values. The loop at the end checks that each form converts into the other.
    struct Row {
        std::string property;
        std::function<void(Settings&)> key;
        std::function<void(Values&)> value;
    };
    std::vector<Row> rows;
    for (const settings::Field& field : settings::settingsFields()) {
        // The lambdas below run after this loop has ended, so they keep this pointer by value. It
        // points into the field table, which must therefore outlive the rows.
        const settings::Field* f = &field;
        // Gives a value that differs from the present one yet stays valid. A bool is negated; a
        // number steps on by one and wraps after the field's highest value, so with high = 3 a 2
        // becomes 3 and a 3 becomes (3 + 1) % 4 = 0.
        const auto flipped = [f](const Settings& s) {
            const settings::Value v = f->get(s);
            if (const bool* b = std::get_if<bool>(&v)) return settings::Value(!*b);
            return settings::Value(
                qint32((std::get<qint32>(v) + 1) % (int(f->high) + 1)));  // a list position
        };
        // A combo box may stand for a bool key as well as a number, so false counts as position 0
        // and true as position 1.
        const auto position = [](const settings::Value& v) {
            return std::holds_alternative<bool>(v) ? int(std::get<bool>(v)) : std::get<qint32>(v);
        };
        // A field may have no control, and a std::string can't be built from a null pointer.
        const std::string property = f->control ? f->control : "";
        const auto key = [f, flipped](Settings& s) { f->set(s, flipped(s)); };
        // controlNumber serves as the condition too: 0 means the field's control isn't of this
        // kind. Control numbers start at 1 and the arrays at 0, hence n - 1 throughout.
        if (const int n = f->controlNumber("Chk"))
            rows.push_back({property, key, [n](Values& v) { v.chk[n - 1] = !v.chk[n - 1]; }});
        // Adding n gives each spin box a number of its own, so two mixed-up keys can't pass for
        // each other. No dialog takes part here, so 1005 for box 5 isn't cut to its limit of 256.
        if (const int n = f->controlNumber("Spn"))
            rows.push_back({property, [f, n](Settings& s) { f->set(s, qint32(1000 + n)); },
                            [n](Values& v) { v.spn[n - 1] = 1000 + n; }});
        if (const int n = f->controlNumber("Cmb")) {
            // The position is worked out from a default record, the same starting point as base
            // below, so it equals what key will write there.
            const int p = position(flipped(Settings()));
            rows.push_back({property, key, [n, p](Values& v) { v.cmb[n - 1] = p; }});
        }
    }
    // A field that lost its control name would simply produce no row and go untested; the count
    // catches that. It must come before the option rows are added, since those belong to no
    // numbered control.
    ASSERT_EQ(rows.size(), std::size_t(settings::dialog::kCheckCount + settings::dialog::kSpinCount +
                                       settings::dialog::kComboCount));
    // The one row whose single edit touches two parts of the record: setting the bit must also
    // turn acceptdrag off, and the record made by Apply has to show both.
    rows.push_back({"option bit 5 turns the window's drop target off",
                    [](Settings& s) {
                        s.options |= settings::OptionBit(settings::eoDropFiles);
                        s.acceptdrag = false;
                    },
                    [](Values& v) { v.options |= settings::OptionBit(settings::eoDropFiles); }});
    // This row takes a bit out where the one above puts one in, and it uses the last item of the
    // list.
    rows.push_back({"option bit 26",
                    [](Settings& s) { s.options &= ~settings::OptionBit(settings::eoTrimTrailingSpaces); },
                    [](Values& v) { v.options &= ~settings::OptionBit(settings::eoTrimTrailingSpaces); }});
    const Settings base;
    const Values shown = settings::dialog::valuesFromRecord(base);
    EXPECT_EQ(shown.options, settings::kDefaultEditorOptions);
    for (const Row& r : rows) {
        // Record to dialog. The whole set of values is compared, so a key that also moved some
        // other control fails here.
        Settings changed = base;
        r.key(changed);
        Values edited = shown;
        r.value(edited);
        EXPECT_EQ(settings::dialog::valuesFromRecord(changed), edited) << r.property << " shows its key";
        // Dialog to record. Starting again from the untouched base makes any extra key that gets
        // written show up as a difference.
        Settings applied = base;
        settings::dialog::valuesToRecord(edited, applied);
        EXPECT_EQ(applied, changed) << r.property << " sets its key and no other";
    }
}

// --- Options > Settings through the main window ---

class SettingsCommand : public ::testing::Test {
protected:
    // Gives each test a fresh folder, default settings and a started window whose prompts are
    // answered by the fake.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The record is shared by the whole process, so what an earlier test applied would
        // otherwise carry over into this one. It must be reset before the window starts.
        settings::current() = Settings{};
        auto fake = std::make_unique<testutil::FakePrompter>();
        // The raw pointer is taken before ownership moves into the window, because fake is empty
        // afterwards. It may be used only as long as the prompter's new owner keeps it alive.
        prompts = fake.get();
        prompts->fallback = QMessageBox::Ok;
        // No printer, whatever this machine has.
        main = std::make_unique<app::MainWindow>(std::move(fake), [] { return false; });
        main->setProgramFolder(dir.path() + u'/');  // no profile.ini: the settings file lies here
        ASSERT_TRUE(main->start({}));
    }
    void TearDown() override
    {
        // A message the fake still holds at the end fails the test and is printed, so tests that
        // expect no message box needn't check for it.
        EXPECT_TRUE(prompts->messages.isEmpty()) << prompts->messages.join(u'\n').toStdString();
    }

    // Runs the command; edit changes the dialog before it closes with Apply (true) or
    // Cancel. Returns what the dialog showed when it opened.
    Values run(const std::function<void(SettingsDialog&)>& edit, bool apply)
    {
        Values shown;
        // The handler refers to this call's locals, so it is meant for the one trigger below; each
        // call installs a new one.
        prompts->dialog = [&](QDialog& d) {
            // A cast to a reference throws std::bad_cast if the command opens some other dialog,
            // so a wrong one can't go unnoticed.
            auto& dlg = dynamic_cast<SettingsDialog&>(d);
            // Read before edit runs, so the result is the opening state even when the test changes
            // the dialog.
            shown = dlg.values();
            // Boxes 16 to 18 go to elements 0 to 2, so a test can look at their enabled state
            // after the dialog has closed.
            for (int n : {16, 17, 18}) printEnabled[n - 16] = dlg.checkBox(n)->isEnabled();
            if (edit) edit(dlg);
            // This code takes the place of a button click: the window acts on it as the dialog's
            // outcome.
            return int(apply ? QDialog::Accepted : QDialog::Rejected);
        };
        // trigger() calls the connected handler directly, so the dialog has been answered and
        // shown is filled by the time it returns.
        item("N32")->trigger();
        return shown;
    }
    QString iniPath() const { return dir.filePath("norvane.ini"); }
    platform::IniFile savedFile() const
    {
        platform::IniFile ini(iniPath());
        EXPECT_TRUE(ini.load());
        return ini;
    }
    // Reads the file through the program's own loader into a new record, so the result doesn't
    // lean on settings::current().
    Settings savedRecord() const
    {
        Settings s;
        settings::Lists lists;
        settings::loadSettingsFile(iniPath(), s, lists, QRect(0, 0, 800, 600));
        return s;
    }
    QAction* item(const char* id) const { return main->commands().item(QString::fromLatin1(id)); }
    bool itemEnabled(const char* id) const { return item(id)->isEnabled(); }
    bool itemChecked(const char* id) const { return item(id)->isChecked(); }
    QSystemTrayIcon* trayIcon() const { return main->controller<shell::TrayController>()->trayIcon(); }

    // Declared before main so that it is destroyed after it: members go in reverse order, and the
    // folder must outlast the window that uses it.
    QTemporaryDir dir;
    std::unique_ptr<app::MainWindow> main;
    testutil::FakePrompter* prompts = nullptr;
    // Starts as true so that a later false proves the dialog was opened and its boxes were looked
    // at.
    bool printEnabled[3] = {true, true, true};
};

TEST_F(SettingsCommand, OpensOnTheWindowsPresentState)
{
    // Changed behind the record's back: the dialog shows what the window runs with.
    main->editor().SetTabWidth(3);
    main->editor().Gutter()->SetLeadingZeros(true);
    main->statusBar().hide();
    main->recentFiles().setCapacity(4);
    item("N173")->trigger();  // word wrap through the menu
    // These three are changed in the record and not in the editor, as the dialog takes them from
    // there. The changes above go to the window's own parts instead.
    settings::current().pasteaftercaret = true;
    settings::current().print.linenumbers = true;
    settings::current().activelinehighlight = false;

    // No edit and Cancel: the test only looks.
    const Values shown = run(nullptr, false);
    EXPECT_TRUE(shown.chk[10 - 1]) << "Chk10 word wrap, as the menu left it";
    EXPECT_EQ(shown.spn[5 - 1], 3) << "Spn5 tab width";
    EXPECT_TRUE(shown.chk[12 - 1]) << "Chk12 leading zeros";
    EXPECT_FALSE(shown.chk[8 - 1]) << "Chk8 status bar";
    EXPECT_EQ(shown.spn[1 - 1], 4) << "Spn1 recent capacity";
    EXPECT_TRUE(shown.chk[4 - 1]) << "Chk4 paste after caret";
    EXPECT_TRUE(shown.chk[18 - 1]) << "Chk18 print line numbers, though disabled";
    EXPECT_FALSE(shown.chk[19 - 1]) << "Chk19 active line";
    // The option list is compared as a whole mask with what the editor holds.
    EXPECT_EQ(shown.options, main->editor().Options());
    EXPECT_EQ(shown.cmb[3 - 1], 1) << "Cmb3 scroll hint top to bottom";
    EXPECT_EQ(shown.cmb[2 - 1], 3) << "Cmb2 overwrite caret block";
    EXPECT_FALSE(printEnabled[0] || printEnabled[1] || printEnabled[2])
        << "no printer: the Print boxes are off";
    EXPECT_FALSE(QFile::exists(iniPath())) << "opening alone saves nothing";
}

TEST_F(SettingsCommand, CancelAfterChangingEverythingChangesNothing)
{
    // Saving first puts a file in place, so that the byte comparison at the end has something to
    // compare.
    main->saveSettings();
    const QByteArray fileBefore = testutil::readFile(iniPath());
    const Settings recordBefore = settings::current();
    // Both snapshots start from a default record and are filled from the editor, so they can
    // differ only in what takeFromEditor reads.
    Settings editorBefore;
    settings::takeFromEditor(editorBefore, main->editor());
    const platform::TColor activeBefore = main->editor().ActiveLineColor();
    const bool n42 = itemEnabled("N42"), n74 = itemEnabled("N74"), drops = main->acceptDrops();

    run(
        [](SettingsDialog& d) {
            Values v = d.values();
            for (bool& c : v.chk) c = !c;
            // 77 is within the range of all nine boxes, so it goes in as it is.
            for (int& s : v.spn) s = 77;
            // Position 0 becomes 1 and any other becomes 0, so each combo box moves and stays on
            // an item it has.
            for (int& c : v.cmb) c = c == 0 ? 1 : 0;
            // Inverting also sets the bits above the 27 options; the mask removes them again.
            v.options = ~v.options & ((1 << 27) - 1);
            d.setValues(v);
        },
        false);

    EXPECT_EQ(settings::current(), recordBefore);
    Settings editorAfter;
    settings::takeFromEditor(editorAfter, main->editor());
    EXPECT_EQ(editorAfter, editorBefore);
    EXPECT_EQ(main->editor().ActiveLineColor(), activeBefore);
    EXPECT_FALSE(main->statusBar().isHidden());
    EXPECT_EQ(main->recentFiles().capacity(), 10);
    EXPECT_EQ(itemEnabled("N42"), n42);
    EXPECT_EQ(itemEnabled("N74"), n74);
    EXPECT_EQ(main->acceptDrops(), drops);
    // Box 7 was flipped as well, but without Apply no tray icon may appear.
    EXPECT_EQ(trayIcon(), nullptr);
    EXPECT_BYTES_EQ(fileBefore, testutil::readFile(iniPath()));
}

TEST_F(SettingsCommand, ApplyPutsEveryValueBackThenSaves)
{
    using namespace platform;
    run(
        [](SettingsDialog& d) {
            d.setChecked(1, true);   // read only
            d.setChecked(2, false);  // gutter font style
            d.setChecked(8, false);  // status bar
            d.setChecked(9, false);  // gutter
            d.setChecked(10, true);  // word wrap
            d.setChecked(12, true);  // leading zeros
            d.setChecked(14, true);  // zero start
            d.setChecked(4, true);   // paste after caret
            d.setChecked(5, false);  // scan dropped folders
            d.setSpinValue(1, 5);    // recent
            d.setSpinValue(2, 300);  // scroll width
            d.setSpinValue(3, 12);   // undo
            d.setSpinValue(4, -3);   // right edge
            d.setSpinValue(5, 4);    // tab width
            d.setSpinValue(6, 6);    // digit count
            d.setSpinValue(7, 0);    // line number start
            d.setSpinValue(8, 9);    // gradient steps
            d.setSpinValue(9, 2);    // line spacing
            d.setListIndex(1, 2);    // insert caret half block
            d.setListIndex(2, 0);    // overwrite caret vertical line
            d.setListIndex(3, 0);    // scroll hint top line only
            d.setListIndex(4, 1);    // line selection
            d.setOptionChecked(eoTabsToSpaces, true);
            d.setOptionChecked(eoAutoIndent, false);
        },
        true);

    // The results are checked in turn on the editor, the menu, the record and the file, as Apply
    // has to bring all four into line.
    TSynEdit& e = main->editor();
    EXPECT_TRUE(e.ReadOnly());
    EXPECT_FALSE(e.Gutter()->UseFontStyle());
    EXPECT_FALSE(e.Gutter()->Visible());
    EXPECT_TRUE(e.WordWrap());
    EXPECT_TRUE(e.Gutter()->LeadingZeros());
    EXPECT_TRUE(e.Gutter()->ZeroStart());
    EXPECT_EQ(e.MaxScrollWidth(), 300);
    EXPECT_EQ(e.MaxUndo(), 12);
    EXPECT_EQ(e.RightEdge(), -3);
    EXPECT_EQ(e.TabWidth(), 4);
    EXPECT_EQ(e.Gutter()->DigitCount(), 6);
    EXPECT_EQ(e.Gutter()->LineNumberStart(), 0);
    EXPECT_EQ(e.Gutter()->GradientSteps(), 9);
    EXPECT_EQ(e.ExtraLineSpacing(), 2);
    EXPECT_EQ(e.InsertCaret(), ctHalfBlock);
    EXPECT_EQ(e.OverwriteCaret(), ctVerticalLine);
    EXPECT_EQ(e.ScrollHintFormat(), shfTopLineOnly);
    EXPECT_EQ(e.SelectionMode(), smLine);
    EXPECT_TRUE(e.HasOption(eoTabsToSpaces));
    EXPECT_FALSE(e.HasOption(eoAutoIndent));
    EXPECT_TRUE(main->statusBar().isHidden());
    EXPECT_EQ(main->recentFiles().capacity(), 5);

    EXPECT_TRUE(itemChecked("N162")) << "Read only";
    EXPECT_TRUE(itemChecked("N173")) << "Word wrap";
    EXPECT_TRUE(itemChecked("N43")) << "Selection > Line";
    EXPECT_FALSE(itemChecked("N41"));

    const Settings& s = settings::current();
    EXPECT_TRUE(s.readonly && s.wordwrap && s.pasteaftercaret);
    EXPECT_FALSE(s.statusbar || s.scandropfolders || s.gutter.visible || s.gutter.usefontstyle);
    EXPECT_EQ(s.recent, 5);
    EXPECT_EQ(s.options, e.Options());
    EXPECT_EQ(s.selectionmode, smLine);
    // The record keeps this setting as a bool; false corresponds to position 0 of the list, chosen
    // above.
    EXPECT_FALSE(s.scrollhintformat);

    // The save comes last: the file holds the record as Apply left it.
    Settings saved = savedRecord();
    // Copying the placement across leaves it out of the comparison.
    saved.wndpos = s.wndpos;
    EXPECT_EQ(saved, s);
    // Looks at the text in the file itself, since a fault shared by saving and loading would
    // cancel out in the comparison above.
    EXPECT_EQ(savedFile().readString("editor", "rightedge", ""), "-3");
}

// With the window's own prompter the dialog runs modally, and its own buttons decide.
TEST_F(SettingsCommand, TheModalDialogsButtonsDecide)
{
    // A second window, built without a fake prompter, that shares the test's folder; iniPath()
    // therefore names its settings file too.
    app::MainWindow real;
    real.setProgramFolder(dir.path() + u'/');
    ASSERT_TRUE(real.start({}));
    const auto answer = [](bool apply) {
        // The timer must be started before the command is triggered, because trigger() doesn't
        // return until the modal dialog closes. The timer then fires inside the dialog's own event
        // loop. apply is captured by value, as answer has returned by then.
        QTimer::singleShot(0, [apply] {
            auto* dlg = qobject_cast<SettingsDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dlg);
            dlg->setChecked(10, true);
            (apply ? dlg->applyButton() : dlg->cancelButton())->click();
        });
    };
    // Cancel goes first: once Apply has written the file, its absence could no longer be checked.
    answer(false);
    real.commands().item("N32")->trigger();
    EXPECT_FALSE(real.editor().WordWrap());
    EXPECT_FALSE(QFile::exists(iniPath()));
    answer(true);
    real.commands().item("N32")->trigger();
    EXPECT_TRUE(real.editor().WordWrap());
    EXPECT_EQ(savedFile().readString("editor", "wordwrap", ""), "1");
}

TEST_F(SettingsCommand, DropFilesHandsDroppingToTheEditor)
{
    using platform::eoDropFiles;
    ASSERT_TRUE(main->acceptDrops());
    run([](SettingsDialog& d) { d.setOptionChecked(eoDropFiles, true); }, true);
    EXPECT_FALSE(main->acceptDrops());
    EXPECT_TRUE(main->editor().HasOption(eoDropFiles));
    EXPECT_EQ(savedFile().readString("general", "acceptdrag", ""), "0");
    // Bit 5 is eoDropFiles. The file carries the choice twice, as this bit and as acceptdrag, and
    // the two are opposites.
    EXPECT_NE(savedFile().readInteger("editor", "options", 0) & (1 << 5), 0);

    // The values returned are those from before the edit, so this one call checks what the first
    // Apply left and then undoes it.
    const Values shown = run([](SettingsDialog& d) { d.setOptionChecked(eoDropFiles, false); }, true);
    EXPECT_NE(shown.options & (1 << 5), 0) << "the next opening shows it checked";
    EXPECT_TRUE(main->acceptDrops());
    EXPECT_FALSE(main->editor().HasOption(eoDropFiles));
    EXPECT_EQ(savedFile().readString("general", "acceptdrag", ""), "1");
}

TEST_F(SettingsCommand, AltSetsColumnModeTakesColumnAway)
{
    using platform::eoAltSetsColumnMode;
    ASSERT_TRUE(itemEnabled("N42"));
    run([](SettingsDialog& d) { d.setOptionChecked(eoAltSetsColumnMode, true); }, true);
    EXPECT_FALSE(itemEnabled("N42"));
    // Applying again without a change sends the same option through once more, which must not
    // bring the item back.
    run(nullptr, true);
    EXPECT_FALSE(itemEnabled("N42")) << "stays away until the option is cleared";
    run([](SettingsDialog& d) { d.setOptionChecked(eoAltSetsColumnMode, false); }, true);
    EXPECT_TRUE(itemEnabled("N42"));
}

// The disabled print boxes included: Apply with nothing changed keeps the record as it was.
TEST_F(SettingsCommand, ApplyUnchangedStoresBackWhatWasShown)
{
    ASSERT_FALSE(main->hasPrinter());
    // A mix of off and on, so that storing the disabled boxes as all off or all on would show up.
    settings::current().print = {false, true, true, false};
    const Settings before = settings::current();
    const Values shown = run(nullptr, true);
    EXPECT_FALSE(printEnabled[0] || printEnabled[1] || printEnabled[2]);
    EXPECT_FALSE(shown.chk[16 - 1]);
    EXPECT_TRUE(shown.chk[17 - 1] && shown.chk[18 - 1]);
    Settings after = settings::current();
    after.wndpos = before.wndpos;  // the save takes the window's placement
    EXPECT_EQ(after, before);
    const platform::IniFile ini = savedFile();
    EXPECT_EQ(ini.readString("print", "colors", ""), "0");
    EXPECT_EQ(ini.readString("print", "highlight", ""), "1");
    EXPECT_EQ(ini.readString("print", "linenumbers", ""), "1");
}

TEST_F(SettingsCommand, ActiveLineHighlightSwitchesTheEditorsColour)
{
    run([](SettingsDialog& d) { d.setChecked(19, false); }, true);
    // Switching off gives the editor clNone, while the record keeps the chosen colour; that is how
    // switching on again can bring it back below.
    EXPECT_EQ(main->editor().ActiveLineColor(), platform::clNone);
    EXPECT_FALSE(settings::current().activelinehighlight);
    run([](SettingsDialog& d) { d.setChecked(19, true); }, true);
    EXPECT_EQ(main->editor().ActiveLineColor(), settings::current().activelinecolor);
}

TEST_F(SettingsCommand, SyntaxHighlightingSwitchesTheSyntaxMenu)
{
    ASSERT_FALSE(itemEnabled("N74")) << "off by default";
    run([](SettingsDialog& d) { d.setChecked(15, true); }, true);
    EXPECT_TRUE(itemEnabled("N74"));
    EXPECT_TRUE(settings::current().synhighlight);
    run([](SettingsDialog& d) { d.setChecked(15, false); }, true);
    EXPECT_FALSE(itemEnabled("N74"));
}

TEST_F(SettingsCommand, WordWrapFromTheMenuIsStoredByApply)
{
    item("N173")->trigger();
    // The menu changed the editor but not the record, and saving writes the record, so the file
    // still says 0.
    main->saveSettings();
    ASSERT_EQ(savedFile().readString("editor", "wordwrap", ""), "0") << "the menu alone stores nothing";
    // Nothing is edited here. The dialog opens with the editor's word wrap already checked, and
    // Apply carries that into the record and the file.
    run(nullptr, true);
    EXPECT_TRUE(settings::current().wordwrap);
    EXPECT_EQ(savedFile().readString("editor", "wordwrap", ""), "1");
}

TEST_F(SettingsCommand, MinimizeToTrayMakesAndRemovesTheIcon)
{
    run([](SettingsDialog& d) { d.setChecked(7, true); }, true);
    ASSERT_NE(trayIcon(), nullptr);
    // The address is kept to compare after the next Apply: removing the icon and making another
    // would normally give a different one.
    QSystemTrayIcon* icon = trayIcon();
    run(nullptr, true);
    EXPECT_EQ(trayIcon(), icon) << "an icon that exists is kept";
    run([](SettingsDialog& d) { d.setChecked(7, false); }, true);
    EXPECT_EQ(trayIcon(), nullptr);
    EXPECT_FALSE(settings::current().hidetotray);
}

}  // namespace
