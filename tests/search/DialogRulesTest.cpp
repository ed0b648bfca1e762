// The histories of the search dialogs and where the replace question is placed.
#include <gtest/gtest.h>

#include "search/ConfirmPlacement.h"
#include "search/History.h"

namespace {

// An entry is matched as a whole and without regard to case, then moved to the top in its new
// spelling. A text found in the list takes the place of its old entry, so the list grows only for
// unknown ones.
TEST(History, RememberingAnEntry)
{
    struct Case {
        const char* name;
        QStringList before;
        QString text;
        QStringList after;
    };
    QStringList ten;
    for (int i = 0; i < 10; ++i) ten << QString::number(i);
    // The new text followed by entries 0 to 8; entry 9, the last in the list and so the oldest,
    // falls out.
    QStringList tenAfter = QStringList{"new"} + ten.mid(0, 9);
    const Case cases[] = {
        {"a new text goes on top", {"a", "b"}, "c", {"c", "a", "b"}},
        {"the same text in other letters moves up with the letters typed now",
         {"x", "foo"},
         "Foo",
         {"Foo", "x"}},
        {"the top entry again changes nothing", {"a", "b"}, "a", {"a", "b"}},
        {"whole entries only", {"foobar"}, "foo", {"foo", "foobar"}},
        {"the eleventh entry drops the oldest", ten, "new", tenAfter},
        {"a known entry of ten keeps ten", ten, "9", QStringList{"9"} + ten.mid(0, 9)},
        {"an empty history", {}, "a", {"a"}},
    };
    for (const Case& c : cases) EXPECT_EQ(search::rememberEntry(c.before, c.text), c.after) << c.name;
}

TEST(History, AsText)
{
    QStringList twelve;
    for (int i = 0; i < 12; ++i) twelve << QString::number(i);
    EXPECT_EQ(search::joinHistory({"a", "b"}), "a\r\nb");
    // Ten entries have nine separators between them, so twelve going in must lose two.
    EXPECT_EQ(search::joinHistory(twelve).count("\r\n"), 9) << "at most ten entries go out";
    // Splitting takes both line endings, although joining writes only \r\n.
    EXPECT_EQ(search::splitHistory("a\r\nb\nc"), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(search::splitHistory(""), QStringList{});
}

TEST(ConfirmPlacement, Table)
{
    struct Case {
        const char* name;
        QRect area;
        int x, lineTop, lineBottom;
        QPoint expected;
    };
    const QSize dialog(334, 98);
    // The limit is 50 + 600 x 2 / 3 = 450, compared with the bottom of the match's line: 450 still
    // counts as high, 451 as low.
    const QRect window(100, 50, 800, 600);  // two thirds of the height: y 450
    // The dialog keeps 4 pixels from the line. Above, its top is 500 - 98 - 4 = 398; below, it is
    // 96 + 4 = 100. On the right it may reach x 900, so a match at 700 moves it to 900 - 334 =
    // 566. In a window 201 wide the centring offset is (201 - 334) / 2 = -66.5, cut to -66.
    const Case cases[] = {
        {"a match low in the window gets the dialog above its line", window, 300, 500, 516, {300, 398}},
        {"a match high in the window gets it below", window, 300, 80, 96, {300, 100}},
        {"a line ending exactly at two thirds counts as high", window, 300, 434, 450, {300, 454}},
        {"one pixel lower counts as low", window, 300, 435, 451, {300, 333}},
        {"a match near the right edge pulls the dialog left", window, 700, 80, 96, {900 - 334, 100}},
        {"the dialog is never pushed right into the window", window, 20, 80, 96, {20, 100}},
        {"a window narrower than the dialog centres it",
         QRect(100, 50, 200, 600),
         150,
         80,
         96,
         {100 - 67, 100}},
        {"centring drops the remainder", QRect(100, 50, 201, 600), 150, 80, 96, {100 - 66, 100}},
        {"a window as wide as the dialog centres it too", QRect(100, 50, 334, 600), 300, 80, 96, {100, 100}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(search::confirmDialogPosition(c.area, dialog, c.x, c.lineTop, c.lineBottom), c.expected)
            << c.name;
}

}  // namespace
