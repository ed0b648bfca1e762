/*
 * Fires the page setup, print, printer setup and preview commands at a controller over a fake
 * window, prints once without a dialog, and checks what reaches the settings, the printer and the
 * disk. A test builds the fixture, installs a callback in prompts.dialog that plays the user, then
 * triggers a command by name. The callback reads and changes the dialog's printer, and its return
 * value stands for the button pressed. Settings are global, so the fixture resets them on entry
 * and puts them back on exit. Whether a job ran shows in a PDF in a temporary directory.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>

#include "printing/PagePreview.h"
#include "printing/PrintController.h"
#include "printing/PrintPreviewDialog.h"
#include "settings/Settings.h"
#include "support/FakeWindow.h"

using printing::PrintController;

namespace {

// The controller over a fake window whose printer writes PDF files, with the settings
// record back at its defaults.
struct Printing {
    testutil::FakeWindow window;
    // Built from the window, so it must be declared after it: members are initialised in this
    // order and destroyed in reverse.
    PrintController controller{window};
    QTemporaryDir dir;
    // Copied before the constructor body overwrites the global record, so the destructor can put
    // back what the test found.
    settings::Settings saved = settings::current();

    Printing()
    {
        // Without this reset a test would see margins or copies that an earlier test in the same
        // process had stored.
        settings::current() = settings::Settings{};
        controller.bindCommands(window.commands());
        controller.setPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution));
        window.state.fileName = QStringLiteral("/home/user/notes.txt");
        window.setText(QStringLiteral("one\ntwo\nthree"));
    }
    ~Printing() { settings::current() = saved; }
    // The directory goes away with the fixture, so an existing file can only come from the test
    // that is running.
    QString pdf() const { return dir.filePath("out.pdf"); }
    // What a user does who ticks print-to-file in the print dialog.
    void toFile(QPrinter& p) const
    {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf());
    }
};

}  // namespace

TEST(PrintController, PageSetupShowsAndStoresMarginsInMillimetres)
{
    Printing t;
    // Three decimals make the rounding visible: 7.126 x 100 is 712.6, which rounds to 713 and is
    // shown as 7.13.
    settings::current().printmargins.left = 7.126;
    QMarginsF shown;
    // Starts at a unit other than the expected one, so the check fails if the callback never runs.
    QPageLayout::Unit unit = QPageLayout::Point;
    t.window.prompts.dialog = [&](QDialog& d) {
        QPrinter& p = *static_cast<QPageSetupDialog&>(d).printer();
        shown = p.pageLayout().margins();
        unit = p.pageLayout().units();
        // The order is left, top, right, bottom. On the way back 15.004 becomes 1500.4, then 1500,
        // and is stored as 15; a margin of 0 is accepted as it is.
        p.setPageMargins(QMarginsF(12.5, 20, 15.004, 0), QPageLayout::Millimeter);
        return int(QDialog::Accepted);
    };
    ASSERT_TRUE(t.window.trigger("N166"));
    EXPECT_EQ(unit, QPageLayout::Millimeter);
    EXPECT_EQ(shown, QMarginsF(7.13, 10, 10, 10)) << "stored x 100, rounded";
    const auto& m = settings::current().printmargins;
    EXPECT_EQ(m.left, 12.5);
    EXPECT_EQ(m.top, 20);
    EXPECT_EQ(m.right, 15);
    EXPECT_EQ(m.bottom, 0);
    EXPECT_EQ(t.window.settingsSaves, 1);

    // The second run changes the printer just as the first did, but rejects. The stored 12.5 and
    // the single save from the first run must both survive it.
    t.window.prompts.dialog = [](QDialog& d) {
        static_cast<QPageSetupDialog&>(d).printer()->setPageMargins(QMarginsF(1, 1, 1, 1),
                                                                    QPageLayout::Millimeter);
        return int(QDialog::Rejected);
    };
    t.window.trigger("N166");
    EXPECT_EQ(settings::current().printmargins.left, 12.5) << "cancelling changes nothing";
    EXPECT_EQ(t.window.settingsSaves, 1);
}

TEST(PrintController, PrintAsksForCopiesStoresThemAndPrintsWholeSequences)
{
    Printing t;
    // Differs from the default of 1, so a dialog showing 2 must have read the setting.
    settings::current().wrapglyph.copies = 2;
    int copiesShown = 0;
    // Each flag starts at the opposite of what is expected below, so a callback that never ran
    // cannot pass.
    bool collated = true, rangeOffered = true, toFileOffered = false, toFileTicked = true;
    t.window.prompts.dialog = [&](QDialog& d) {
        auto& dialog = static_cast<QPrintDialog&>(d);
        QPrinter& p = *dialog.printer();
        copiesShown = p.copyCount();
        collated = p.collateCopies();
        rangeOffered = dialog.testOption(QAbstractPrintDialog::PrintPageRange) ||
                       dialog.testOption(QAbstractPrintDialog::PrintSelection) ||
                       dialog.testOption(QAbstractPrintDialog::PrintCurrentPage);
        toFileOffered = dialog.testOption(QAbstractPrintDialog::PrintToFile);
        // Read before toFile sets a name; a name already present here would mean that printing to
        // a file was chosen beforehand.
        toFileTicked = !p.outputFileName().isEmpty();
        p.setCopyCount(3);
        t.toFile(p);
        return int(QDialog::Accepted);
    };
    ASSERT_TRUE(t.window.trigger("N7"));
    EXPECT_EQ(copiesShown, 2);
    EXPECT_FALSE(collated);
    EXPECT_FALSE(rangeOffered);
    EXPECT_TRUE(toFileOffered);
    EXPECT_FALSE(toFileTicked);
    EXPECT_EQ(settings::current().wrapglyph.copies, 3);
    EXPECT_EQ(t.window.settingsSaves, 1);
    EXPECT_TRUE(QFileInfo::exists(t.pdf()));
    EXPECT_EQ(t.controller.printer().docName(), "/home/user/notes.txt") << "the job is named after the path";
    // The engine repeats the page sequence itself. If the printer kept its 3 as well, three runs
    // of three copies would give nine.
    EXPECT_EQ(t.controller.printer().copyCount(), 1) << "the copies are the engine's, not the printer's";
    EXPECT_TRUE(t.window.prompts.messages.isEmpty());
}

// The callback changes the dialog's printer before rejecting, so the test shows that the result
// decides and not the state the printer was left in.
TEST(PrintController, CancelledPrintDialogPrintsAndStoresNothing)
{
    Printing t;
    t.window.prompts.dialog = [&](QDialog& d) {
        QPrinter& p = *static_cast<QPrintDialog&>(d).printer();
        p.setCopyCount(5);
        t.toFile(p);
        return int(QDialog::Rejected);
    };
    t.window.trigger("N7");
    EXPECT_EQ(settings::current().wrapglyph.copies, 1);
    EXPECT_EQ(t.window.settingsSaves, 0);
    EXPECT_FALSE(QFileInfo::exists(t.pdf()));
}

// Accepting keeps the landscape orientation on the controller's printer, while the 4 copies typed
// here fall back to 1 and no settings are saved.
TEST(PrintController, PrinterSetupOnlyChoosesThePrinter)
{
    Printing t;
    t.window.prompts.dialog = [&](QDialog& d) {
        auto& dialog = static_cast<QPrintDialog&>(d);
        EXPECT_EQ(dialog.windowTitle(), "Printer setup");
        dialog.printer()->setCopyCount(4);
        dialog.printer()->setPageOrientation(QPageLayout::Landscape);
        return int(QDialog::Accepted);
    };
    ASSERT_TRUE(t.window.trigger("N167"));
    EXPECT_EQ(t.window.prompts.dialogsShown, 1);
    EXPECT_EQ(t.controller.printer().pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(t.controller.printer().copyCount(), 1) << "copies are the print dialog's business";
    EXPECT_EQ(t.window.settingsSaves, 0);
}

TEST(PrintController, PreviewIsTranslatedShownAndPrintsWithoutADialog)
{
    Printing t;
    // Set beforehand because this route shows no print dialog in which a callback could choose the
    // file.
    t.toFile(t.controller.printer());
    QString section, indicator;
    int translatedBefore = -1;
    t.window.prompts.dialog = [&](QDialog& d) {
        auto& preview = static_cast<printing::PrintPreviewDialog&>(d);
        // Read inside the callback, so a count of 1 proves the translation took place before the
        // dialog was handed over, not after it closed.
        translatedBefore = t.window.translations.translated;
        section = d.property("translationSection").toString();
        d.show();
        indicator = preview.pageIndicator();
        // Triggering the action prints while the preview is still open, so the file must exist
        // even though the callback then returns Rejected.
        preview.action(printing::PrintPreviewDialog::Print)->trigger();
        return int(QDialog::Rejected);
    };
    ASSERT_TRUE(t.window.trigger("N168"));
    EXPECT_EQ(translatedBefore, 1);
    EXPECT_EQ(section, "PrintPreviewDlg");
    EXPECT_EQ(indicator, "Page: 1/1");
    // The one dialog counted is the preview itself.
    EXPECT_EQ(t.window.prompts.dialogsShown, 1) << "printing from the preview shows no dialog";
    EXPECT_TRUE(QFileInfo::exists(t.pdf()));
}

TEST(PrintController, CommandLinePrintUsesTheStoredSettingsAndWritesNone)
{
    Printing t;
    t.toFile(t.controller.printer());
    // Two copies are stored so that the job starts from a value other than the default, and the
    // run must still leave the save count at 0.
    settings::current().wrapglyph.copies = 2;
    QString error;
    EXPECT_TRUE(t.controller.printWithoutDialog(&error)) << error.toStdString();
    EXPECT_TRUE(QFileInfo::exists(t.pdf()));
    EXPECT_EQ(t.window.settingsSaves, 0);
    EXPECT_EQ(t.window.prompts.dialogsShown, 0);
}
