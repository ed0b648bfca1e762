// The lines of a file as the window shows and saves them: breaks as read, a final break
// that starts no further line, new breaks in the document's style, LF on the clipboard.
#include <QAbstractScrollArea>
#include <QClipboard>
#include <QGuiApplication>

#include "WindowFixture.h"
#include "platform/editor/EditorProbe.h"
#include "support/TestUtil.h"

namespace {

using platform::BufferCoord;
using platform::EditorProbe;
using windowtest::Window;

struct LineCase {
    const char* name;
    QByteArray file;
    int lines;
    BufferCoord end;     // where Ctrl+End puts the caret
    const char* copied;  // Select all, then Copy
    QByteArray saved;    // after X and Enter typed at the end
};

TEST_F(Window, TheEditorHoldsExactlyTheFilesLines)
{
    const LineCase cases[] = {
        {"empty file", "", 0, {1, 1}, "", "X\n\n"},
        {"a", "a", 1, {2, 1}, "a", "aX\n\n"},
        {"a CR LF", "a\r\n", 1, {2, 1}, "a", "aX\r\n\r\n"},
        {"a CR LF CR LF", "a\r\n\r\n", 2, {1, 2}, "a\n", "a\r\nX\r\n\r\n"},
        {"a LF b LF", "a\nb\n", 2, {2, 2}, "a\nb", "a\nbX\n\n"},
        {"a CR b", "a\rb", 2, {2, 2}, "a\nb", "a\rbX\r\r"},
        {"mixed: a CR LF b LF", "a\r\nb\n", 2, {2, 2}, "a\nb", "a\r\nbX\r\n\n"},
        {"a byte-order mark alone", "\xEF\xBB\xBF", 0, {1, 1}, "", "\xEF\xBB\xBFX\n\n"},
        {"three lines", "one\ntwo\nthree\n", 3, {6, 3}, "one\ntwo\nthree", "one\ntwo\nthreeX\n\n"},
    };
    platform::TSynEdit& edit = main->editor();
    main->resize(600, 400);
    main->show();
    QAbstractScrollArea* view = EditorProbe::view(edit);
    const QString file = dir.filePath("lines.txt");
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(testutil::writeFile(file, c.file));
        main->documents().openFile(file);
        EXPECT_EQ(edit.LinesCount(), c.lines);
        // Scintilla's own lines, which the gutter numbers, are the same (an empty text shows one).
        EXPECT_EQ(EditorProbe::send(edit, SCI_GETLINECOUNT), std::max(c.lines, 1));

        key(Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(edit.CaretXY(), c.end);
        edit.SetCaretXY({1, 1});
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(200, view->viewport()->height() - 4));
        EXPECT_EQ(edit.CaretXY().Line, c.end.Line) << "a click below the text";

        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        main->refreshEnabling();
        item("N14")->trigger();
        main->refreshEnabling();
        item("N15")->trigger();
        const QString copied = QString::fromUtf8(c.copied);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), copied.isEmpty() ? QStringLiteral("before") : copied);

        key(Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(&edit, QStringLiteral("X"));
        key(Qt::Key_Return);
        main->refreshEnabling();
        item("N4")->trigger();
        EXPECT_BYTES_EQ(c.saved, testutil::readFile(file));
    }
}

// Scintilla's own Ctrl+Insert and Shift+Delete would hand out the document's CR LF.
TEST_F(Window, EveryCopyGivesOtherProgramsLf)
{
    const QString file = dir.filePath("crlf.txt");
    ASSERT_TRUE(testutil::writeFile(file, "one\r\ntwo\r\nthree\r\n"));
    main->documents().openFile(file);
    platform::TSynEdit& edit = main->editor();
    edit.SelectAll();
    key(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("one\ntwo\nthree"));
    edit.SetSelection({{1, 1}, {4, 2}});
    key(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("one\ntwo"));
    EXPECT_EQ(all(), QStringLiteral("\nthree"));
}

}  // namespace
