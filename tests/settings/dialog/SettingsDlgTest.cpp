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
#include "settings/SettingsFile.h"
#include "settings/dialog/uSettingsDlg.h"
#include "shell/RecentFiles.h"
#include "shell/TrayController.h"
#include "support/FakeWindow.h"
#include "support/TestUtil.h"

using settings::Settings;
using settings::dialog::Values;

namespace {

// The page (or group box) a control sits on, by the object name of its nearest named
// container.
QString placeOf(const QWidget* w)
{
    // Tab2 is not in this list, so a control lying straight on that page yields the null string at
    // the end, which equals no expected place and fails the comparison.
    static const QStringList places = {"Tab1", "Tab4", "Tab7", "Tab5", "grp1", "grp2"};
    // The walk starts at the parent, so the control's own name does not count, and it stops at the
    // innermost listed name: a box inside grp1 reports grp1 even when a listed page encloses that
    // group.
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (places.contains(p->objectName())) return p->objectName();
    return {};
}

// --- the form ---

TEST(SettingsDlgForm, PagesNestAsTheDialogDescribes)
{
    TSettingsDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "Settings");
    QTabWidget* pages = dlg.Pages();
    ASSERT_EQ(pages->count(), 3);
    EXPECT_EQ(pages->tabText(0), "Application");
    EXPECT_EQ(pages->tabText(1), "Editor");
    EXPECT_EQ(pages->tabText(2), "Other");
    EXPECT_EQ(pages->currentIndex(), 0) << "Application is shown first";

    QTabWidget* inner = dlg.EditorPages();
    EXPECT_EQ(inner->parentWidget()->objectName(), "Tab2") << "the second page control lies on Editor";
    EXPECT_EQ(inner->tabPosition(), QTabWidget::South);
    ASSERT_EQ(inner->count(), 3);
    // Two pages share the caption "Options", so a caption cannot tell them apart. That is why
    // placeOf goes by object name.
    EXPECT_EQ(inner->tabText(0), "Options");
    EXPECT_EQ(inner->tabText(1), "Options");
    EXPECT_EQ(inner->tabText(2), "Advanced");
    EXPECT_EQ(inner->currentIndex(), 0);
    EXPECT_EQ(placeOf(dlg.OptsList()), "Tab5");

    // With SetFixedSize the layout holds the dialog at its size hint, so the user cannot resize
    // it.
    EXPECT_EQ(dlg.layout()->sizeConstraint(), QLayout::SetFixedSize);
    EXPECT_TRUE(dlg.Check(15)->font().bold()) << "the marked option stands out";
    // findChild returns null when no label has that name, hence the ASSERT before the pointer is
    // used. The note explains the [*] that ends the caption of Check15.
    auto* note = dlg.findChild<QLabel*>("lbl14");
    ASSERT_TRUE(note);
    EXPECT_EQ(placeOf(note), "Tab1");
    EXPECT_EQ(note->text(), "[*] Not recommended. Incompatible with non-latin symbols.");
}

// Covers the three ways out of the dialog by looking at the result code each leaves behind. The
// dialog is shown without exec(), so nothing blocks and the test can click the buttons itself.
TEST(SettingsDlgForm, ApplyIsTheDefaultAndAccepts_CancelAndEscapeReject)
{
    TSettingsDlg dlg;
    EXPECT_EQ(dlg.Btn1()->text(), "Apply");
    EXPECT_EQ(dlg.Btn2()->text(), "Cancel");
    EXPECT_TRUE(dlg.Btn1()->isDefault());
    dlg.show();
    dlg.Btn1()->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // Accepting hid the dialog, so it is shown again before the next button is tried.
    dlg.show();
    dlg.Btn2()->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    // Cancel has just left Rejected as the result. Setting Accepted first makes the next check
    // mean something: without it the test would pass even if Escape did nothing to the result.
    dlg.setResult(QDialog::Accepted);
    dlg.show();
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_FALSE(dlg.isVisible());
}

