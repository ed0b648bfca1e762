// The Insert menu, with the system's answers faked.
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include "EditFixture.h"
#include "editing/FolderScanProgress.h"

namespace edittest {
namespace {

using Insert = EditFixture;

TEST_F(Insert, NamesIgnoreTheCaretRule)
{
    settings::current().pasteaftercaret = true;
    setText(u"[]"_qs);
    edit().SetCaretXY({2, 1});
    window.trigger(QStringLiteral("N169"));
    window.trigger(QStringLiteral("N170"));
    EXPECT_EQ(window.text(), u"[hostuser]"_qs);
    EXPECT_EQ(edit().CaretXY(), (BufferCoord{10, 1}));
}

TEST_F(Insert, ColourUnderTheMouse)
{
    setText(QString());
    window.trigger(QStringLiteral("N48"));  // the screen cannot be read
    pixel = 0xFF8000;
    window.trigger(QStringLiteral("N48"));
    pixel = 0x0000FF;
    settings::current().pasteaftercaret = true;
    window.trigger(QStringLiteral("N48"));
    EXPECT_EQ(window.text(), u"$FFFFFF$FF8000$0000FF"_qs);
    EXPECT_EQ(edit().CaretXY(), (BufferCoord{15, 1}));
}

TEST_F(Insert, DateAndTimeInTheUsersFormats)
{
    setText(QString());
    window.trigger(QStringLiteral("N99"));
    const QString date = QLocale::system().toString(now.date(), QLocale::ShortFormat);
    EXPECT_EQ(window.text(), date);  // exactly midnight: the date alone
    now = now.addSecs(1);
    setText(QString());
    window.trigger(QStringLiteral("N99"));
    EXPECT_TRUE(window.text().startsWith(date + u' ')) << window.text().toStdString();
}

TEST_F(Insert, FileNameAndPath)
{
    window.state.fileName = u"/home/docs/readme.txt"_qs;
    setText(QString());
    window.trigger(QStringLiteral("N100"));
    EXPECT_EQ(window.text(), u"readme.txt"_qs);
    setText(QString());
    window.trigger(QStringLiteral("N102"));
    EXPECT_EQ(window.text(), u"/home/docs/readme.txt"_qs);
}

TEST_F(Insert, FolderContentsByItemPosition)
{
    tree = {{u"/D/"_qs, {{u"a.txt"_qs, false}, {u"sub"_qs, true}}}, {u"/D/sub/"_qs, {{u"b.txt"_qs, false}}}};
    window.prompts.folder = u"/D"_qs;
    struct Case {
        const char* id;
        QString text;
    };
    const Case cases[] = {
        {"N177", u"/D/a.txt\n/D/sub/b.txt\n"_qs},
        {"N178", u"/D/sub/\n"_qs},
        {"N179", u"/D/a.txt\n/D/sub/\n/D/sub/b.txt\n"_qs},
    };
    for (const Case& c : cases) {
        setText(QString());
        window.trigger(QString::fromLatin1(c.id));
        // Every line ends in a break of the document's style (a new one's LF), the last one too.
        EXPECT_EQ(QString::fromUtf8(edit().TextView()), c.text) << c.id;
    }
}

TEST_F(Insert, FolderContentsCancelledOrEmpty)
{
    tree = {{u"/E/"_qs, {}}};
    setText(u"keep"_qs);
    select({1, 1}, {3, 1});
    window.prompts.folder.clear();  // the browser was cancelled
    window.trigger(QStringLiteral("N179"));
    EXPECT_EQ(window.text(), u"keep"_qs);
    window.prompts.folder = u"/E"_qs;  // an empty folder: the selection goes, nothing comes
    window.trigger(QStringLiteral("N179"));
    EXPECT_EQ(window.text(), u"ep"_qs);
}

// A scan that takes long shows its progress box after a second, and the box's Cancel ends it.
TEST(FolderScan, ProgressAfterASecondAndCancel)
{
    QWidget window;
    // A tree without end, a folder every few milliseconds; it runs dry after some seconds so
    // that a Cancel that does not work fails the test instead of hanging it.
    int reads = 0;
    const editing::FolderReader endless = [&reads](const QString&) {
        QThread::msleep(5);
        return ++reads < 3000 ? std::vector<editing::FolderEntry>{{u"d"_qs, true}}
                              : std::vector<editing::FolderEntry>{};
    };
    bool boxEarly = false;
    QString label;
    QTimer::singleShot(600, [&] { boxEarly = window.findChild<QProgressDialog*>() != nullptr; });
    QTimer::singleShot(1600, [&] {
        if (auto* box = window.findChild<QProgressDialog*>()) {
            label = box->labelText();
            if (auto* cancel = box->findChild<QPushButton*>()) cancel->click();
        }
    });
    const auto listing =
        editing::scanWithProgress(window, u"/D"_qs, editing::FolderListMode::Folders, endless);
    EXPECT_FALSE(boxEarly);
    EXPECT_TRUE(label.startsWith(u"/D\n"_qs)) << label.toStdString();
    EXPECT_TRUE(listing.cancelled);
    EXPECT_LT(reads, 3000);
}

}  // namespace
}  // namespace edittest
