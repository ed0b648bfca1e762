// The real Open and Save As dialogs, answered through their own controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include "document/FileDialog.h"

namespace {

// Runs `answer` on the dialog once it is open.
void whenOpen(std::function<void(QFileDialog&)> answer)
{
    // The dialog blocks its caller, so the timer is queued beforehand and fires inside the
    // dialog's own event loop. The answer is captured by copy because this function has returned
    // by then.
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
}

TEST(FileDialog, FiltersInQtsFormWithAllFilesFirst)
{
    const QStringList filters = document::fileDialogFilters();
    ASSERT_EQ(filters.size(), 52);
    EXPECT_EQ(filters[0], "All files (*)");
    for (const QString& f : filters) {
        // Qt separates filters with ";;" and takes the patterns from the closing parentheses, so a
        // leftover separator would break an entry.
        EXPECT_FALSE(f.contains(u';') || f.contains(u'|')) << f.toStdString();
        EXPECT_TRUE(f.endsWith(u')')) << f.toStdString();
    }
}

TEST(FileDialog, SaveAsGivesBackThePathTheFilterIndexAndTheEncoding)
{
    QTemporaryDir dir;
    QStringList offered;
    QString proposed, folder;
    // Capturing by reference works because the locals live until runFileDialog returns, and the
    // answer runs before that.
    whenOpen([&](QFileDialog& d) {
        offered = d.nameFilters();
        proposed = d.selectedFiles().value(0);
        folder = d.directory().absolutePath();
        auto* encoding = d.findChild<QComboBox*>("encoding");
        ASSERT_NE(encoding, nullptr);
        EXPECT_EQ(encoding->currentText(), "Ansi") << "Ansi is proposed";
        encoding->setCurrentIndex(4);
        d.selectNameFilter(offered.value(1));
        d.selectFile(dir.filePath("notes"));
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // cast still reaches the file dialog's own version.
        static_cast<QDialog&>(d).accept();  // as the Save button does
    });
    app::FileDialogRequest request{true, dir.path(), "Untitled.txt"};
    const std::optional<app::FileChoice> choice = document::runFileDialog(nullptr, request);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(offered, document::fileDialogFilters());
    EXPECT_EQ(QFileInfo(proposed).fileName(), "Untitled.txt");
    EXPECT_EQ(folder, dir.path());
    // The name comes back as typed. Adding the filter's extension is left to the controller's
    // saveAs.
    EXPECT_EQ(choice->path, dir.filePath("notes"));
    // The result counts from 1, while the list entry chosen above was index 1 counting from 0.
    EXPECT_EQ(choice->filterIndex, 2) << "the second filter: C/C++";
    EXPECT_EQ(choice->code, 4) << "UTF-8";
}

TEST(FileDialog, OpenHasNoEncodingListAndCancelGivesNothing)
{
    // Starts as true, so the test fails if the answer never runs.
    bool hasEncodings = true;
    whenOpen([&](QFileDialog& d) {
        hasEncodings = d.findChild<QComboBox*>("encoding") != nullptr;
        d.reject();
    });
    EXPECT_FALSE(document::runFileDialog(nullptr, app::FileDialogRequest{}).has_value());
    EXPECT_FALSE(hasEncodings);
}

// Qt's own size (624 pixels wide) cut names, types and dates short.
TEST(FileDialog, OpensWideEnoughForItsColumns)
{
    QTemporaryDir dir;
    const QString name = QStringLiteral("the notes of the week.txt");
    QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
    int nameRoom = 0, columns = 0, shown = 0, width = 0, room = 0;
    whenOpen([&](QFileDialog& d) {
        // A second timer, queued from within the first, lets the dialog finish its layout before
        // anything is measured. Tied to d, it is dropped if the dialog goes away.
        QTimer::singleShot(0, &d, [&] {  // after the dialog has sized itself
            auto* tree = d.findChild<QTreeView*>("treeView");
            ASSERT_NE(tree, nullptr);
            // What is left of the name column after the text is drawn, so a negative value means
            // the name is cut.
            nameRoom = tree->header()->sectionSize(0) - tree->fontMetrics().horizontalAdvance(name);
            for (int i = 0; i < 4; ++i) columns += tree->header()->sectionSize(i);
            shown = tree->viewport()->width();
            width = d.width();
            room = d.screen()->availableGeometry().width();
            d.reject();
        });
    });
    document::runFileDialog(nullptr, app::FileDialogRequest{false, dir.path(), {}});
    EXPECT_GT(nameRoom, 0) << "the name column holds the longest name";
    EXPECT_GT(width, 624);
    // On a small screen the columns may not fit. With 800 pixels available, a width of 720 is then
    // enough.
    EXPECT_TRUE(shown >= columns || width >= room * 9 / 10)
        << "every column shows whole, or the dialog takes the room the screen has: " << shown << " for "
        << columns << ", " << width << " of " << room;
    EXPECT_LE(width, room);
}

}  // namespace
