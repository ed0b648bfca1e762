/*
 * Tests how desktop entries are written, recognised and matched to an executable, how a
 * mimeapps.list is edited, and how file extensions become MIME types. The plain tests compare
 * strings or build small folder trees in a temporary directory. The DesktopClients tests hand the
 * generated entry to desktop-file-validate and gio instead, so the escaping is also judged by
 * programs that did not produce it. Those are skipped where the tools are not installed.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "platform/desktop/DesktopEntry.h"
#include "platform/desktop/FileTypes.h"
#include "platform/desktop/MimeAppsList.h"
#include "support/TestUtil.h"

namespace {

using namespace platform::desktop;

TEST(DesktopEntry, ExecArgumentsAreQuotedOnlyWhenNeeded)
{
    struct Case {
        const char* name;
        QString in, out;
    };
    // Two layers of escaping add up here. Quoting puts one backslash before a dollar, quote,
    // backquote or backslash, then the key file's own string escape doubles every backslash: one
    // in the path becomes two, then four. A newline gets only the key file escape. Percent starts
    // a field code such as %f, so it is doubled whether or not there are quotes.
    const Case cases[] = {
        {"a plain path stays bare, so xdg-utils can read it", "/usr/bin/norvane", "/usr/bin/norvane"},
        {"a space needs quotes", "/opt/my apps/norvane", "\"/opt/my apps/norvane\""},
        {"dollar, quote and backquote escaped inside quotes", "/a$b\"c`d", "\"/a\\\\$b\\\\\"c\\\\`d\""},
        {"a backslash becomes four", "/a\\b", "\"/a\\\\\\\\b\""},
        {"percent doubled even without quotes", "/100%/x", "/100%%/x"},
        {"an empty argument is kept as one", "", "\"\""},
        {"a newline is quoted and escaped", "/a\nb", "\"/a\\nb\""},
    };
    for (const Case& c : cases) EXPECT_EQ(execArgument(c.in), c.out) << c.name;
}

TEST(DesktopEntry, MimeAppsListKeepsEverythingElse)
{
    const QByteArray in =
        "# top\n[Default Applications]\n# note\na/b=x.desktop;\n\n[Added Associations]\nk=v\n";
    MimeAppsList list = MimeAppsList::fromBytes(in);
    EXPECT_EQ(list.defaultApplication("a/b"), "x.desktop");
    EXPECT_FALSE(list.defaultApplications("A/B")) << "keys are case-sensitive";
    // The new key goes after the section's last key and before the blank line, so removing it
    // again must give back the input byte for byte.
    list.setDefaultApplications("c/d", "y.desktop;");
    EXPECT_EQ(list.toBytes(),
              "# top\n[Default Applications]\n# note\na/b=x.desktop;\nc/d=y.desktop;\n\n[Added "
              "Associations]\nk=v\n");
    list.removeDefaultApplications("c/d");
    EXPECT_EQ(list.toBytes(), in);
    MimeAppsList empty = MimeAppsList::fromBytes({});
    // With no section to write into, the header is made first, without a blank line before it.
    empty.setDefaultApplications("a/b", "n.desktop;");
    EXPECT_EQ(empty.toBytes(), "[Default Applications]\na/b=n.desktop;\n");
}

TEST(DesktopEntry, ExtensionsAreClassifiedWithoutClaimingNonText)
{
    auto lookup = [](const QString& ext) -> QStringList {
        if (ext == ".txt") return {"text/plain"};
        if (ext == ".gem") return {"application/x-tar"};
        if (ext == ".c") return {"application/x-whatever", "text/x-csrc"};
        return {};
    };
    auto isText = [](const QString& t) { return t.startsWith("text/"); };
    const auto types = classifyExtensions({".txt", ".gem", ".c", ".ini"}, lookup, isText);
    EXPECT_EQ(types[0].mimeType, "text/plain");
    EXPECT_TRUE(types[1].nonText);
    EXPECT_EQ(types[2].mimeType, "text/x-csrc") << "the first text type of several";
    EXPECT_EQ(types[3].mimeType, "text/x-norvane-ini");
    EXPECT_TRUE(types[3].ownType);
    EXPECT_EQ(claimableTypes(types), QStringList({"text/plain", "text/x-csrc", "text/x-norvane-ini"}));
    // With false, types of our own are left out, so text/x-norvane-ini goes while the two known
    // text types stay.
    EXPECT_EQ(claimableTypes(types, false), QStringList({"text/plain", "text/x-csrc"}))
        << "the packaged entry";
    EXPECT_TRUE(mimePackage(types).contains("<sub-class-of type=\"text/plain\"/>"));
    EXPECT_TRUE(mimePackage(types).contains("<glob pattern=\"*.ini\"/>"));
}

TEST(DesktopEntry, SharedEntryStartsTheProgramOnlyWhenTheDesktopReadsItAndItNamesThisExecutable)
{
    // The program in p/bin, a symbolic link to it in links/, another norvane in other/bin.
    // Entries below the data folders u/ (for /usr/share), p/share and h/ (a hidden one).
    struct Case {
        const char* name;
        QStringList dataDirs;
        QString usrExec;  // Exec= of u/applications/norvane.desktop; none when empty
        QStringList searchPath;
        bool expected;
    };
    // Folders are searched in order and the first one holding the entry decides, even if that
    // entry is hidden or starts something else. In the last case h/ comes first with Hidden=true,
    // so the good entry in p/share does not count. An @ stands for the temporary root, which is
    // known only once the loop runs.
    const Case cases[] = {
        {"installed with the program, named bare, PATH not even holding it", {"u", "p/share"}, "", {}, true},
        {"installed with the program but not in a folder the desktop reads", {"u"}, "", {}, false},
        {"a shared entry naming the executable by its full path", {"u"}, "@/p/bin/norvane %f", {}, true},
        {"through a symbolic link", {"u"}, "@/links/norvane %f", {}, true},
        {"a bare name PATH finds as this executable", {"u"}, "norvane %f", {"@/links"}, true},
        {"a bare name PATH finds as another program", {"u"}, "norvane %f", {"@/other/bin", "@/links"}, false},
        {"an earlier folder's entry starts another program",
         {"u", "p/share"},
         "@/other/bin/norvane",
         {},
         false},
        {"an earlier folder hides the entry", {"h", "p/share"}, "", {}, false},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString root = dir.path();
        // Takes its string by value because replace() changes it in place.
        const auto at = [&](QString s) { return s.replace("@", root); };
        const QByteArray installed = "[Desktop Entry]\nType=Application\nName=N\nExec=norvane %f\n";
        ASSERT_TRUE(QDir().mkpath(root + "/p/share/applications"));
        ASSERT_TRUE(QDir().mkpath(root + "/h/applications"));
        ASSERT_TRUE(QDir().mkpath(root + "/u/applications"));
        for (const char* folder : {"/p/bin", "/other/bin", "/links"})
            ASSERT_TRUE(QDir().mkpath(root + folder));
        // Both programs have the same name and contents, so only their location can tell them
        // apart. A PATH search passes over files without the execute bit, hence the permissions.
        for (const char* program : {"/p/bin/norvane", "/other/bin/norvane"}) {
            ASSERT_TRUE(testutil::writeFile(root + program, "#!/bin/sh\n"));
            QFile(root + program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        ASSERT_TRUE(QFile::link(root + "/p/bin/norvane", root + "/links/norvane"));
        ASSERT_TRUE(testutil::writeFile(root + "/p/share/applications/norvane.desktop", installed));
        // The same entry as in p/share but for the Hidden line, so that line alone makes the
        // difference.
        ASSERT_TRUE(
            testutil::writeFile(root + "/h/applications/norvane.desktop", installed + "Hidden=true\n"));
        // Without an Exec the folder u/applications still exists but holds no entry, and the
        // search has to go on to the next folder.
        if (!c.usrExec.isEmpty()) {
            ASSERT_TRUE(testutil::writeFile(
                root + "/u/applications/norvane.desktop",
                "[Desktop Entry]\nType=Application\nName=N\nExec=" + at(c.usrExec).toUtf8() + "\n"));
        }
        QStringList dataDirs, searchPath;
        for (const QString& d : c.dataDirs) dataDirs << root + "/" + d;
        for (const QString& p : c.searchPath) searchPath << at(p);
        EXPECT_EQ(sharedEntryStarts("norvane.desktop", root + "/p/bin/norvane", dataDirs, searchPath),
                  c.expected)
            << c.name;
    }
}

TEST(DesktopEntry, OnlyEntriesWeWroteCountAsGenerated)
{
    QTemporaryDir dir;
    DesktopEntry odd;
    // Nothing is created at this path; it only has to contain a percent sign, quotes and spaces,
    // so that every kind of escaping has to be recognised again.
    odd.program = dir.filePath("100% \"odd\" folder/norvane");
    odd.mimeTypes = {"text/plain", "text/x-norvane-ini"};
    DesktopEntry packaged;
    packaged.program = "norvane";
    const QByteArray oddText = desktopEntryText(odd).toUtf8();
    const struct {
        const char* name;
        QByteArray text;
        bool expected;
    } cases[] = {
        {"written for a path that needs quotes and escapes", oddText, true},
        {"the packaged form, a bare program and no types", desktopEntryText(packaged).toUtf8(), true},
        {"one line added by hand", oddText + "NoDisplay=true\n", false},
        {"renamed by hand", QByteArray(oddText).replace("Name=Norvane", "Name=My editor"), false},
        {"comment changed by hand", QByteArray(oddText).replace("Comment=Edit", "Comment=Write"), false},
        {"not a desktop entry", "Exec=norvane\n", false},
    };
    // All cases use the same file name, so the verdict can come only from the contents. A single
    // added or altered line is enough to make the entry the user's own.
    for (const auto& c : cases) {
        const QString path = dir.filePath("norvane.desktop");
        ASSERT_TRUE(testutil::writeFile(path, c.text));
        EXPECT_EQ(isGeneratedEntry(path), c.expected) << c.name;
    }
    EXPECT_FALSE(isGeneratedEntry(dir.filePath("absent.desktop")));
}

// The judges are programs of the desktop: desktop-file-validate and gio launch.
class DesktopClients : public ::testing::Test {
protected:
    // GTEST_SKIP in SetUp keeps the test body from running, so the tests below may assume that
    // both tools exist.
    void SetUp() override
    {
        for (const char* tool : {"desktop-file-validate", "gio"})
            if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " is not installed";
    }
    // Joins both output streams, so an empty result means that the tool had no complaint on
    // either.
    static QString validate(const QString& entryPath)
    {
        QProcess p;
        p.start("desktop-file-validate", {entryPath});
        p.waitForFinished(10000);
        return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
    }
};

TEST_F(DesktopClients, EntryIsValidAndLaunchesTheProgramWithTheFileAsOneArgument)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("my \"odd\" $HOME folder");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString program = folder + "/fake-norvane";
    const QString argsOut = dir.filePath("args");
    {
        // The block closes the file before gio starts it: the script must be flushed, and Linux
        // refuses to execute a file that is still open for writing.
        QFile f(program);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Writes one line per argument, so a file name that was split at its spaces would show up
        // as several lines.
        f.write(QString("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\n")
                    .arg(argsOut)
                    .toUtf8());
        f.setPermissions(f.permissions() | QFile::ExeOwner);
    }
    DesktopEntry entry;
    entry.program = program;
    entry.mimeTypes = {"text/plain", "text/x-csrc"};
    const QString entryPath = dir.filePath("norvane.desktop");
    {
        QFile f(entryPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(desktopEntryText(entry).toUtf8());
    }
    EXPECT_EQ(validate(entryPath), "");

    const QString document = folder + "/a file; rm -rf $x.txt";
    // Opening for writing creates the file, and the temporary closes it at once.
    QFile(document).open(QIODevice::WriteOnly);
    QProcess gio;
    gio.start("gio", {"launch", entryPath, document});
    ASSERT_TRUE(gio.waitForFinished(10000));
    QByteArray args;
    // gio may return before the launched script has written anything, and the shell creates the
    // output file before filling it. An empty read therefore counts as not yet, for up to 100
    // rounds of 50 ms, about 5 seconds.
    for (int i = 0; i < 100 && args.isEmpty(); ++i) {
        QThread::msleep(50);
        QFile f(argsOut);
        if (f.open(QIODevice::ReadOnly)) args = f.readAll();
    }
    EXPECT_EQ(QString::fromUtf8(args), document + "\n");
}

TEST_F(DesktopClients, PercentInTheProgramPathStillValidates)
{
    QTemporaryDir dir;
    DesktopEntry entry;
    entry.program = dir.filePath("100% sure/norvane");
    const QString entryPath = dir.filePath("norvane.desktop");
    QFile f(entryPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(desktopEntryText(entry).toUtf8());
    // Flushes the text; the validator is another process and would otherwise read an incomplete
    // file.
    f.close();
    EXPECT_EQ(validate(entryPath), "");
    // What a Desktop Entry parser gets back after the key file escapes: the quoted path.
    EXPECT_EQ(unescapeKeyFileString(execArgument(entry.program)),
              "\"" + dir.filePath("100%% sure/norvane") + "\"");
}

}  // namespace
