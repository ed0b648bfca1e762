/*
 * Drives the print preview dialog the way a user does, with mouse clicks, keys and actions, and
 * reads back the zoom, the page indicator and the hints. Each test builds an engine with a chosen
 * number of pages and shows a dialog on it. The pages may be counted after the dialog appears, so
 * the helper runs the event loop until a count is there before a test goes on.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include "printing/PagePreview.h"
#include "printing/PrintEngine.h"
#include "printing/PrintPreviewDialog.h"

using namespace printing;

namespace {

// An engine whose pages hold `perPage` lines each, `pages` pages in all.
std::unique_ptr<PrintEngine> engineWithPages(int pages)
{
    // Lines per page depend on the fonts and the paper of the machine, so a first engine with a
    // tiny text is asked for them. The real text then fills all pages but the last and puts one
    // line there: with 40 lines a page, 3 pages take 81 lines.
    PrintSource probe;
    probe.text = DocumentText("x");
    PrintEngine sizing({}, probe);
    const int perPage = sizing.geometry().box.linesPerPage;
    std::string text;
    for (int i = 0; i < perPage * (pages - 1) + 1; ++i) text += "line\n";
    PrintSource s;
    s.text = DocumentText(text);
    return std::make_unique<PrintEngine>(PrintOptions{}, std::move(s));
}

// The dialog is built on a reference to the engine, so the engine must be declared first: it is
// then created before the dialog and destroyed after it.
struct Shown {
    std::unique_ptr<PrintEngine> engine;
    PrintPreviewDialog dialog;
    explicit Shown(int pages) : engine(engineWithPages(pages)), dialog(*engine)
    {
        dialog.show();
        QTest::qWait(0);
        // Gives up after 100 waits of 5 ms; a test would then go on with no pages and fail in its
        // own checks.
        for (int i = 0; i < 100 && dialog.preview().pageCount() == 0; ++i) QTest::qWait(5);
    }
    // The click goes to the viewport, the child widget of a scroll area that receives the mouse
    // events.
    void click(Qt::MouseButton b) { QTest::mouseClick(dialog.preview().viewport(), b); }
};

}  // namespace

TEST(PrintPreview, ClicksZoomIn25To400PercentAndTheMenuFollows)
{
    Shown s(1);
    EXPECT_EQ(s.dialog.preview().scalePercent(), 100);
    EXPECT_EQ(s.dialog.checkedZoom(), 100);
    std::vector<int> walk, checks;
    for (int i = 0; i < 3; ++i) {
        s.click(Qt::LeftButton);
        walk.push_back(s.dialog.preview().scalePercent());
        checks.push_back(s.dialog.checkedZoom());
    }
    // A left click doubles the zoom, and at 400 a further click changes nothing.
    EXPECT_EQ(walk, (std::vector<int>{200, 400, 400}));
    EXPECT_EQ(checks, walk);
    s.dialog.action(PrintPreviewDialog::Zoom)->trigger();
    EXPECT_EQ(s.dialog.preview().scalePercent(), 100) << "the zoom button goes back to 100 %";
    walk.clear();
    checks.clear();
    for (int i = 0; i < 3; ++i) {
        // The middle button in the second step shows that it zooms out just as the right one does:
        // 100, 50, 25, and then it stays.
        s.click(i == 1 ? Qt::MiddleButton : Qt::RightButton);
        walk.push_back(s.dialog.preview().scalePercent());
        checks.push_back(s.dialog.checkedZoom());
    }
    EXPECT_EQ(walk, (std::vector<int>{50, 25, 25}));
    EXPECT_EQ(checks, walk);
    // The entry is picked by its position, so a change in the order of the menu breaks this line.
    s.dialog.zoomMenu().actions()[3]->trigger();  // "200%"
    EXPECT_EQ(s.dialog.preview().scalePercent(), 200);
    EXPECT_EQ(s.dialog.checkedZoom(), 200);
}

TEST(PrintPreview, PagesAndTheirIndicator)
{
    Shown s(3);
    EXPECT_TRUE(s.dialog.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(s.dialog.windowTitle(), "Print preview");
    EXPECT_EQ(s.dialog.pageIndicator(), "Page: 1/3");
    QTest::keyClick(&s.dialog, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(s.dialog.pageIndicator(), "Page: 2/3");
    QTest::keyClick(&s.dialog, Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(s.dialog.pageIndicator(), "Page: 3/3");
    // The button is triggered on the last page, where the indicator must stay as it is.
    s.dialog.action(PrintPreviewDialog::Next)->trigger();
    EXPECT_EQ(s.dialog.pageIndicator(), "Page: 3/3") << "no page after the last";
    QTest::keyClick(&s.dialog, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(s.dialog.pageIndicator(), "Page: 2/3");
    QTest::keyClick(&s.dialog, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(s.dialog.pageIndicator(), "Page: 1/3");
}

TEST(PrintPreview, CtrlPPrintsWithoutADialogAndEscCloses)
{
    Shown s(2);
    int printed = 0;
    // The handler takes the place of real printing. It holds a reference to the counter, which has
    // to live as long as the handler may be called.
    s.dialog.setPrintHandler([&] { ++printed; });
    QTest::keyClick(&s.dialog, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printed, 1);
    // Printing leaves the preview open; closing it is left to Esc.
    EXPECT_TRUE(s.dialog.isVisible());
    QTest::keyClick(&s.dialog, Qt::Key_Escape);
    EXPECT_FALSE(s.dialog.isVisible());
}

TEST(PrintPreview, HintsSplitIntoToolTipAndStatusText)
{
    Shown s(1);
    // A hint is one string with a bar in it: the part before it becomes the tool tip and the part
    // after it the status text.
    QAction* first = s.dialog.action(PrintPreviewDialog::First);
    EXPECT_EQ(first->toolTip(), "First");
    EXPECT_EQ(first->statusTip(), "Go to first page");
    first->showStatusText(&s.dialog);
    EXPECT_EQ(s.dialog.hintShown(), "Go to first page");

    // A translated print hint may name the printer.
    s.dialog.hide();
    QAction* print = s.dialog.action(PrintPreviewDialog::Print);
    // The new hint and the printer name are set while the dialog is hidden, and the texts are
    // checked once it is shown again. Both %s must be filled in, not just the first.
    print->setProperty("hint", "Drucken|Auf %s drucken (%s)");
    s.dialog.setPrinterName("Office");
    s.dialog.show();
    EXPECT_EQ(print->toolTip(), "Drucken");
    EXPECT_EQ(print->statusTip(), "Auf Office drucken (Office)");
    // A hint without %s comes back unchanged, bar included.
    EXPECT_EQ(hintWithPrinter("Print|Print the document", "Office"), "Print|Print the document");
}
