// The editor's accessibility: nothing is computed while no assistive technology listens, and
// the offsets it hands out are UTF-16 units on lines of any length.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "platform/editor/EditorProbe.h"
#include "platform/editor/TSynEdit.h"

using namespace platform;

namespace {

// ASSERT_TRUE only leaves this helper; the calling test goes on after a failure here.
void load(TSynEdit& edit, const QByteArray& text)
{
    auto loader = edit.BeginLoad(text.size(), false);
    ASSERT_TRUE(loader && loader->addData(text.constData(), text.size()) && loader->commit());
}

long lineIndex(const TSynEdit& edit)
{
    return long(EditorProbe::send(edit, SCI_GETLINECHARACTERINDEX));
}

TEST(EditorAccessible, NoIndexIsKeptUntilAnAssistiveTechnologyListens)
{
    // With a listener already active an index could rightly exist, and the check below would mean
    // nothing.
    ASSERT_FALSE(QAccessible::isActive());
    TSynEdit edit;
    edit.show();
    // The literal is split because the e would otherwise be read as another digit of the escape
    // \x9F.
    load(edit,
         "gr\xC3\xBC\xC3\x9F"
         "e\r\nzwei");
    // The caret is still at the start after loading, so the letters land before the first word.
    QTest::keyClicks(&edit, "abc");
    QTest::keyClick(&edit, Qt::Key_End, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(edit.Lines().join(u'|'), QString::fromUtf8("abcgr\xC3\xBC\xC3\x9F"
                                                         "e|zwei"));
    EXPECT_EQ(lineIndex(edit), SC_LINECHARACTERINDEX_NONE) << "typing and moving built the UTF-16 index";
    // (The active side is judged by a real client: tests/e2e/accessibility.sh.)
}

TEST(EditorAccessible, OffsetsAreUtf16UnitsOnShortAndLongLines)
{
    // A first line of 2-, 3- and 4-byte characters, then a line long enough for column marks.
    const QString first = QString::fromUtf8("\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80x");  // ä € 😀 x
    // Each of the 6000 steps adds two UTF-16 units, an emoji or "ab", so the line has 12000 units
    // and its middle, 6000, does not split a pair.
    QString longLine;
    for (int i = 0; i < 6000; ++i)
        longLine += (i % 7 == 0) ? QString::fromUtf8("\xF0\x9F\x98\x80") : u"ab"_qs;
    const QString all = first + QStringLiteral("\r\n") + longLine + QStringLiteral("\r\n");
    TSynEdit edit;
    edit.show();
    load(edit, all.toUtf8());
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(EditorProbe::view(edit));
    ASSERT_TRUE(a && a->textInterface());
    QAccessibleTextInterface* text = a->textInterface();

    EXPECT_EQ(text->characterCount(), all.size());
    // The first line has 5 units, the emoji counting as two, and CR LF adds 2, so the long line
    // starts at offset 7.
    const int lineStart = int(first.size()) + 2;
    struct Case {
        const char* name;
        BufferCoord caret;
        int offset;
    };
    const Case cases[] = {
        {"after ä", {2, 1}, 1},
        {"after the emoji (two units)", {5, 1}, 4},
        {"start of the long line", {1, 2}, lineStart},
        {"middle of the long line", {int(longLine.size() / 2) + 1, 2}, lineStart + int(longLine.size() / 2)},
        {"end of the long line", {int(longLine.size()) + 1, 2}, lineStart + int(longLine.size())},
    };
    for (const Case& c : cases) {
        edit.SetCaretXY(c.caret);
        EXPECT_EQ(text->cursorPosition(), c.offset) << c.name;
        text->setCursorPosition(c.offset);
        EXPECT_EQ(edit.CaretXY().Char, c.caret.Char) << c.name << " (back)";
    }
    // The range crosses the line end, which must come back as both CR and LF.
    EXPECT_EQ(text->text(lineStart - 2, lineStart + 3), u"\r\n"_qs + longLine.left(3));
    EXPECT_EQ(text->text(int(all.size()) - 4, int(all.size())), longLine.right(2) + QStringLiteral("\r\n"));
}

}  // namespace