TEST(SettingsDlgForm, EveryCheckBoxHasItsCaptionAndPage)
{
    // n is the one-based number that Check, Chk and SetChk take, and place is what placeOf should
    // give for the box.
    struct Row {
        int n;
        const char* caption;
        const char* place;
    };
    const Row rows[] = {
        {1, "Read only", "Tab7"},
        {2, "Use font style", "grp1"},
        {3, "Use gradient", "grp1"},
        {4, "Paste text after caret", "Tab7"},
        {5, "Scan dropped folders", "Tab1"},
        {6, "Scan subfolders in dropped folders", "Tab1"},
        {7, "Minimize to tray", "Tab1"},
        {8, "Show status bar", "Tab1"},
        {9, "Show gutter", "Tab1"},
        {10, "Word wrap", "Tab7"},
        {11, "Autosize", "grp1"},
        {12, "Leading zeros", "grp1"},
        {13, "Show line numbers", "grp1"},
        {14, "Zero start", "grp1"},
        {15, "Use syntax highlighting [*]", "Tab1"},
        {16, "Use colors", "grp2"},
        {17, "Syntax print", "grp2"},
        {18, "Line numbers", "grp2"},
        {19, "Enable active line highlight", "Tab7"},
    };
    TSettingsDlg dlg;
    for (const Row& r : rows) {
        QCheckBox* c = dlg.Check(r.n);
        EXPECT_EQ(c->objectName(), QStringLiteral("Check%1").arg(r.n));
        EXPECT_EQ(c->text(), r.caption) << "Check" << r.n;
        EXPECT_EQ(placeOf(c), r.place) << "Check" << r.n;
        // Writes through the accessor and reads the widget, then does the reverse. Testing SetChk
        // against Chk alone would not notice if both reached the same wrong box, say Check6 for
        // number 5.
        dlg.SetChk(r.n, true);
        EXPECT_TRUE(c->isChecked());
        c->setChecked(false);
        EXPECT_FALSE(dlg.Chk(r.n)) << "Chk" << r.n << " reads Check" << r.n;
    }
}

TEST(SettingsDlgForm, NumbersAndListsSitUnderTheirLabels)
{
    // control is a plain function pointer that fetches the widget from a given dialog, so spin
    // edits and combo boxes can share one table.
    struct Row {
        const char* label;
        const char* caption;
        QWidget* (*control)(const TSettingsDlg&);
        const char* place;
    };
// The return type is spelled out because a lambda without captures converts to a function pointer
// only if the return types match, and Spin and Combo return more derived widget types than
// QWidget.
#define SPIN(n) [](const TSettingsDlg& d) -> QWidget* { return d.Spin(n); }
#define COMBO(n) [](const TSettingsDlg& d) -> QWidget* { return d.Combo(n); }
    const Row rows[] = {
        {"Lbl1", "Recent files capacity", SPIN(1), "Tab1"},
        {"Lbl3", "Maximum scroll width", SPIN(2), "Tab4"},
        {"Lbl12", "Undo limit", SPIN(3), "Tab4"},
        {"Lbl5", "Right edge", SPIN(4), "Tab4"},
        {"Lbl13", "Tab width", SPIN(5), "Tab4"},
        {"Lbl7", "Digit count", SPIN(6), "grp1"},
        {"Lbl8", "Line number start", SPIN(7), "grp1"},
        {"Lbl9", "Gradient steps", SPIN(8), "grp1"},
        {"Lbl10", "Extra line spacing", SPIN(9), "Tab4"},
        {"Lbl2", "Insert caret", COMBO(1), "Tab4"},
        {"Lbl4", "Overwrite caret", COMBO(2), "Tab4"},
        {"Lbl6", "Scroll hint format", COMBO(3), "Tab4"},
        {"Lbl11", "Selection mode", COMBO(4), "Tab4"},
    };
#undef SPIN
#undef COMBO
    TSettingsDlg dlg;
    for (const Row& r : rows) {
        auto* label = dlg.findChild<QLabel*>(r.label);
        ASSERT_TRUE(label) << r.label;
        EXPECT_EQ(label->text(), r.caption);
        // The buddy link is what ties a caption to its control. The numbers do not run in step:
        // Lbl3 belongs to Spin(2) and Lbl2 to Combo(1), so each pair has to be stated in the
        // table.
        EXPECT_EQ(label->buddy(), r.control(dlg)) << r.caption;
        EXPECT_EQ(placeOf(r.control(dlg)), r.place) << r.caption;
    }

    // The order of the items matters as much as their text, because the index is the value that
    // Cmb returns and the record stores. Index 2 of the caret list, "Half of Block", must end up
    // as ctHalfBlock in the editor.
    const QStringList carets = {"Vertical Line", "Horizontal Line", "Half of Block", "Block"};
    const QStringList items[] = {
        carets, carets, {"Top Line Only", "Top to Bottom"}, {"Normal", "Line", "Column"}};
    for (int n = 1; n <= 4; ++n) {
        QComboBox* c = dlg.Combo(n);
        EXPECT_FALSE(c->isEditable()) << "Combo" << n << " takes no free text";
        QStringList got;
        for (int i = 0; i < c->count(); ++i) got << c->itemText(i);
        EXPECT_EQ(got, items[n - 1]) << "Combo" << n;
        // Index 1 exists in all four lists, the shortest having two items, so one value serves the
        // whole loop.
        dlg.SetCmb(n, 1);
        EXPECT_EQ(c->currentIndex(), 1);
        EXPECT_EQ(dlg.Cmb(n), 1);
    }
}

