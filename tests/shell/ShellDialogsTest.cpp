/*
 * Tests the shell dialogs as real Qt widgets, along with the launching code that feeds them. The
 * dialog tests set check marks or send key presses, then read back button states, the checked
 * paths or the dialog's result. The launching tests follow a file from desktop entries on disk to
 * a program and its argument list, first through platform::desktop alone and then through the
 * chooser. Files that have to exist are made in a temporary folder of the test's own.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "platform/desktop/Launcher.h"
#include "shell/AssociationsDialog.h"
#include "shell/CheckList.h"
#include "shell/DropDialog.h"
#include "shell/OpenWithDialog.h"
#include "shell/RunDialog.h"

namespace {

// Creates an empty file, since some tests need paths that exist on disk. A failed ASSERT_TRUE
// returns from this helper only, so the calling test is marked failed but still runs on.
void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(DropDialog, EnablingFollowsTheCheckMarksAndDropsAddOnlyNewFiles)
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a.txt"), b = dir.filePath("b.txt"), c = dir.filePath("c.txt");
    touch(a), touch(b), touch(c);
    shell::DropDialog dialog({a, b}, {});
    dialog.refreshEnabling();
    EXPECT_FALSE(dialog.openButton().isEnabled());
    EXPECT_FALSE(dialog.list().uncheckAllAction()->isEnabled());
    EXPECT_TRUE(dialog.list().checkAllAction()->isEnabled());
    // With nothing checked, inverting is disabled just as unchecking is; only checking all is on
    // offer. One check mark, set below, enables it.
    EXPECT_FALSE(dialog.list().invertAction()->isEnabled());

    dialog.list().setChecked(1, true);
    dialog.refreshEnabling();
    EXPECT_TRUE(dialog.openButton().isEnabled());
    EXPECT_TRUE(dialog.list().invertAction()->isEnabled());
    // Row 1 is checked and row 0 is not, so inverting swaps them and leaves a as the only checked
    // path.
    dialog.list().invertAction()->trigger();
    EXPECT_EQ(dialog.checkedPaths(), QStringList{a});

    // Of the three paths only c both exists on disk and is not yet listed, so the list grows from
    // 2 rows to 3. The new row arrives unchecked.
    dialog.addDropped({a.toUpper() == a ? a : dir.filePath("A.TXT"), c, dir.filePath("gone")});
    ASSERT_EQ(dialog.list().count(), 3) << "the listed file in other case and the missing one add nothing";
    EXPECT_EQ(dialog.list().item(2)->text(), c);
    EXPECT_FALSE(dialog.list().isChecked(2));
}

TEST(DropDialog, EnterDoesNothingUntilARowIsChecked)
{
    QTemporaryDir dir;
    touch(dir.filePath("a")), touch(dir.filePath("b"));
    shell::DropDialog dialog({dir.filePath("a"), dir.filePath("b")}, {});
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    dialog.list().setChecked(0, true);
    dialog.refreshEnabling();
    QTest::keyClick(&dialog, Qt::Key_Return);
    // A QDialog's result starts as Rejected, so Accepted proves that the second Return went
    // through.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(AssociationsDialog, RowsAreSortedSharedTypesMoveTogetherAndEnterCancels)
{
    // Given out of order on purpose: sorting yields .c, .gem, .htm, .html as rows 0 to 3, and the
    // row numbers below rely on that.
    shell::AssociationsDialog dialog({{".html", "text/html"},
                                      {".c", "text/x-csrc", true},
                                      {".htm", "text/html", false, true, {".html"}},
                                      {".gem", "application/x-tar", false, false}});
    ASSERT_EQ(dialog.list().count(), 4);
    EXPECT_EQ(dialog.list().item(0)->text(), ".c");
    EXPECT_EQ(dialog.list().item(1)->text(), ".gem");
    EXPECT_TRUE(dialog.list().isChecked(0));
    EXPECT_FALSE(dialog.list().item(1)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_TRUE(dialog.list().item(1)->toolTip().contains("not text"));
    dialog.list().setChecked(2, true);  // .htm
    EXPECT_TRUE(dialog.list().isChecked(3)) << ".html follows .htm";
    // Checking all has to skip row 1, whose item lacks the user-checkable flag.
    dialog.list().checkAllAction()->trigger();
    EXPECT_FALSE(dialog.list().isChecked(1)) << "a non-text row can never be checked";

    // Return presses a dialog's default button, so this is what makes Enter cancel below.
    EXPECT_TRUE(dialog.cancelButton().isDefault());
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(Launching, ExecValuesExpandToOneArgumentPerFile)
{
    struct Case {
        const char* name;
        QString exec;
        QStringList out;
    };
    // The space shows whether the path stays one argument, and whether the URI form encodes it as
    // %20.
    const QString f = "/tmp/my file.txt";
    const Case cases[] = {
        {"%f becomes the file", "gedit %f", {"gedit", f}},
        {"%U becomes its URI", "kate --new %U", {"kate", "--new", "file:///tmp/my%20file.txt"}},
        {"no field code: the file goes last", "vim -R", {"vim", "-R", f}},
        {"other codes vanish, %% is a percent sign", "app %i --p=100%% %c %f", {"app", "--p=100%", f}},
        {"quoted program path", "\"/opt/my app/run\" %F", {"/opt/my app/run", f}},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::desktop::expandExec(c.exec, f), c.out) << c.name;
}

TEST(Launching, ApplicationsAreFoundByTypeAndTheChooserBuildsTheirCommand)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("applications/sub"));
    // Writes one desktop entry below the applications folder. The name may include the subfolder
    // made above, which shows that the search descends into it.
    auto entry = [&](const QString& name, const QByteArray& text) {
        QFile f(dir.filePath("applications/" + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    entry("b.desktop", "[Desktop Entry]\nType=Application\nName=Beta\nExec=beta %f\nMimeType=text/plain;\n");
    entry("sub/a.desktop",
          "[Desktop Entry]\nType=Application\nName=Alpha\nExec=alpha\nMimeType=text/x-csrc;\n");
    entry("hidden.desktop",
          "[Desktop Entry]\nType=Application\nName=H\nExec=h\nNoDisplay=true\nMimeType=text/plain;\n");
    entry("other.desktop", "[Desktop Entry]\nType=Application\nName=O\nExec=o\nMimeType=image/png;\n");
    // Four entries exist but two match: hidden.desktop has the right type but sets NoDisplay, and
    // other.desktop handles only image/png.
    const auto apps = platform::desktop::applicationsFor({"text/x-csrc", "text/plain"}, {dir.path()});
    ASSERT_EQ(apps.size(), 2);
    EXPECT_EQ(apps[0].name, "Alpha");

    shell::OpenWithDialog dialog("/d/x.c", apps);
    // Alpha's Exec line has no field code, so the file is appended as the last argument.
    EXPECT_EQ(dialog.commandFor("/d/x.c"), QStringList({"alpha", "/d/x.c"}));
    // Text in the custom field takes precedence over the listed application, and is split into
    // words before the file is added.
    dialog.customCommand().setText("less -N");
    EXPECT_EQ(dialog.commandFor("/d/x.c"), QStringList({"less", "-N", "/d/x.c"}));
}

TEST(Launching, CommandHistoryKeepsTenNewestFirst)
{
    QStringList h;
    // Twelve commands overflow the limit of ten, so 0 and 1 drop out. The 5 is still present when
    // it is remembered again, so it moves to the front and the size stays 10.
    for (int i = 0; i < 12; ++i) h = shell::rememberCommand(h, QString::number(i));
    h = shell::rememberCommand(h, "5");
    EXPECT_EQ(h.size(), 10);
    EXPECT_EQ(h.first(), "5");
    EXPECT_EQ(h.count("5"), 1);
    EXPECT_EQ(shell::splitCommandLine("make -C 'a b' \"c d\""), QStringList({"make", "-C", "a b", "c d"}));
}

}  // namespace
