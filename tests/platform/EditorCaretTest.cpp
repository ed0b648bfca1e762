// The caret's blink on screen: it inverts the pixels under it and puts them back, and a
// blink alone paints nothing else; a typed key paints the view once, its caret included.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QObject>
#include <QScreen>
#include <QTest>

#include "platform/editor/EditorProbe.h"
#include "platform/editor/TSynEdit.h"

using namespace platform;

namespace {

QImage screenOf(QWidget& w)
{
    return w.screen()->grabWindow(w.window()->winId()).toImage();
}

TEST(EditorCaret, BlinksInPlaceOverTheTextAndBack)
{
    const int flash = QApplication::cursorFlashTime();
    if (flash <= 0) GTEST_SKIP() << "the desktop switched blinking off";
    TSynEdit edit;
    edit.resize(400, 200);
    edit.show();
    edit.activateWindow();
    edit.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
    edit.SetSelText(QStringLiteral("hello world\r\nsecond line"));
    edit.SetCaretXY({3, 1});
    QTest::qWait(50);
    const QRect caret =
        edit.CaretRect().translated(EditorProbe::view(edit)->viewport()->mapTo(&edit, QPoint()));
    ASSERT_TRUE(caret.isValid());

    // Two blinks: one takes the caret away, the next brings it back.
    std::vector<QImage> frames{screenOf(edit)};
    for (int i = 0; i < 2; ++i) {
        QTest::qWait(flash / 2 + 60);
        frames.push_back(screenOf(edit));
    }
    ASSERT_FALSE(frames[0].isNull());
    const QPoint inCaret = caret.topLeft();
    EXPECT_NE(frames[0].pixel(inCaret), frames[1].pixel(inCaret)) << "the caret did not go";
    EXPECT_EQ(frames[0].pixel(inCaret), frames[2].pixel(inCaret)) << "the caret did not come back";
    const QRgb on = frames[0].pixel(inCaret), off = frames[1].pixel(inCaret);
    EXPECT_EQ(qRed(on) + qRed(off), 255) << "the caret is no inversion of what is under it";
    EXPECT_EQ(qBlue(on) + qBlue(off), 255);
    EXPECT_EQ(frames[0], frames[2]) << "two blinks left the view changed";
}

class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

TEST(EditorCaret, ATypedKeyPaintsTheViewOnceCaretIncluded)
{
    if (QApplication::cursorFlashTime() <= 0) GTEST_SKIP() << "the desktop switched blinking off";
    TSynEdit edit;
    edit.resize(400, 200);
    edit.show();
    edit.activateWindow();
    edit.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
    // Past the right edge: the key scrolls the view along, as it does at the end of a long line.
    edit.SetSelText(QStringLiteral("hello world ").repeated(20));
    QTest::qWait(50);
    PaintCounter counter;
    QWidget* viewport = EditorProbe::view(edit)->viewport();
    viewport->installEventFilter(&counter);
    QTest::keyClick(&edit, Qt::Key_X);
    QTest::qWait(100);  // well within the caret's first blink
    viewport->removeEventFilter(&counter);
    EXPECT_EQ(counter.paints, 1);

    const QRect caret = edit.CaretRect().translated(viewport->mapTo(&edit, QPoint()));
    ASSERT_TRUE(caret.isValid());
    const QImage frame = screenOf(edit);
    const QRgb on = frame.pixel(caret.topLeft()), off = frame.pixel(caret.topLeft() + QPoint(30, 0));
    EXPECT_EQ(qRed(on) + qRed(off), 255) << "the caret is not drawn where it went";
}

}  // namespace