TEST(SettingsDlgForm, SpinEditsKeepTheirValuesInRange)
{
    struct Row {
        int n;
        int min, max;
    };
    // The right edge alone accepts the full range of int, negatives included, and the tab width
    // alone has an upper limit below INT_MAX. Digit count and gradient steps start at 2.
    const Row ranges[] = {{1, 1, INT_MAX},       {2, 1, INT_MAX}, {3, 0, INT_MAX},
                          {4, INT_MIN, INT_MAX}, {5, 1, 256},     {6, 2, INT_MAX},
                          {7, 0, INT_MAX},       {8, 2, INT_MAX}, {9, 0, INT_MAX}};
    // value is what goes into SetSpn and kept is what Spn should return afterwards. A number
    // outside the range is pulled to the nearer bound rather than refused: 300 for the tab width,
    // limited to 1..256, is kept as 256.
    struct Set {
        const char* name;
        int n, value, kept;
    };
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
    TSettingsDlg dlg;
    for (const Row& r : ranges) {
        EXPECT_EQ(dlg.Spin(r.n)->minimum(), r.min) << "Spin" << r.n;
        EXPECT_EQ(dlg.Spin(r.n)->maximum(), r.max) << "Spin" << r.n;
    }
    for (const Set& s : sets) {
        dlg.SetSpn(s.n, s.value);
        EXPECT_EQ(dlg.Spn(s.n), s.kept) << s.name;
    }
}

// Item i of the option list stands for option i, whatever its caption.
TEST(SettingsDlgForm, OptionListItemsAreTheOptionBits)
{
    using namespace settings;
    // option serves both as a row number in the list and as a bit number in the mask. eoDropFiles,
    // for instance, is item 5 and bit 5, mask value 32.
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
    TSettingsDlg dlg;
    // item() returns null for a row that does not exist, and the loop uses the pointer unchecked,
    // so a wrong count has to stop the test here.
    ASSERT_EQ(dlg.OptsList()->count(), kEditorOptionCount);
    for (const Row& r : rows) {
        QListWidgetItem* item = dlg.OptsList()->item(r.option);
        EXPECT_EQ(item->text(), r.caption);
        EXPECT_TRUE(item->flags() & Qt::ItemIsUserCheckable) << r.caption;

        Values v;
        // From mask to list: with a single bit set, the loop below looks through the whole list,
        // so a second item checked by mistake fails as surely as a missing one.
        v.options = OptionBit(r.option);
        dlg.SetValues(v);
        for (int i = 0; i < kEditorOptionCount; ++i)
            EXPECT_EQ(dlg.OptChecked(i), i == r.option) << r.caption << ": item " << i;

        // From list to mask: a default Values carries no option bits, so loading it unchecks what
        // the first half left checked. The one item checked next must then be the whole mask.
        dlg.SetValues(Values{});
        item->setCheckState(Qt::Checked);
        EXPECT_EQ(dlg.GetValues().options, OptionBit(r.option)) << r.caption;
    }
}

