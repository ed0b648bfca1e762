/*
 * Checks how stored settings become the options of a print job, how margins are converted for the
 * page setup dialog, and how the preview zoom steps. The functions under test take plain values
 * and return results, so no printer, window or global settings record is involved.
 */
#include <gtest/gtest.h>

#include "printing/PrintOptions.h"
#include "settings/Settings.h"

using namespace printing;

TEST(PrintOptions, TheJobTakesTheStoredSettings)
{
    settings::Settings s;
    PrintOptions o = optionsFromSettings(s, "/home/u/a.txt");
    EXPECT_EQ(o.margins, (Margins{10, 10, 10, 10}));
    EXPECT_EQ(o.copies, 1);
    EXPECT_EQ(o.background, 0xFFFFFF);
    EXPECT_TRUE(o.colors && o.highlight && o.wrap);
    EXPECT_FALSE(o.lineNumbers || o.lineNumbersInMargin || o.selectedOnly);
    EXPECT_EQ(o.title, "/home/u/a.txt");

    // The stored record and the job order the sides differently: 1.5, 2.5, 3.5, 4.5 becomes left
    // 2.5, top 4.5, right 3.5, bottom 1.5. Four distinct values make a mix-up visible.
    s.printmargins = {1.5, 2.5, 3.5, 4.5};  // bottom, left, right, top
    s.wrapglyph.copies = 3;
    s.wrapglyph.color = 0x00FFFF;
    // The first two flags switch off colour and highlighting, the last two switch on the line
    // numbers; each is the opposite of its default.
    s.print = {false, false, true, true};
    o = optionsFromSettings(s, "");
    EXPECT_EQ(o.margins, (Margins{2.5, 4.5, 3.5, 1.5}));
    EXPECT_EQ(o.copies, 3);
    EXPECT_EQ(o.background, 0x00FFFF);
    EXPECT_FALSE(o.colors || o.highlight);
    EXPECT_TRUE(o.lineNumbers && o.lineNumbersInMargin);
}

TEST(PrintOptions, MarginsGoThroughTheDialogInHundredths)
{
    struct Case {
        double stored;
        int dialog;
    };
    // 7.126 gives 712.6 and rounds to 713, while 0.004 gives 0.4 and rounds to 0. Negative values
    // pass through, and 1e12, whose hundredths would overflow an int, stops at 2000000000.
    const Case cases[] = {{10, 1000}, {12.5, 1250}, {7.126, 713},
                          {0.004, 0}, {-1.5, -150}, {1e12, 2000000000}};
    for (const Case& c : cases) EXPECT_EQ(marginToDialog(c.stored), c.dialog) << c.stored;
    EXPECT_EQ(marginFromDialog(1250), 12.5);
    EXPECT_EQ(roundedMargin(12.5), 12.5);
    EXPECT_DOUBLE_EQ(roundedMargin(7.126), 7.13);
}

TEST(PrintOptions, ZoomWalksBetween25And400Percent)
{
    int z = 100;
    std::vector<int> walk;
    // A click doubles or halves the zoom, and at either limit further clicks leave it there: 100,
    // 200, 400, 400 upwards and 100, 50, 25, 25 downwards.
    for (int i = 0; i < 3; ++i) walk.push_back(z = zoomAfterClick(z, true));
    EXPECT_EQ(walk, (std::vector<int>{200, 400, 400}));
    z = 100;
    walk.clear();
    for (int i = 0; i < 3; ++i) walk.push_back(z = zoomAfterClick(z, false));
    EXPECT_EQ(walk, (std::vector<int>{50, 25, 25}));
}
