// Binding handlers by id, on the fake window other controller tests use.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>

#include "app/CommandTable.h"
#include "support/FakeWindow.h"

namespace {

// One bind on N14 serves N25 too, so the handler is not bound twice for the context menu.
TEST(CommandTable, AnItemRunsItsBoundHandlerAndItsContextTwinRunsTheSame)
{
    testutil::FakeWindow window;
    app::CommandTable& table = window.table();
    int runs = 0;
    EXPECT_FALSE(window.trigger("N14")) << "nobody bound Select all yet: off";
    table.bind("N14", [&] { ++runs; });
    EXPECT_TRUE(window.trigger("N14"));
    EXPECT_TRUE(window.trigger("N25")) << "the context menu's Select all";
    EXPECT_EQ(runs, 2);

    // Being enabled takes both a handler and the rules' consent: N14 has the handler but loses the
    // consent, N119 gets the consent but has no handler.
    table.setEnabled("N14", false);
    EXPECT_FALSE(window.trigger("N14"));
    table.setEnabled("N119", true);
    EXPECT_FALSE(table.item("N119")->isEnabled()) << "an unbound item stays off whatever the rules say";
    table.setEnabled("N36", false);  // a submenu needs no handler to be switched
    EXPECT_FALSE(table.item("N36")->isEnabled());
}

TEST(CommandTable, ShortcutsRunTheHandlerAndNeverReachTheEditor)
{
    testutil::FakeWindow window;
    // Qt does not fire the shortcuts of a hidden window, so it has to be shown before keys are
    // sent.
    window.window().show();
    int runs = 0;
    window.table().bind("N14", [&] { ++runs; });
    window.setText("abc");
    // The key goes to the editor widget itself, where it would act if the window's shortcut did
    // not take it first.
    QTest::keyClick(&window.editor(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(window.editor().SelText(), "") << "Scintilla's own select-all never ran";
    QTest::keyClick(&window.editor(), Qt::Key_U, Qt::ControlModifier);  // Lowercase, unbound
    EXPECT_EQ(window.text(), "abc");
}

TEST(CommandTable, PositionsCountSeparatorsAndDynamicItemsComeAfterTheFixedRows)
{
    testutil::FakeWindow window;
    app::CommandTable& table = window.table();
    QList<int> positions;
    // All three ids share one handler, which can tell them apart only by the position it is
    // passed.
    for (const char* id : {"N53", "N54", "N64"}) table.bindByPosition(id, [&](int p) { positions << p; });
    for (const char* id : {"N53", "N54", "N64"}) window.trigger(id);
    // Separators take up a position as well, so removing or adding one in the menu table changes
    // the numbers such handlers receive.
    EXPECT_EQ(positions, (QList<int>{0, 1, 6}));

    int chosen = -1;
    QAction* a = table.addDynamicItem("N74", "A", [&] { chosen = 0; });
    QAction* b = table.addDynamicItem("N74", "B", [&] { chosen = 1; });
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->isCheckable()) << "Syntax items are radio items";
    b->trigger();
    EXPECT_EQ(chosen, 1);
    // Triggering b has already checked it, so checking a must take the mark away from b.
    a->setChecked(true);
    EXPECT_FALSE(b->isChecked()) << "one radio group";
    // A parent that takes no dynamic items yields a null pointer, so callers must test the result
    // before using it.
    EXPECT_EQ(table.addDynamicItem("N105", "x", [] {}), nullptr) << "New is no dynamic submenu";
    QAction* recent = table.addDynamicItem("N127", "/a.txt", [] {});
    ASSERT_TRUE(recent);
    EXPECT_FALSE(recent->isCheckable());
    // Four fixed rows hold indexes 0 to 3, which puts the first dynamic item at 4.
    EXPECT_EQ(table.item("N127")->menu()->actions().indexOf(recent), 4) << "after the fixed rows";
    table.clearDynamicItems("N74");
    EXPECT_TRUE(table.item("N74")->menu()->actions().isEmpty());
}

// Answers are used up from the front; the third question finds none left and gets the fallback.
// The extra text of a question is recorded after a line break, as in "two" and "why".
TEST(FakeWindow, AnswersQuestionsInOrderAndRecordsThem)
{
    testutil::FakeWindow window;
    window.prompts.answers = {1, 2};
    EXPECT_EQ(window.prompter().message("one", 0, 0), 1);
    EXPECT_EQ(window.prompter().message("two", 0, 0, "why"), 2);
    EXPECT_EQ(window.prompter().message("three", 0, 0), window.prompts.fallback);
    EXPECT_EQ(window.prompts.messages, (QStringList{"one", "two\nwhy", "three"}));
}

}  // namespace