// Round trip through the widgets. The numbers have to be ones the controls can hold, since a
// clamped value would come back changed and look like a lost one.
TEST(SettingsDlgForm, ValuesGoInAndComeBackUnchanged)
{
    Values v;
    // Checks indices 0, 3, 6 and so on, that is Chk1, Chk4, Chk7, so neighbouring boxes differ and
    // an index that is off by one shows up.
    for (int i = 0; i < settings::dialog::kCheckCount; ++i) v.chk[i] = i % 3 == 0;
    // Several of these sit right on a limit: 256 is the largest tab width, 2 the fewest gradient
    // steps and 0 the lowest undo limit, so the bounds themselves must survive the trip.
    v.spn = {3, 7, 0, -40, 256, 9, 0, 2, 5};
    v.cmb = {3, 2, 0, 1};
    // A mix of set and clear bits. The mask keeps it within bits 0 to 26, the ones that have an
    // item in the list; a higher bit would have no item to carry it back.
    v.options = 0x5A5A5A5 & ((1 << 27) - 1);
    TSettingsDlg dlg;
    dlg.SetValues(v);
    EXPECT_EQ(dlg.GetValues(), v);
}

// --- the table of properties and keys ---

// Each property reads one key when the dialog opens and writes the same key on Apply: a
// row changes that key alone and that property alone, and the two must match both ways.
TEST(SettingsDlgValues, EachPropertyIsItsKey)
{
    // key makes a change in the settings record and value makes the matching change in the
    // dialog's values. The loop at the end applies both and expects the two conversions to agree.
    struct Row {
        const char* property;
        std::function<void(Settings&)> key;
        std::function<void(Values&)> value;
    };
// Flips the field instead of setting it, so the row is a real change whatever the default is.
// Numbers start at 1 and array indices at 0: Chk10 is chk[9].
#define CHK(n, field)                                                                                      \
    {                                                                                                      \
        "Chk" #n, [](Settings& s) { s.field = !s.field; }, [](Values& v) { v.chk[n - 1] = !v.chk[n - 1]; } \
    }
// 1000 + n gives every spin row its own number, so two swapped fields cannot hide each other. Spn5
// becomes 1005, far above the 256 its spin edit allows; that works because the conversions here do
// not go through the widgets, where the clamping happens.
#define SPN(n, field)                                                                                 \
    {                                                                                                 \
        "Spn" #n, [](Settings& s) { s.field = 1000 + n; }, [](Values& v) { v.spn[n - 1] = 1000 + n; } \
    }
// p must differ from the field's default, otherwise the row would change nothing and its checks
// would prove nothing.
#define CMB(n, field, p)                                                                \
    {                                                                                   \
        "Cmb" #n, [](Settings& s) { s.field = p; }, [](Values& v) { v.cmb[n - 1] = p; } \
    }
    const Row rows[] = {
        CHK(1, readonly),
        CHK(2, gutter.usefontstyle),
        CHK(3, gutter.gradient),
        CHK(4, pasteaftercaret),
        CHK(5, scandropfolders),
        CHK(6, scansubfolders),
        CHK(7, hidetotray),
        CHK(8, statusbar),
        CHK(9, gutter.visible),
        CHK(10, wordwrap),
        CHK(11, gutter.autosize),
        CHK(12, gutter.leadingzeros),
        CHK(13, gutter.showlinenumbers),
        CHK(14, gutter.zerostart),
        CHK(15, synhighlight),
        CHK(16, print.colors),
        CHK(17, print.highlight),
        CHK(18, print.linenumbers),
        CHK(19, activelinehighlight),
        SPN(1, recent),
        SPN(2, maxscrollwidth),
        SPN(3, maxundo),
        SPN(4, rightedge),
        SPN(5, tabwidth),
        SPN(6, gutter.digitcount),
        SPN(7, gutter.linenumberstart),
        SPN(8, gutter.gradientsteps),
        SPN(9, extralinespacing),
        CMB(1, insertcaret, 2),
        CMB(2, overwritecaret, 1),
        CMB(3, scrollhintformat, 0),  // the default is 1, top to bottom
        CMB(4, selectionmode, 2),
        {"option bit 5 turns the window's drop target off",
         [](Settings& s) {
             // One box stands for two fields here. The dialog side sets just the option bit, and
             // the conversion has to bring acceptdrag along: reading the record gives the bit, and
             // writing the bit back also clears acceptdrag.
             s.options |= settings::OptionBit(settings::eoDropFiles);
             s.acceptdrag = false;
         },
         [](Values& v) { v.options |= settings::OptionBit(settings::eoDropFiles); }},
        {"option bit 26",
         [](Settings& s) { s.options &= ~settings::OptionBit(settings::eoTrimTrailingSpaces); },
         [](Values& v) { v.options &= ~settings::OptionBit(settings::eoTrimTrailingSpaces); }},
    };
#undef CHK
#undef SPN
#undef CMB
    // The untouched default record is the common starting point, so the rows do not build on one
    // another and can stand in any order.
    const Settings base;
    const Values shown = settings::dialog::valuesFromRecord(base);
    EXPECT_EQ(shown.options, settings::kDefaultEditorOptions);
    for (const Row& r : rows) {
        Settings changed = base;
        r.key(changed);
        Values edited = shown;
        r.value(edited);
        // Both sides started from the same values, so comparing the whole struct also catches a
        // key that leaks into a second property.
        EXPECT_EQ(settings::dialog::valuesFromRecord(changed), edited) << r.property << " shows its key";
        // Starts from base rather than from changed, so a field that valuesToRecord fails to write
        // keeps its old value and the comparison fails.
        Settings applied = base;
        settings::dialog::valuesToRecord(edited, applied);
        EXPECT_EQ(applied, changed) << r.property << " sets its key and no other";
    }
}

