#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <QTemporaryDir>

#include "platform/desktop/AssociationStore.h"
#include "platform/desktop/Launcher.h"
#include "settings/Settings.h"
#include "shell/AssociationsDialog.h"
#include "shell/CheckList.h"
#include "shell/DropDialog.h"
#include "shell/RecentFiles.h"
#include "shell/ShellController.h"
#include "shell/TrayController.h"
#include "support/FakeWindow.h"

namespace {

struct Launch {
    QString program;
    QStringList arguments;
    QString folder;
    // Compares program, arguments and folder together, so one EXPECT_EQ checks a whole launch.
    bool operator==(const Launch&) const = default;
};

// Records each start, open or show request before answering with the matching flag, so a request
// set to fail still appears in the lists.
class FakeLauncher : public platform::desktop::Launcher {
public:
    bool startProgram(const QString& p, const QStringList& a, const QString& f) override
    {
        launches.push_back({p, a, f});
        return startWorks;
    }
    bool openWithDefault(const QString& path) override
    {
        opened << path;
        return defaultWorks;
    }
    bool showInFileManager(const QString& path) override
    {
        shown << path;
        return fileManagerWorks;
    }
    // No chooser to fall back on, so a failed default open in these tests ends in the message to
    // the user.
    bool chooseApplicationFor(const QString&) override { return false; }

    std::vector<Launch> launches;
    QStringList opened, shown;
    bool startWorks = true, defaultWorks = true, fileManagerWorks = true;
};

class Shell : public ::testing::Test {
protected:
    Shell() : controller(window, launcher)
    {
        controller.setProgramPath("/opt/norvane/norvane");
        controller.bindCommands(window.commands());
        // Not portable, so the associations dialog may run.
        window.folder = dir.path() + "/";
        // The profile is closed before settingsApplied() runs, so its contents are on disk by
        // then.
        QFile profile(dir.filePath("profile.ini"));
        profile.open(QIODevice::WriteOnly);
        profile.write("[settings]\nsaveplace=0\n");
        profile.close();
        settings::Settings s;
        controller.settingsApplied(s);
    }
    // Creates an empty file and returns its full path. Tests that need a missing file use
    // dir.filePath() instead.
    QString file(const QString& name)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        return path;
    }

    // The order matters: the controller is built from window and launcher, so they must be
    // constructed before it and destroyed after it.
    QTemporaryDir dir;
    testutil::FakeWindow window;
    FakeLauncher launcher;
    shell::ShellController controller;
};

TEST_F(Shell, OpenAllOpensTheNewestHereAndStartsAProcessForEachOther)
{
    const QString a = file("a"), b = file("b");
    // Each add goes to the front, so the list reads a, b, gone: a is the one for this window, the
    // other two are for new processes.
    for (const QString& p : {dir.filePath("gone"), b, a}) window.recentFiles().add(p);
    // Refusing to give up the current document stops only the opening of a. The launches for b and
    // the missing file go ahead all the same.
    window.docs.saveChangesAnswer = false;  // cancelled: only this window keeps its document
    controller.openAllRecent();
    EXPECT_TRUE(window.docs.opened.isEmpty());
    ASSERT_EQ(launcher.launches.size(), 2u);
    EXPECT_EQ(launcher.launches[0], (Launch{"/opt/norvane/norvane", {b}, dir.path()}));
    EXPECT_EQ(launcher.launches[1].arguments, QStringList{dir.filePath("gone")})
        << "missing files are passed too";

    window.docs.saveChangesAnswer = true;
    controller.openAllRecent();
    EXPECT_EQ(window.docs.opened, QStringList{a});
}

TEST_F(Shell, RecentMenuListsTheFilesAndAMissingOneIsReportedAndKept)
{
    const QString a = file("a");
    window.recentFiles().add(dir.filePath("gone"));
    window.recentFiles().add(a);
    controller.fillRecentMenu();
    QMenu* menu = window.commands().item("N127")->menu();
    QStringList captions;
    for (QAction* act : menu->actions())
        if (!act->isSeparator()) captions << act->text();
    // The menu has other entries above the files, so only the last two captions are compared,
    // newest first.
    EXPECT_EQ(captions.mid(captions.size() - 2), QStringList({a, dir.filePath("gone")}));
    // The last entry is the oldest file, the missing one. Choosing it gives a message but leaves
    // it listed; only deleteMissingRecent() below takes it out.
    menu->actions().last()->trigger();
    EXPECT_EQ(window.prompts.messages, QStringList{"Cannot open file."});
    EXPECT_EQ(window.recentFiles().files().size(), 2);

    controller.deleteMissingRecent();
    EXPECT_EQ(window.recentFiles().files(), QStringList{a});
    controller.clearRecent();
    EXPECT_TRUE(window.recentFiles().files().isEmpty());
}

TEST_F(Shell, DroppedFilesOpenOneHereAndTheOtherCheckedOnesInNewProcesses)
{
    const QStringList four = {file("1"), file("2"), file("3"), file("4")};
    // Called in place of showing the dialog, and its return value is the dialog's result. The cast
    // to a reference throws if some other dialog is shown.
    window.prompts.dialog = [](QDialog& d) {
        auto& drop = dynamic_cast<shell::DropDialog&>(d);
        drop.list().setChecked(1, true);
        drop.list().setChecked(3, true);
        return int(QDialog::Accepted);
    };
    controller.dropFiles(four);
    EXPECT_EQ(window.translations.translated, 1);
    // Rows 1 and 3 are checked: the first checked one, four[1], opens in this window and four[3]
    // gets a process of its own. Unchecked files go nowhere.
    EXPECT_EQ(window.docs.opened, QStringList{four[1]});
    ASSERT_EQ(launcher.launches.size(), 1u);
    EXPECT_EQ(launcher.launches[0].arguments, QStringList{four[3]});

    controller.dropFiles({four[0]});  // one file: no dialog
    EXPECT_EQ(window.prompts.dialogsShown, 1);
    EXPECT_EQ(window.docs.opened.last(), four[0]);
}

