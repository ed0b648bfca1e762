// Edit > Select all, the example of CONTRIBUTING.md: the menu item and its context-menu twin.
#include "EditFixture.h"

namespace edittest {
namespace {

using SelectAll = EditFixture;

TEST_F(SelectAll, TakesTheWholeTextFromTheMenuAndTheContextMenu)
{
    setText(u"one\ntwo"_qs);
    ASSERT_TRUE(window.trigger(QStringLiteral("N14")));
    EXPECT_EQ(edit().SelText(), u"one\ntwo"_qs);
    edit().SetCaretXY({1, 1});
    ASSERT_TRUE(window.trigger(QStringLiteral("N25")));
    EXPECT_EQ(edit().SelText(), u"one\ntwo"_qs);
}

}  // namespace
}  // namespace edittest