// --- Options > Settings through the main window ---

class SettingsCommand : public ::testing::Test {
protected:
    // Starts a window for each test on a fresh record and an empty folder. The record behind
    // settings::current() is shared by the whole process, so without the reset one test's settings
    // would reach the next.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        settings::current() = Settings{};
        auto fake = std::make_unique<testutil::FakePrompter>();
        // The raw pointer is taken before the move below hands the prompter to the window. The
        // window owns it from then on, so prompts is good for as long as main lives.
        prompts = fake.get();
        prompts->fallback = QMessageBox::Ok;
        // No printer, whatever this machine has.
        main = std::make_unique<app::MainWindow>(std::move(fake), [] { return false; });
        main->setProgramFolder(dir.path() + u'/');  // no profile.ini: the settings file lies here
        ASSERT_TRUE(main->start({}));
    }
    void TearDown() override
    {
        // A test that brings up an unexpected message box fails here, with the text of the
        // messages in the report.
        EXPECT_TRUE(prompts->messages.isEmpty()) << prompts->messages.join(u'\n').toStdString();
    }

    // Runs the command; edit changes the dialog before it closes with Apply (true) or
    // Cancel. Returns what the dialog showed when it opened.
    Values run(const std::function<void(TSettingsDlg&)>& edit, bool apply)
    {
        Values shown;
        // The handler refers to the locals of this call. That works because the command answers
        // the dialog before trigger() returns, so shown is filled by the time it is handed back.
        prompts->dialog = [&](QDialog& d) {
            // The cast to a reference throws std::bad_cast if the command opens some other dialog.
            auto& dlg = dynamic_cast<TSettingsDlg&>(d);
            // Taken before edit runs, so the caller gets the state at opening and not its own
            // changes.
            shown = dlg.GetValues();
            // Has to be noted here, while the dialog is at hand. Boxes 16, 17 and 18 go to indices
            // 0, 1 and 2.
            for (int n : {16, 17, 18}) printEnabled[n - 16] = dlg.Check(n)->isEnabled();
            if (edit) edit(dlg);
            // The outcome is returned directly and no button is clicked;
            // TheModalDialogsButtonsDecide covers the buttons themselves.
            return int(apply ? QDialog::Accepted : QDialog::Rejected);
        };
        item("N32")->trigger();
        return shown;
    }
    QString iniPath() const { return dir.filePath("norvane.ini"); }
    // Loads from disk on each call, so it shows the file as it is now. A missing file is reported
    // with EXPECT because ASSERT cannot be used in a function that returns a value.
    platform::IniFile savedFile() const
    {
        platform::IniFile ini(iniPath());
        EXPECT_TRUE(ini.load());
        return ini;
    }
    // Reads the file into a fresh record, leaving settings::current() alone, so the two can be
    // compared as a whole.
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

    // Declared before main and therefore destroyed after it: the window is gone before its
    // settings folder is deleted.
    QTemporaryDir dir;
    std::unique_ptr<app::MainWindow> main;
    testutil::FakePrompter* prompts = nullptr;
    // Starts as true so that a test expecting the boxes to be disabled cannot pass unless the
    // dialog really opened and overwrote these.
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
    // These three are set in the record itself rather than in the window, and the dialog must show
    // them from there. Refreshing the record from the window on opening must not overwrite them.
    settings::current().pasteaftercaret = true;
    settings::current().print.linenumbers = true;
    settings::current().activelinehighlight = false;

    const Values shown = run(nullptr, false);
    EXPECT_TRUE(shown.chk[10 - 1]) << "Chk10 word wrap, as the menu left it";
    EXPECT_EQ(shown.spn[5 - 1], 3) << "Spn5 tab width";
    EXPECT_TRUE(shown.chk[12 - 1]) << "Chk12 leading zeros";
    EXPECT_FALSE(shown.chk[8 - 1]) << "Chk8 status bar";
    EXPECT_EQ(shown.spn[1 - 1], 4) << "Spn1 recent capacity";
    EXPECT_TRUE(shown.chk[4 - 1]) << "Chk4 paste after caret";
    EXPECT_TRUE(shown.chk[18 - 1]) << "Chk18 print line numbers, though disabled";
    EXPECT_FALSE(shown.chk[19 - 1]) << "Chk19 active line";
    // Compares the entire mask with the editor's, so an option the dialog added or dropped on the
    // way would show.
    EXPECT_EQ(shown.options, main->editor().Options());
    EXPECT_EQ(shown.cmb[3 - 1], 1) << "Cmb3 scroll hint top to bottom";
    EXPECT_EQ(shown.cmb[2 - 1], 3) << "Cmb2 overwrite caret block";
    EXPECT_FALSE(printEnabled[0] || printEnabled[1] || printEnabled[2])
        << "no printer: the Print boxes are off";
    EXPECT_FALSE(QFile::exists(iniPath())) << "opening alone saves nothing";
}

