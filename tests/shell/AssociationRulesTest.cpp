/*
 * Runs the association rules against mimeapps.list files in temporary folders and checks both the
 * values read back and the bytes left on disk. In most tests apply() makes its change in a new
 * store and commits it, and defaultOf() reads through another new store, so one step reaches the
 * next only through the files. The row-sharing test instead keeps a single store and never
 * commits, so it sees the pending state. The last test puts the same question to the desktop's own
 * tools, and is skipped where they are not installed.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/desktop/AssociationStore.h"
#include "platform/desktop/MimeAppsList.h"
#include "shell/AssociationRules.h"

namespace {

using platform::desktop::XdgAssociationStore;

// A file that cannot be opened reads as empty, so comparing the result with non-empty text also
// fails when the file is missing.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // ASSERT_TRUE needs a function returning void and leaves only this helper: the calling test
    // goes on after a failure here. The bytes reach the disk when f is destroyed on return, before
    // the caller builds a store.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// One Apply of the dialog with the given rows checked, through a store read afresh, as the
// dialog does each time it opens.
void apply(const QString& config, const QString& type, bool checked, QStringList desktops = {})
{
    // With no desktop names only mimeapps.list plays a part in these tests; a name such as "XFCE"
    // brings in xfce-mimeapps.list.
    XdgAssociationStore store(config, desktops);
    // The single row carries the whole request: checked takes the type over, unchecked gives it
    // back if we hold it. The change stays in the store until commit() below.
    shell::applyAssociationRows(store, {{".txt", type, checked}});
    QString error;
    ASSERT_TRUE(store.commit(&error)) << error.toStdString();
}

// An empty optional means that no default is set for the type, which is different from an entry
// with some other program in it.
std::optional<QString> defaultOf(const QString& config, const QString& type, QStringList desktops = {})
{
    return XdgAssociationStore(config, desktops).defaultValue(type);
}

TEST(Associations, TakingOverAndGivingBackRestoresTheEarlierDefault)
{
    QTemporaryDir dir;
    const QString list = dir.filePath("mimeapps.list");
    // The comment line, the second group, the blank line and the unrelated text/html entry are
    // there to be lost: the byte comparison at the end fails if rewriting the file disturbs one of
    // them.
    const QByteArray before =
        "# kept\n[Added Associations]\ntext/plain=gedit.desktop;\n\n[Default Applications]\n"
        "text/html=firefox.desktop;\ntext/plain=gedit.desktop;\n";
    writeFile(list, before);

    apply(dir.path(), "text/plain", true);
    // Taking over puts our entry in front and keeps the earlier one behind it as a fallback, while
    // the backup holds only the earlier value, "gedit.desktop;".
    EXPECT_EQ(defaultOf(dir.path(), "text/plain"), "norvane.desktop;gedit.desktop;");
    EXPECT_EQ(*XdgAssociationStore(dir.path(), {}).backup("text/plain"), "gedit.desktop;");

    apply(dir.path(), "text/plain", true);  // a second Apply must not back up our own value
    EXPECT_EQ(*XdgAssociationStore(dir.path(), {}).backup("text/plain"), "gedit.desktop;");

    apply(dir.path(), "text/plain", false);
    EXPECT_EQ(readFile(list), before) << "comments, groups and order survive the round trip";
    // Giving back uses up the backup. If it stayed, a later give-back could restore a value that
    // is no longer the latest.
    EXPECT_FALSE(XdgAssociationStore(dir.path(), {}).backup("text/plain"));
}

TEST(Associations, NoEarlierDefaultIsGivenBackAsNone)
{
    QTemporaryDir dir;
    apply(dir.path(), "text/x-csrc", true);
    EXPECT_TRUE(shell::ownsType(XdgAssociationStore(dir.path(), {}), "text/x-csrc"));
    apply(dir.path(), "text/x-csrc", false);
    // There was no earlier value to restore, so the entry has to go. The second check parses the
    // file itself, to show that no entry for the type is left in it.
    EXPECT_EQ(defaultOf(dir.path(), "text/x-csrc"), std::nullopt);
    EXPECT_FALSE(platform::desktop::MimeAppsList::fromBytes(readFile(dir.filePath("mimeapps.list")))
                     .defaultApplications("text/x-csrc"));
}

TEST(Associations, AnotherProgramsChangeIsRespected)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("mimeapps.list"), "[Default Applications]\ntext/plain=gedit.desktop;\n");
    apply(dir.path(), "text/plain", true);
    // Someone else takes the type: it shows unchecked, and leaving it so changes nothing.
    writeFile(dir.filePath("mimeapps.list"), "[Default Applications]\ntext/plain=kate.desktop;\n");
    XdgAssociationStore store(dir.path(), {});
    EXPECT_FALSE(shell::associationRows({{".txt", "text/plain"}}, store)[0].checked);
    // The type now belongs to kate, so the unchecked row has nothing to give back: neither the
    // default nor the backup changes, and the backup is still the gedit value from the first
    // takeover.
    apply(dir.path(), "text/plain", false);
    EXPECT_EQ(defaultOf(dir.path(), "text/plain"), "kate.desktop;");
    EXPECT_EQ(*XdgAssociationStore(dir.path(), {}).backup("text/plain"), "gedit.desktop;");
    // Checked again: the other program's choice becomes the backup.
    apply(dir.path(), "text/plain", true);
    // We did not own the type just before this takeover, so the value found then, kate, replaces
    // the older gedit backup.
    EXPECT_EQ(*XdgAssociationStore(dir.path(), {}).backup("text/plain"), "kate.desktop;");
}

TEST(Associations, DesktopSpecificListTakesPrecedence)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("mimeapps.list"), "[Default Applications]\ntext/plain=gedit.desktop;\n");
    writeFile(dir.filePath("xfce-mimeapps.list"), "[Default Applications]\ntext/plain=mousepad.desktop;\n");
    const QStringList desktops{"XFCE"};
    apply(dir.path(), "text/plain", true, desktops);
    // The value built on comes from the desktop's own list, hence mousepad and not gedit. The
    // takeover is written to that same list, and the general one must stay byte for byte as it
    // was.
    EXPECT_EQ(defaultOf(dir.path(), "text/plain", desktops), "norvane.desktop;mousepad.desktop;");
    EXPECT_EQ(readFile(dir.filePath("mimeapps.list")), "[Default Applications]\ntext/plain=gedit.desktop;\n");
    apply(dir.path(), "text/plain", false, desktops);
    EXPECT_EQ(readFile(dir.filePath("xfce-mimeapps.list")),
              "[Default Applications]\ntext/plain=mousepad.desktop;\n");
}

TEST(Associations, RowsSharingATypeMoveTogetherAndNonTextRowsAreNeverClaimed)
{
    QTemporaryDir dir;
    const std::vector<shell::ExtensionType> types = {
        {".htm", "text/html"}, {".html", "text/html"}, {".gem", "application/x-tar", false, true}};
    // This store is never committed, so the checks below depend on defaultValue() and ownsType()
    // seeing changes that are still pending.
    XdgAssociationStore store(dir.path(), {});
    auto rows = shell::associationRows(types, store);
    // A row names the other extensions of its type and leaves itself out, so ".htm" lists only
    // ".html".
    EXPECT_EQ(rows[0].sharedWith, QStringList{".html"});
    EXPECT_FALSE(rows[2].checkable);
    // rows[1] stays unchecked although it has the same type. One checked row is enough, so the two
    // rows do not cancel each other out.
    rows[0].checked = true;  // one row of the pair checked takes the type
    rows[2].checked = true;  // ignored: not text
    shell::applyAssociationRows(store, rows);
    EXPECT_TRUE(shell::ownsType(store, "text/html"));
    EXPECT_FALSE(store.defaultValue("application/x-tar"));

    shell::removeAllAssociations(store, types);
    EXPECT_FALSE(store.defaultValue("text/html"));
    shell::removeAllAssociations(store, types);  // nothing owned: nothing happens
    EXPECT_FALSE(store.defaultValue("text/html"));
}

}  // namespace

namespace {

// xdg-mime and gio read the same files the desktop does: they judge what Apply and "/u" left.
QString askDesktop(const QString& program, const QStringList& args, const QString& home)
{
    QProcess p;
    // Starting from the system environment keeps PATH, so the tools are found. The variables set
    // below then confine them to the temporary home: no installed application or real user setting
    // can change the answer.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", home + "/config");
    env.insert("XDG_DATA_HOME", home + "/data");
    env.insert("XDG_DATA_DIRS", home + "/data");
    // Without a desktop name the tools fall back on the general mimeapps.list, the one this test
    // writes.
    env.remove("XDG_CURRENT_DESKTOP");
    env.remove("DESKTOP_SESSION");
    p.setProcessEnvironment(env);
    p.start(program, args);
    // A tool that does not start or finish within ten seconds raises no error here: the output so
    // far, perhaps none, is returned and the caller's comparison fails.
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

TEST(Associations, XdgMimeAndGioSeeTheTakeoverAndTheGiveBack)
{
    if (QStandardPaths::findExecutable("xdg-mime").isEmpty() ||
        QStandardPaths::findExecutable("gio").isEmpty())
        GTEST_SKIP() << "xdg-utils or gio is not installed";
    QTemporaryDir home;
    const QString config = home.filePath("config");
    QDir().mkpath(config);
    QDir().mkpath(home.filePath("data/applications"));
    // Both entries must exist and claim text/plain, because the tools pass over a default whose
    // desktop file they cannot find.
    for (const char* name : {"norvane.desktop", "gedit.desktop"}) {
        QFile f(home.filePath(QString("data/applications/") + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Desktop Entry]\nType=Application\nName=X\nExec=true %f\nMimeType=text/plain;\n");
    }
    writeFile(config + "/mimeapps.list", "[Default Applications]\ntext/plain=gedit.desktop;\n");
    apply(config, "text/plain", true);
    EXPECT_EQ(askDesktop("xdg-mime", {"query", "default", "text/plain"}, home.path()), "norvane.desktop");
    // gio also lists the registered applications, and ours is among them whether or not it is the
    // default. The colon in front of the name picks out the line that states the default.
    EXPECT_TRUE(askDesktop("gio", {"mime", "text/plain"}, home.path()).contains(": norvane.desktop"));

    // Built after apply() has committed, so it reads the takeover and its backup from disk and can
    // put gedit back.
    XdgAssociationStore store(config, {});
    shell::removeAllAssociations(store, {{".txt", "text/plain"}});
    ASSERT_TRUE(store.commit(nullptr));
    EXPECT_EQ(askDesktop("xdg-mime", {"query", "default", "text/plain"}, home.path()), "gedit.desktop");
}

}  // namespace
