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

namespace {

using namespace platform::desktop;

TEST(DesktopEntry, ExecArgumentsAreQuotedOnlyWhenNeeded)
{
    struct Case {
        const char* name;
        QString in, out;
    };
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
    list.setDefaultApplications("c/d", "y.desktop;");
    EXPECT_EQ(list.toBytes(),
              "# top\n[Default Applications]\n# note\na/b=x.desktop;\nc/d=y.desktop;\n\n[Added "
              "Associations]\nk=v\n");
    list.removeDefaultApplications("c/d");
    EXPECT_EQ(list.toBytes(), in);
    MimeAppsList empty = MimeAppsList::fromBytes({});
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
    EXPECT_EQ(claimableTypes(types, false), QStringList({"text/plain", "text/x-csrc"}))
        << "the packaged entry";
    EXPECT_TRUE(mimePackage(types).contains("<sub-class-of type=\"text/plain\"/>"));
    EXPECT_TRUE(mimePackage(types).contains("<glob pattern=\"*.ini\"/>"));
}

// The judges are programs of the desktop: desktop-file-validate and gio launch.
class DesktopClients : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* tool : {"desktop-file-validate", "gio"})
            if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " is not installed";
    }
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
        QFile f(program);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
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
    QFile(document).open(QIODevice::WriteOnly);
    QProcess gio;
    gio.start("gio", {"launch", entryPath, document});
    ASSERT_TRUE(gio.waitForFinished(10000));
    QByteArray args;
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
    f.close();
    EXPECT_EQ(validate(entryPath), "");
    // What a Desktop Entry parser gets back after the key file escapes: the quoted path.
    EXPECT_EQ(unescapeKeyFileString(execArgument(entry.program)),
              "\"" + dir.filePath("100%% sure/norvane") + "\"");
}

}  // namespace