TEST_F(SettingsCommand, CancelAfterChangingEverythingChangesNothing)
{
    // Opening the dialog writes no file, so one is saved first; otherwise there would be nothing
    // for the byte comparison at the end.
    main->saveSettings();
    const QByteArray fileBefore = testutil::readFile(iniPath());
    const Settings recordBefore = settings::current();
    // takeFromEditor fills a fresh record with what the editor runs with now. Doing the same after
    // Cancel catches a change that reached the editor but not settings::current().
    Settings editorBefore;
    settings::takeFromEditor(editorBefore, main->editor());
    const platform::TColor activeBefore = main->editor().ActiveLineColor();
    // Apply would move these three: N42 follows eoAltSetsColumnMode, N74 follows syntax
    // highlighting, and the window's drop target follows eoDropFiles.
    const bool n42 = itemEnabled("N42"), n74 = itemEnabled("N74"), drops = main->acceptDrops();

    run(
        [](TSettingsDlg& d) {
            Values v = d.GetValues();
            for (bool& c : v.chk) c = !c;
            // 77 lies within the range of all nine spin edits, the tightest being 1 to 256, so it
            // goes in as it is.
            for (int& s : v.spn) s = 77;
            // Picks another index that exists in any of the lists: 0 becomes 1, and 1, 2 or 3
            // becomes 0.
            for (int& c : v.cmb) c = c == 0 ? 1 : 0;
            // ~ also turns on the bits above 26, which have no item in the list, so the mask cuts
            // them off again.
            v.options = ~v.options & ((1 << 27) - 1);
            d.SetValues(v);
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
    EXPECT_EQ(trayIcon(), nullptr);
    EXPECT_BYTES_EQ(fileBefore, testutil::readFile(iniPath()));
}

// Follows one Apply through everything it reaches: the editor, the status bar and recent list, the
// menu marks, the record and finally the file.
TEST_F(SettingsCommand, ApplyPutsEveryValueBackThenSaves)
{
    using namespace platform;
    run(
        [](TSettingsDlg& d) {
            d.SetChk(1, true);   // read only
            d.SetChk(2, false);  // gutter font style
            d.SetChk(8, false);  // status bar
            d.SetChk(9, false);  // gutter
            d.SetChk(10, true);  // word wrap
            d.SetChk(12, true);  // leading zeros
            d.SetChk(14, true);  // zero start
            d.SetChk(4, true);   // paste after caret
            d.SetChk(5, false);  // scan dropped folders
            // The numbers from here on fit their spin ranges, so SetSpn keeps them unclamped and
            // the checks below can expect the same figures.
            d.SetSpn(1, 5);      // recent
            d.SetSpn(2, 300);    // scroll width
            d.SetSpn(3, 12);     // undo
            d.SetSpn(4, -3);     // right edge
            d.SetSpn(5, 4);      // tab width
            d.SetSpn(6, 6);      // digit count
            d.SetSpn(7, 0);      // line number start
            d.SetSpn(8, 9);      // gradient steps
            d.SetSpn(9, 2);      // line spacing
            d.SetCmb(1, 2);      // insert caret half block
            d.SetCmb(2, 0);      // overwrite caret vertical line
            d.SetCmb(3, 0);      // scroll hint top line only
            d.SetCmb(4, 1);      // line selection
            // One option goes on and the other off, so Apply has to clear bits as well as set
            // them.
            d.SetOptChecked(eoTabsToSpaces, true);
            d.SetOptChecked(eoAutoIndent, false);
        },
        true);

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

    // The menu must follow the dialog too, or its marks would contradict the state the editor is
    // in.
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
    EXPECT_FALSE(s.scrollhintformat);

    // The save comes last: the file holds the record as Apply left it.
    Settings saved = savedRecord();
    // The window's placement is no setting of this dialog, so it is evened out before the records
    // are compared whole.
    saved.wndpos = s.wndpos;
    EXPECT_EQ(saved, s);
    EXPECT_EQ(savedFile().readString("editor", "rightedge", ""), "-3");
}

// With the window's own prompter the dialog runs modally, and its own buttons decide.
TEST_F(SettingsCommand, TheModalDialogsButtonsDecide)
{
    // A second window beside the fixture's, built without the fake prompter. It shares the record
    // and the folder with the first, so iniPath() and savedFile() serve for both.
    app::MainWindow real;
    real.setProgramFolder(dir.path() + u'/');
    ASSERT_TRUE(real.start({}));
    const auto answer = [](bool apply) {
        // Must be queued before the command is triggered. trigger() blocks in the modal dialog's
        // event loop, and that loop is what fires the timer. apply is captured by value because
        // answer has returned by then.
        QTimer::singleShot(0, [apply] {
            auto* dlg = qobject_cast<TSettingsDlg*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dlg);
            dlg->SetChk(10, true);
            (apply ? dlg->Btn1() : dlg->Btn2())->click();
        });
    };
    answer(false);
    real.commands().item("N32")->trigger();
    EXPECT_FALSE(real.editor().WordWrap());
    EXPECT_FALSE(QFile::exists(iniPath()));
    // The box is checked again in this second dialog, since Cancel dropped the first change along
    // with the dialog.
    answer(true);
    real.commands().item("N32")->trigger();
    EXPECT_TRUE(real.editor().WordWrap());
    EXPECT_EQ(savedFile().readString("editor", "wordwrap", ""), "1");
}

TEST_F(SettingsCommand, DropFilesHandsDroppingToTheEditor)
{
    using platform::eoDropFiles;
    // The window and the editor take turns at accepting dropped files: turning eoDropFiles on
    // switches the window's own drop target off, and clearing it hands dropping back. The file
    // records both sides, acceptdrag and bit 5 of options.
    ASSERT_TRUE(main->acceptDrops());
    run([](TSettingsDlg& d) { d.SetOptChecked(eoDropFiles, true); }, true);
    EXPECT_FALSE(main->acceptDrops());
    EXPECT_TRUE(main->editor().HasOption(eoDropFiles));
    EXPECT_EQ(savedFile().readString("general", "acceptdrag", ""), "0");
    EXPECT_NE(savedFile().readInteger("editor", "options", 0) & (1 << 5), 0);

    // run returns the values from before the edit, so shown still has the bit although this same
    // call clears it.
    const Values shown = run([](TSettingsDlg& d) { d.SetOptChecked(eoDropFiles, false); }, true);
    EXPECT_NE(shown.options & (1 << 5), 0) << "the next opening shows it checked";
    EXPECT_TRUE(main->acceptDrops());
    EXPECT_FALSE(main->editor().HasOption(eoDropFiles));
    EXPECT_EQ(savedFile().readString("general", "acceptdrag", ""), "1");
}

TEST_F(SettingsCommand, AltSetsColumnModeTakesColumnAway)
{
    using platform::eoAltSetsColumnMode;
    ASSERT_TRUE(itemEnabled("N42"));
    run([](TSettingsDlg& d) { d.SetOptChecked(eoAltSetsColumnMode, true); }, true);
    EXPECT_FALSE(itemEnabled("N42"));
    // Applies again without a change: the option is still set, so a plain Apply must not bring N42
    // back.
    run(nullptr, true);
    EXPECT_FALSE(itemEnabled("N42")) << "stays away until the option is cleared";
    run([](TSettingsDlg& d) { d.SetOptChecked(eoAltSetsColumnMode, false); }, true);
    EXPECT_TRUE(itemEnabled("N42"));
}

// The disabled print boxes included: Apply with nothing changed keeps the record as it was.
TEST_F(SettingsCommand, ApplyUnchangedStoresBackWhatWasShown)
{
    ASSERT_FALSE(main->hasPrinter());
    // A mix of on and off, so disabled boxes that fell back to one common state would be noticed
    // in the dialog, the record and the file.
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
    run([](TSettingsDlg& d) { d.SetChk(19, false); }, true);
    EXPECT_EQ(main->editor().ActiveLineColor(), platform::clNone);
    EXPECT_FALSE(settings::current().activelinehighlight);
    run([](TSettingsDlg& d) { d.SetChk(19, true); }, true);
    // The editor held clNone while the highlight was off, so the colour to return to has to come
    // from the record's activelinecolor.
    EXPECT_EQ(main->editor().ActiveLineColor(), settings::current().activelinecolor);
}

TEST_F(SettingsCommand, SyntaxHighlightingSwitchesTheSyntaxMenu)
{
    ASSERT_FALSE(itemEnabled("N74")) << "off by default";
    run([](TSettingsDlg& d) { d.SetChk(15, true); }, true);
    EXPECT_TRUE(itemEnabled("N74"));
    EXPECT_TRUE(settings::current().synhighlight);
    run([](TSettingsDlg& d) { d.SetChk(15, false); }, true);
    EXPECT_FALSE(itemEnabled("N74"));
}

TEST_F(SettingsCommand, WordWrapFromTheMenuIsStoredByApply)
{
    // The menu changes the editor but not the record, and saveSettings writes the record, so "0"
    // goes to the file. The dialog opens on the editor's state, which is how an Apply without
    // edits carries the wrap into both the record and the file.
    item("N173")->trigger();
    main->saveSettings();
    ASSERT_EQ(savedFile().readString("editor", "wordwrap", ""), "0") << "the menu alone stores nothing";
    run(nullptr, true);
    EXPECT_TRUE(settings::current().wordwrap);
    EXPECT_EQ(savedFile().readString("editor", "wordwrap", ""), "1");
}

TEST_F(SettingsCommand, MinimizeToTrayMakesAndRemovesTheIcon)
{
    run([](TSettingsDlg& d) { d.SetChk(7, true); }, true);
    ASSERT_NE(trayIcon(), nullptr);
    // Kept to compare addresses: an Apply with the box still checked must leave this very icon in
    // place and not build a new one.
    QSystemTrayIcon* icon = trayIcon();
    run(nullptr, true);
    EXPECT_EQ(trayIcon(), icon) << "an icon that exists is kept";
    run([](TSettingsDlg& d) { d.SetChk(7, false); }, true);
    EXPECT_EQ(trayIcon(), nullptr);
    EXPECT_FALSE(settings::current().hidetotray);
}

}  // namespace