TEST_F(Shell, ShellCommandsPassTheDocumentAsOneArgument)
{
    // The space, semicolon and dollar sign would split or expand if the name went through a shell.
    // It has to arrive as one unchanged element of the argument list.
    const QString doc = file("my notes; $x.txt");
    window.document().fileName = doc;
    controller.newWindow();
    EXPECT_EQ(launcher.launches.back(), (Launch{"/opt/norvane/norvane", {doc}, dir.path()}));
    // Now differs from the document's folder, so the checks can tell the two apart: an empty
    // window starts in the window's folder, the document run further down in its own.
    window.folder = "/opt/norvane/";
    controller.emptyWindow();
    EXPECT_EQ(launcher.launches.back(), (Launch{"/opt/norvane/norvane", {}, "/opt/norvane/"}));

    controller.executeDocument();  // not executable: its default application
    EXPECT_EQ(launcher.opened, QStringList{doc});
    launcher.defaultWorks = false;
    controller.executeDocument();
    EXPECT_TRUE(window.prompts.messages.last().startsWith("No application is set to open"));

    // The execute permission is what changes the outcome: the same document is now started as a
    // program, with no arguments, instead of being handed to its default application.
    QFile(doc).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    controller.executeDocument();
    EXPECT_EQ(launcher.launches.back(), (Launch{doc, {}, dir.path()}));

    launcher.fileManagerWorks = false;
    controller.showInFileManager();  // no file manager: the folder in its default application
    // The file manager is asked for the document first, and only its failure leads to opening the
    // folder. That second call is recorded although defaultWorks is still false.
    EXPECT_EQ(launcher.shown, QStringList{doc});
    EXPECT_EQ(launcher.opened.last(), dir.path());
}

TEST_F(Shell, DesktopLauncherFilesRunOnlyAfterTheQuestion)
{
    window.document().fileName = file("evil.desktop");
    // With No as the answer the file must be neither run nor passed to its default application, so
    // both lists stay empty.
    window.prompts.answers = {QMessageBox::No};
    controller.executeDocument();
    EXPECT_TRUE(launcher.launches.empty());
    EXPECT_TRUE(launcher.opened.isEmpty());
}

TEST_F(Shell, AssociationsDialogAppliesTheCheckedTypes)
{
    // The controller gets only the address, so the store has to stay alive across both
    // editAssociations() calls.
    platform::desktop::XdgAssociationStore store(dir.path(), {});
    controller.setAssociationStore(&store);
    window.prompts.dialog = [](QDialog& d) {
        auto& dialog = dynamic_cast<shell::AssociationsDialog&>(d);
        // Looks the row up by its text, so the test does not depend on the order of the
        // extensions.
        for (int i = 0; i < dialog.list().count(); ++i)
            if (dialog.list().item(i)->text() == ".txt") dialog.list().setChecked(i, true);
        return int(QDialog::Accepted);
    };
    controller.editAssociations();
    EXPECT_EQ(window.translations.translated, 1);
    // A new store reads from disk, which shows that accepting the dialog committed the change.
    // There was no earlier default, so our entry stands alone.
    EXPECT_EQ(platform::desktop::XdgAssociationStore(dir.path(), {}).defaultValue("text/plain"),
              "norvane.desktop;");

    window.prompts.dialog = [](QDialog&) { return int(QDialog::Rejected); };  // Cancel writes nothing
    controller.editAssociations();
    EXPECT_EQ(platform::desktop::XdgAssociationStore(dir.path(), {}).defaultValue("text/plain"),
              "norvane.desktop;");
}

}  // namespace

namespace {

TEST(Tray, MinimizingHidesToTheTrayOnlyWhereATrayExists)
{
    testutil::FakeWindow window;
    shell::TrayController tray(window);
    settings::Settings s;
    s.hidetotray = true;
    tray.settingsApplied(s);
    // Fatal, because the icon is dereferenced from here on. Turning the setting on creates it but
    // does not yet show it.
    ASSERT_NE(tray.trayIcon(), nullptr);
    QWidget& w = window.window();
    w.setWindowTitle("Norvane - [/a.txt]");
    w.show();
    EXPECT_FALSE(tray.trayIcon()->isVisible()) << "the icon shows only while the window is hidden";

    // Overrides what the machine reports, so both branches run whether or not it has a tray.
    tray.setTrayAvailableForTesting(false);
    w.setWindowState(Qt::WindowMinimized);
    // Lets pending events be handled before the window is checked, so a reaction to the minimizing
    // has had its chance to run.
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.isVisible()) << "no tray: the window must stay reachable";

    tray.setTrayAvailableForTesting(true);
    // The window is still minimized from the step above. Setting the same state again would be no
    // change, so it has to return to normal first.
    w.setWindowState(Qt::WindowNoState);
    w.setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(tray.trayIcon()->isVisible());
    // The tooltip follows the window title, so the hidden document can still be recognised.
    EXPECT_EQ(tray.trayIcon()->toolTip(), "Norvane - [/a.txt]");

    tray.restoreFromTray();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(tray.trayIcon()->isVisible());

    s.hidetotray = false;
    tray.settingsApplied(s);
    // Turning the setting off removes the icon altogether, so callers of trayIcon() must expect
    // null.
    EXPECT_EQ(tray.trayIcon(), nullptr);
}

}  // namespace
