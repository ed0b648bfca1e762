/*
 * Drives SafeFileWriter and its one-call form writeFileSafely against real files, then checks
 * bytes, inodes, modes and leftover files. A caller opens the writer, writes any number of pieces
 * and commits; dropping it before the commit keeps the old contents. Two routes are covered: a
 * temp file renamed over the target, and a rewrite in place for hard-linked files and for places
 * where a rename is impossible or would change the owner. The in-place route keeps a backup of the
 * old bytes until the save is whole. Cases that need a second user or a mount run only as root.
 */
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>

#include "FsTestUtil.h"
#include "platform/fs/Backup.h"
#include "platform/fs/FileLock.h"
#include "platform/fs/SafeFileWriter.h"
#include "platform/fs/TempFile.h"
#include "support/TestUtil.h"

using namespace fstest;
using platform::SafeFileWriter;
using platform::writeFileSafely;
using testutil::readFile;
using testutil::writeFile;
using namespace Qt::StringLiterals;

namespace {

// Gives each test its own scratch folder, which QTemporaryDir removes after the test. m_dir has no
// trailing slash, so path() puts one in.
class SafeFileWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so the tests can rely on m_dir.
        ASSERT_TRUE(m_tmp.isValid());
        m_dir = m_tmp.path();
    }
    QString path(const QString& name) const { return m_dir + u'/' + name; }

    QTemporaryDir m_tmp;
    QString m_dir;
};

TEST_F(SafeFileWriterTest, NewFileGetsAllBytesAndUmaskMode)
{
    // A file created with 0666 under umask 027 gets 0666 & ~027 = 0640, the mode checked below.
    // The umask belongs to the whole process, so it is put back after the commit.
    const mode_t oldMask = ::umask(027);
    const QString p = path(u"new.txt"_s);
    // Pieces smaller and larger than the buffer, so both the buffered and direct paths run.
    const QByteArray small = bigBytes(300'000), large = bigBytes(2'500'000);
    SafeFileWriter w(p);
    ASSERT_TRUE(w.open()) << w.errorString().toStdString();
    // Five pieces of 300,000 bytes add up to 1,500,000 before the large one follows, and the order
    // must survive the change from buffered to direct writing.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(w.write(small.constData(), small.size()));
    ASSERT_TRUE(w.write(large.constData(), large.size()));
    ASSERT_TRUE(w.commit()) << w.errorString().toStdString();
    ::umask(oldMask);

    EXPECT_BYTES_EQ(small.repeated(5) + large, readFile(p));
    EXPECT_EQ(statOf(p).st_mode & 07777, 0640u);
    EXPECT_TRUE(w.errorString().isEmpty());
    EXPECT_TRUE(leftovers(m_dir).isEmpty()) << leftovers(m_dir).join(u' ').toStdString();
}

TEST_F(SafeFileWriterTest, ReplaceKeepsSpecialModeBitsOwnerAndXattrs)
{
    const QString p = path(u"tool"_s);
    const QByteArray enc = QFile::encodeName(p);
    ASSERT_TRUE(writeFile(p, "old"));
    // 06755 is rwxr-xr-x plus the set-user-ID and set-group-ID bits.
    ASSERT_EQ(::chmod(enc.constData(), 06755), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(enc.constData(), kNobody, kNobody), 0);
    }
    // Doubles as a probe: if the file system refuses user attributes, the attribute check below is
    // left out. The length 4 does not count a terminator.
    const bool xattrs = ::setxattr(enc.constData(), "user.norvane", "kept", 4, 0) == 0;
    // Read after the chown, so the expected mode, owner and group are those the file really had
    // just before the save.
    const struct stat before = statOf(p);

    QString error;
    ASSERT_TRUE(writeFileSafely(p, "new bytes", &error)) << error.toStdString();

    const struct stat after = statOf(p);
    EXPECT_BYTES_EQ("new bytes", readFile(p));
    EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    if (xattrs) {
        // The attribute comes back without a terminator; the zeroed buffer supplies it for the
        // string comparison.
        char value[16] = {};
        EXPECT_EQ(::getxattr(enc.constData(), "user.norvane", value, sizeof value), 4);
        EXPECT_STREQ(value, "kept");
    } else {
        std::printf("note: file system without user xattrs, xattr copy not checked\n");
    }
    EXPECT_TRUE(leftovers(m_dir).isEmpty());
}

TEST_F(SafeFileWriterTest, SymlinkChainIsFollowedAndKept)
{
    ASSERT_TRUE(QDir(m_dir).mkdir(u"data"_s));
    const QString real = path(u"data/real.txt"_s);
    ASSERT_TRUE(writeFile(real, "old"));
    // relative link to the file, absolute link to that link
    ASSERT_EQ(::symlink("data/real.txt", QFile::encodeName(path(u"rel"_s)).constData()), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(path(u"rel"_s)).constData(),
                        QFile::encodeName(path(u"abs"_s)).constData()),
              0);
    // a dangling link names the file to create
    ASSERT_EQ(::symlink("data/created.txt", QFile::encodeName(path(u"dangling"_s)).constData()), 0);

    // The path leads from abs to rel and from there to data/real.txt, so both an absolute and a
    // relative target are resolved in one save.
    SafeFileWriter w(path(u"abs"_s));
    ASSERT_TRUE(w.open()) << w.errorString().toStdString();
    ASSERT_TRUE(w.write("new", 3));
    ASSERT_TRUE(w.commit()) << w.errorString().toStdString();
    // Both sides are made canonical, since the scratch folder's own path may contain links.
    EXPECT_EQ(QFileInfo(w.targetPath()).canonicalFilePath(), QFileInfo(real).canonicalFilePath());
    // A rename onto the given name instead of the end of the chain would have turned the link into
    // a regular file.
    EXPECT_TRUE(S_ISLNK(statOf(path(u"abs"_s)).st_mode));
    EXPECT_TRUE(S_ISLNK(statOf(path(u"rel"_s)).st_mode));
    EXPECT_BYTES_EQ("new", readFile(real));

    QString error;
    // The target does not exist yet, so the save has to create it where the link points, inside
    // data.
    ASSERT_TRUE(writeFileSafely(path(u"dangling"_s), "made", &error)) << error.toStdString();
    EXPECT_TRUE(S_ISLNK(statOf(path(u"dangling"_s)).st_mode));
    EXPECT_BYTES_EQ("made", readFile(path(u"data/created.txt"_s)));
    EXPECT_TRUE(leftovers(m_dir).isEmpty());
    // Both folders are looked at, because a temp file could be left beside the link or beside the
    // real file.
    EXPECT_TRUE(leftovers(path(u"data"_s)).isEmpty());
}

// A rename would give a.txt a new inode and leave b.txt with the old bytes. The unchanged inode,
// the link count of 2 and the new bytes under both names show that the file itself was rewritten.
// The text shrinks from 12 bytes to 3, so the old tail has to be cut off too.
TEST_F(SafeFileWriterTest, HardLinkedFileIsRewrittenInPlace)
{
    const QString a = path(u"a.txt"_s), b = path(u"b.txt"_s);
    ASSERT_TRUE(writeFile(a, "old contents"));
    ASSERT_EQ(::link(QFile::encodeName(a).constData(), QFile::encodeName(b).constData()), 0);
    const ino_t inode = statOf(a).st_ino;

    QString error;
    ASSERT_TRUE(writeFileSafely(a, "new", &error)) << error.toStdString();
    EXPECT_BYTES_EQ("new", readFile(a));
    EXPECT_BYTES_EQ("new", readFile(b));
    EXPECT_EQ(statOf(a).st_ino, inode);
    EXPECT_EQ(statOf(a).st_nlink, 2u);
    EXPECT_TRUE(leftovers(m_dir).isEmpty()) << leftovers(m_dir).join(u' ').toStdString();
}

TEST_F(SafeFileWriterTest, WriterDroppedWithoutCommitLeavesOldFile)
{
    // 3 MB overflow the buffer, so the in-place route has already cut the file and must restore it.
    const QByteArray data = bigBytes(3'000'000);
    // The same drop is tried on both routes; only the second link made below decides which one the
    // writer takes.
    for (const bool hardLinked : {false, true}) {
        SCOPED_TRACE(hardLinked ? "in place (hard link)" : "temp file and rename");
        const QString p = path(hardLinked ? u"linked"_s : u"plain"_s);
        ASSERT_TRUE(writeFile(p, "keep me"));
        if (hardLinked) {
            ASSERT_EQ(::link(QFile::encodeName(p).constData(), QFile::encodeName(p + u"2"_s).constData()), 0);
        }
        {
            // The inner block ends the writer's life before the checks, so its destructor has to
            // undo the save.
            SafeFileWriter w(p);
            ASSERT_TRUE(w.open()) << w.errorString().toStdString();
            ASSERT_TRUE(w.write(data.constData(), data.size()));
        }
        EXPECT_BYTES_EQ("keep me", readFile(p));
        EXPECT_TRUE(leftovers(m_dir).isEmpty()) << leftovers(m_dir).join(u' ').toStdString();
    }
}

TEST_F(SafeFileWriterTest, UnwritablePlacesFailWithTheSystemReason)
{
    ASSERT_TRUE(QDir(m_dir).mkdir(u"folder"_s));
    struct Case {
        const char* name;
        QString path;
        const char* reason;
    };
    const Case cases[] = {
        {"a folder given as the file", path(u"folder"_s), "Is a directory"},
        {"a folder given with a trailing slash", path(u"folder/"_s), "Is a directory"},
        {"a missing folder", path(u"missing/file.txt"_s), "No such file or directory"},
    };
    // Each case has its own error string, so a reason left by an earlier case cannot satisfy the
    // check. The reason must be the system's text alone, without the path.
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(writeFileSafely(c.path, "x", &error)) << c.name;
        EXPECT_EQ(error.toStdString(), c.reason) << c.name;
    }
    EXPECT_TRUE(leftovers(m_dir).isEmpty());
}

// Permission bits do not hold root back. When the tests run as root, the files are therefore given
// to kNobody and the saves go through runUnprivileged; an ordinary user already owns what it
// creates.
TEST_F(SafeFileWriterTest, PermissionCasesAsAnOrdinaryUser)
{
    const bool root = ::geteuid() == 0;
    // QTemporaryDir makes its folder for the owner alone, and the second user has to be able to
    // pass through it.
    ASSERT_EQ(::chmod(QFile::encodeName(m_dir).constData(), 0755), 0);
    auto makeDir = [&](const QString& name) {
        const QString d = path(name);
        EXPECT_TRUE(QDir(m_dir).mkdir(name));
        if (root) {
            EXPECT_EQ(::chown(QFile::encodeName(d).constData(), kNobody, kNobody), 0);
        }
        return d;
    };
    // With ownedByUs false the file stays with root, which the foreign file case below depends on.
    auto makeFile = [&](const QString& p, mode_t mode, bool ownedByUs) {
        EXPECT_TRUE(writeFile(p, "old"));
        if (root && ownedByUs) {
            EXPECT_EQ(::chown(QFile::encodeName(p).constData(), kNobody, kNobody), 0);
        }
        EXPECT_EQ(::chmod(QFile::encodeName(p).constData(), mode), 0);
    };
    const QString readOnlyDir = makeDir(u"ro"_s);
    const QString scratch = makeDir(u"scratch"_s);  // the per-user folder for backups
    const QString writable = path(u"ro/writable"_s), readOnly = path(u"ro/readonly"_s);
    makeFile(writable, 0644, true);
    makeFile(readOnly, 0444, true);
    // Done after the files are in place. 0555 still allows names to be looked up but not added or
    // replaced, which rules out a temp file and rename in this folder.
    ASSERT_EQ(::chmod(QFile::encodeName(readOnlyDir).constData(), 0555), 0);
    const ino_t inode = statOf(writable).st_ino;
    // No backup can be made beside the file either, so the state folder is pointed at one the user
    // can write to.
    const ScopedEnv state("XDG_STATE_HOME", scratch);

    const Outcome inPlace = runUnprivileged([&](QString* e) { return writeFileSafely(writable, "new", e); });
    EXPECT_TRUE(inPlace.ok) << "read-only folder, writable file: " << inPlace.error;
    EXPECT_BYTES_EQ("new", readFile(writable));
    // The same inode shows that the file was rewritten and not replaced.
    EXPECT_EQ(statOf(writable).st_ino, inode);

    // Neither route is open here: mode 0444 forbids writing the file and the folder forbids
    // replacing it.
    const Outcome refused = runUnprivileged([&](QString* e) { return writeFileSafely(readOnly, "new", e); });
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error, "Permission denied");
    EXPECT_BYTES_EQ("old", readFile(readOnly));

    if (root) {
        // Someone else's file in our folder: a rename would make it ours, so it is rewritten.
        const QString ours = makeDir(u"ours"_s);
        const QString foreign = ours + u"/foreign"_s;
        makeFile(foreign, 0666, false);
        // Mode 0666 lets the user write to root's file, and the folder would allow a rename as
        // well. The owner still being 0 afterwards tells which route was taken.
        const Outcome r = runUnprivileged([&](QString* e) { return writeFileSafely(foreign, "new", e); });
        EXPECT_TRUE(r.ok) << "foreign file: " << r.error;
        EXPECT_BYTES_EQ("new", readFile(foreign));
        EXPECT_EQ(statOf(foreign).st_uid, 0u);
        EXPECT_TRUE(leftovers(ours).isEmpty());
    }
    EXPECT_TRUE(leftovers(readOnlyDir).isEmpty());
    EXPECT_TRUE(leftovers(scratch + u"/norvane"_s).isEmpty());
    ::chmod(QFile::encodeName(readOnlyDir).constData(), 0755);  // so the scratch folder can go
}

// Raw POSIX ACL as the kernel stores it in system.posix_acl_*: a version, then entries
// of tag, permissions and id, sorted by tag.
QByteArray aclBytes(std::initializer_list<std::array<quint32, 3>> entries)
{
    // The version takes four bytes with the lowest first, so only the first one is set.
    QByteArray out(4, '\0');
    out[0] = 2;
    // An entry takes 2 + 2 + 4 = 8 bytes, so the five entries of the test below give 4 + 5 * 8 =
    // 44 bytes.
    for (const auto& [tag, perm, id] : entries) {
        const quint16 t = quint16(tag), p = quint16(perm);
        out.append(reinterpret_cast<const char*>(&t), 2).append(reinterpret_cast<const char*>(&p), 2);
        out.append(reinterpret_cast<const char*>(&id), 4);
    }
    return out;
}

TEST_F(SafeFileWriterTest, NewFilesTakeTheFoldersDefaultAclOldFilesKeepTheirOwnRules)
{
    // kNone fills the id of entries that name no particular user or group; only the kGroup entry
    // carries a real id.
    constexpr quint32 kUserObj = 1, kGroupObj = 4, kGroup = 8, kMask = 0x10, kOther = 0x20, kNone = ~0u;
    const QByteArray acl = aclBytes({{kUserObj, 6, kNone},
                                     {kGroupObj, 4, kNone},
                                     {kGroup, 6, kNobody},
                                     {kMask, 6, kNone},
                                     {kOther, 4, kNone}});
    const QByteArray dir = QFile::encodeName(m_dir);
    if (::setxattr(dir.constData(), "system.posix_acl_default", acl.constData(), size_t(acl.size()), 0) != 0)
        GTEST_SKIP() << "no ACLs here: " << std::strerror(errno);
    const QString old = path(u"old.txt"_s);
    ASSERT_TRUE(writeFile(old, "old"));
    // old.txt was created after the default ACL was set and so inherited one. Removing it and
    // setting 0640 makes it a file with plain mode bits.
    ASSERT_EQ(::removexattr(QFile::encodeName(old).constData(), "system.posix_acl_access"), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(old).constData(), 0640), 0);
    // If the umask did apply, the new file would end up with no group or other bits at all, which
    // 0664 below rules out.
    const mode_t oldMask = ::umask(077);  // a default ACL overrides the umask, as for touch

    QString error;
    EXPECT_TRUE(writeFileSafely(path(u"new.txt"_s), "new", &error)) << error.toStdString();
    EXPECT_TRUE(writeFileSafely(old, "newer", &error)) << error.toStdString();
    ::umask(oldMask);

    // The mask (the group bits) stays rw-, so the named group keeps its write access.
    EXPECT_EQ(statOf(path(u"new.txt"_s)).st_mode & 0777, 0664u);
    // With no buffer and size 0, getxattr returns the size of the value, so a result above 0 means
    // that the file has an ACL.
    EXPECT_GT(
        ::getxattr(QFile::encodeName(path(u"new.txt"_s)).constData(), "system.posix_acl_access", nullptr, 0),
        0);
    // Replacing a file without an ACL must not give it the inherited one.
    EXPECT_EQ(statOf(old).st_mode & 0777, 0640u);
    // A negative result means that the attribute is absent.
    EXPECT_LT(::getxattr(QFile::encodeName(old).constData(), "system.posix_acl_access", nullptr, 0), 0);
    EXPECT_BYTES_EQ("newer", readFile(old));
}

// With keepIdentity off, a second link no longer leads to a rewrite in place. The name a gets a
// new inode and b keeps the old one with the old bytes, the opposite of what
// HardLinkedFileIsRewrittenInPlace expects with the default options.
TEST_F(SafeFileWriterTest, OwnFilesAreAlwaysReplacedEvenWhenHardLinked)
{
    const QString a = path(u"norvane.ini"_s), b = path(u"twin.ini"_s);
    ASSERT_TRUE(writeFile(a, "old"));
    ASSERT_EQ(::link(QFile::encodeName(a).constData(), QFile::encodeName(b).constData()), 0);
    QString error;
    ASSERT_TRUE(writeFileSafely(a, "new", &error, {.keepIdentity = false})) << error.toStdString();
    EXPECT_BYTES_EQ("new", readFile(a));
    EXPECT_BYTES_EQ("old", readFile(b));
    EXPECT_NE(statOf(a).st_ino, statOf(b).st_ino);
    EXPECT_TRUE(leftovers(m_dir).isEmpty());
}

TEST_F(SafeFileWriterTest, LinksInSharedStickyFoldersOnlyFromUsOrTheFoldersOwner)
{
    if (::geteuid() != 0) GTEST_SKIP() << "links of a second user need root";
    struct Case {
        const char* name;
        mode_t folderMode;
        uid_t folderOwner, linkOwner;
        bool followed;
    };
    // The writer is root here, uid 0. In a folder that is both sticky and world-writable, a link
    // is followed only if its owner is the writer or the folder's owner; without the sticky bit,
    // the link's owner does not matter.
    const Case cases[] = {
        {"another user's link in a sticky world-writable folder", 01777, 0, kNobody, false},
        {"our own link there", 01777, 0, 0, true},
        {"the folder owner's link", 01777, kNobody, kNobody, true},
        {"another user's link in a folder without the sticky bit", 0777, 0, kNobody, true},
    };
    const QString victim = path(u"victim"_s);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each case, since a followed link leaves it changed.
        ASSERT_TRUE(writeFile(victim, "victim"));
        // The counter gives each case its own shared and real folders, so links from an earlier
        // case are not in the way.
        const QString shared = path(u"shared%1"_s.arg(++n));
        ASSERT_TRUE(QDir().mkdir(shared));
        const QByteArray sharedBytes = QFile::encodeName(shared);
        ASSERT_EQ(::chown(sharedBytes.constData(), c.folderOwner, c.folderOwner), 0);
        ASSERT_EQ(::chmod(sharedBytes.constData(), c.folderMode), 0);
        // The link as the last name, and as a folder on the way.
        const QByteArray link = sharedBytes + "/notes.txt", folderLink = sharedBytes + "/docs";
        ASSERT_TRUE(QDir(m_dir).mkpath(u"real%1"_s.arg(n)));
        ASSERT_EQ(::symlink(QFile::encodeName(victim).constData(), link.constData()), 0);
        ASSERT_EQ(::symlink(QFile::encodeName(path(u"real%1"_s.arg(n))).constData(), folderLink.constData()),
                  0);
        // lchown changes the owner of the link itself, where chown would follow it and change the
        // target.
        ASSERT_EQ(::lchown(link.constData(), c.linkOwner, c.linkOwner), 0);
        ASSERT_EQ(::lchown(folderLink.constData(), c.linkOwner, c.linkOwner), 0);

        QString error;
        EXPECT_EQ(writeFileSafely(QFile::decodeName(link), "changed", &error), c.followed)
            << error.toStdString();
        EXPECT_BYTES_EQ(c.followed ? QByteArray("changed") : QByteArray("victim"), readFile(victim));
        // The file name itself is no link here; the rule has to be applied to docs in the middle
        // of the path.
        EXPECT_EQ(writeFileSafely(QFile::decodeName(folderLink + "/f.txt"), "x", &error), c.followed);
        if (!c.followed) {
            EXPECT_EQ(error.toStdString(),
                      "The name is a link in a shared folder, made by another user; it is not followed.");
        }
        EXPECT_TRUE(leftovers(m_dir).isEmpty());
        EXPECT_TRUE(leftovers(shared).isEmpty());
    }
}

TEST_F(SafeFileWriterTest, NamedTempFilesWhereUnnamedOnesAreMissingAndLongNames)
{
    const QString state = path(u"state"_s);
    const ScopedEnv env("XDG_STATE_HOME", state);
    // 251 letters and the 4 of .txt make 255 bytes, the usual limit for a name on Linux, so a name
    // made by adding to it would be too long.
    const QString longName = path(QString(255 - 4, u'n') + u".txt"_s);
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed temp files" : "named temp files");
        // The switch is static and outlasts this test, so it is turned back on at the end.
        platform::TempFile::useUnnamedFiles(unnamed);
        for (const QString& p : {path(u"short.txt"_s), longName}) {
            // Removing the file first makes the three saves differ: the first creates it, the
            // second replaces it and the third, after the link is made, rewrites it in place.
            QFile::remove(p);
            QString error;
            ASSERT_TRUE(writeFileSafely(p, "first", &error)) << error.toStdString();
            ASSERT_TRUE(writeFileSafely(p, "second", &error)) << error.toStdString();
            EXPECT_BYTES_EQ("second", readFile(p));
            // In place: a backup beside a 255-byte name cannot be named, so it goes to the user folder.
            ASSERT_EQ(
                ::link(QFile::encodeName(p).constData(), QFile::encodeName(path(u"twin"_s)).constData()), 0);
            ASSERT_TRUE(writeFileSafely(p, "third", &error)) << "third: " << error.toStdString();
            EXPECT_BYTES_EQ("third", readFile(path(u"twin"_s)));
            // The link has to go before the next round, because link() fails if the name already
            // exists.
            QFile::remove(path(u"twin"_s));
        }
        EXPECT_TRUE(leftovers(m_dir).isEmpty()) << leftovers(m_dir).join(u' ').toStdString();
        EXPECT_TRUE(leftovers(state + u"/norvane"_s).isEmpty());
    }
    platform::TempFile::useUnnamedFiles(true);
}

// The save is cut short after its first bytes went out, as by a kill: no cleanup runs.
void interruptInPlaceSave(const QString& target, const QByteArray& bytes)
{
    // The save runs in a child process so that it can stop halfway without ending the test. The
    // bytes must be more than the writer's buffer holds, or the file would not have been touched
    // yet.
    const pid_t pid = ::fork();
    if (pid == 0) {
        SafeFileWriter w(target);
        if (!w.open() || !w.write(bytes.constData(), bytes.size())) {
            std::fprintf(stderr, "%s\n", qPrintable(w.errorString()));
            _exit(1);
        }
        // _exit runs no destructors, so the writer gets no chance to put the old bytes back or to
        // remove its backup.
        _exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Status 0 means that both open and write succeeded, so the save was really under way when it
    // stopped.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(SafeFileWriterTest, AnInterruptedInPlaceSaveLeavesABackupThatIsOfferedAndRestored)
{
    const QString state = path(u"state"_s);
    const ScopedEnv env("XDG_STATE_HOME", state);
    const QByteArray old = bigBytes(1'500'000, 'A'), torn = bigBytes(2'500'000, 'a');
    struct Case {
        const char* name;
        QString file;
        QString backupFolder;
    };
    // A name of 250 bytes is still allowed, and so is the 251-byte second link, but only 5 bytes
    // are left for whatever a backup would add to it.
    const Case cases[] = {
        {"backup beside the file", path(u"doc.txt"_s), m_dir},
        {"name too long for a backup beside it", path(QString(250, u'x')), state + u"/norvane"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeFile(c.file, old));
        ASSERT_EQ(
            ::link(QFile::encodeName(c.file).constData(), QFile::encodeName(c.file + u"2"_s).constData()), 0);
        // The new round must start without a backup, so the one found later comes from this
        // interrupted save.
        EXPECT_TRUE(platform::interruptedSaveBackup(c.file).isEmpty());
        interruptInPlaceSave(c.file, torn);
        ASSERT_NE(readFile(c.file), old) << "the save should have torn the file";

        const QString backup = platform::interruptedSaveBackup(c.file);
        ASSERT_FALSE(backup.isEmpty());
        // The folder shows where the backup went: beside the file if the name allows it, else
        // below the state folder.
        EXPECT_EQ(QFileInfo(backup).absolutePath(), QFileInfo(c.backupFolder).absoluteFilePath());
        EXPECT_BYTES_EQ(old, readFile(backup));
        // The backup holds the file's whole contents, so nobody but its owner may read it.
        EXPECT_EQ(statOf(backup).st_mode & 0777, 0600u);
        if (::geteuid() == 0) {
            // A copy that is not ours is never offered.
            ASSERT_EQ(::chown(QFile::encodeName(backup).constData(), kNobody, kNobody), 0);
            EXPECT_TRUE(platform::interruptedSaveBackup(c.file).isEmpty());
            // Given back to root, or the restore below would not find it.
            ASSERT_EQ(::chown(QFile::encodeName(backup).constData(), 0, 0), 0);
        }
        QString error;
        // The restore writes into the existing file, so the second link shows the old bytes again
        // as well. The backup is used up by it and must be gone afterwards.
        ASSERT_TRUE(platform::restoreInterruptedSave(c.file, &error)) << error.toStdString();
        EXPECT_BYTES_EQ(old, readFile(c.file));
        EXPECT_BYTES_EQ(old, readFile(c.file + u"2"_s));
        EXPECT_TRUE(platform::interruptedSaveBackup(c.file).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(backup));

        // Left alone, the copy goes with the next save that makes the file whole, by any route.
        interruptInPlaceSave(c.file, torn);
        ASSERT_TRUE(QFile::remove(c.file + u"2"_s));  // now the usual rename route
        ASSERT_TRUE(writeFileSafely(c.file, "whole", &error)) << error.toStdString();
        // The rename route needs no backup of its own, yet it must clear away the one left by the
        // interrupted save, or outdated contents would still be offered.
        EXPECT_TRUE(platform::interruptedSaveBackup(c.file).isEmpty());
    }
    EXPECT_TRUE(leftovers(m_dir).isEmpty());
    EXPECT_TRUE(leftovers(state + u"/norvane"_s).isEmpty());
}

TEST_F(SafeFileWriterTest, ASecondWriterThatCannotGetTheLockSaysSoAndWritesNothing)
{
    const QString p = path(u"shared.txt"_s);
    ASSERT_TRUE(writeFile(p, "old"));
    // The second link sends the save down the in-place route, where two writers would be changing
    // the same inode.
    ASSERT_EQ(::link(QFile::encodeName(p).constData(), QFile::encodeName(path(u"twin"_s)).constData()), 0);
    // Another process's in-place save holds the lock (an OFD lock conflicts across descriptors).
    const int holder = ::open(QFile::encodeName(p).constData(), O_RDWR);
    ASSERT_EQ(platform::lockWholeFile(holder, true, 0), 0);
    QString error;
    // The wait is limited to 50 ms. The old bytes checked below show that the file is not cut
    // before the lock is held.
    EXPECT_FALSE(writeFileSafely(p, "new", &error, {.lockWaitMs = 50}));
    EXPECT_EQ(error.toStdString(), "Another program is writing this file at the moment.");
    EXPECT_BYTES_EQ("old", readFile(p));
    EXPECT_TRUE(leftovers(m_dir).isEmpty());
    ::close(holder);
    // Closing the holder's descriptor released the lock, so the same call now succeeds.
    EXPECT_TRUE(writeFileSafely(p, "new", &error, {.lockWaitMs = 50})) << error.toStdString();
}

// A 64 KiB tmpfs filled to the brim, with one small old file on it.
class DiskFullTest : public SafeFileWriterTest {
protected:
    void SetUp() override
    {
        SafeFileWriterTest::SetUp();
        // A skip in SetUp leaves out the test body but TearDown still runs, so TearDown must cope
        // with a half-made setup.
        if (::geteuid() != 0) GTEST_SKIP() << "mounting a tmpfs needs root";
        m_mount = path(u"mnt"_s);
        ASSERT_TRUE(QDir(m_dir).mkdir(u"mnt"_s));
        if (::mount("tmpfs", QFile::encodeName(m_mount).constData(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP() << "cannot mount a tmpfs: " << std::strerror(errno);
        // Set only once the mount exists, so TearDown does not try to unmount a plain folder.
        m_mounted = true;
        m_old = QByteArray(3000, 'o');
        // The old file has to be written before the filler takes the remaining space.
        ASSERT_TRUE(writeFile(path(u"mnt/old"_s), m_old));
        const int fd = ::open(QFile::encodeName(path(u"mnt/filler"_s)).constData(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        const QByteArray page(4096, 'f');
        // Writes until the file system takes nothing more; the failing write is the expected end
        // of the loop.
        while (::write(fd, page.constData(), size_t(page.size())) > 0) {
        }
        ::close(fd);
        // The backup folder lies outside the small mount, so a backup can still be written when
        // the mount is full.
        ASSERT_TRUE(QDir(m_dir).mkdir(u"backups"_s));
        ::setenv("XDG_STATE_HOME", QFile::encodeName(path(u"backups"_s)).constData(), 1);
    }
    void TearDown() override
    {
        ::unsetenv("XDG_STATE_HOME");
        // MNT_DETACH takes the mount out of the tree at once even if something still uses it, so
        // the scratch folder can be removed afterwards.
        if (m_mounted) ::umount2(QFile::encodeName(m_mount).constData(), MNT_DETACH);
    }
    // Expects a save of 32 KiB to fail for lack of space, with the 3000 old bytes intact and
    // nothing left behind on the mount or in the backup folder. The caller picks the route by how
    // it sets up the target.
    void expectFailureKeepsOld(const QString& target)
    {
        QString error;
        EXPECT_FALSE(writeFileSafely(target, bigBytes(32 * 1024), &error));
        EXPECT_EQ(error.toStdString(), "No space left on device");
        EXPECT_BYTES_EQ(m_old, readFile(target));
        EXPECT_TRUE(leftovers(m_mount).isEmpty()) << leftovers(m_mount).join(u' ').toStdString();
        EXPECT_TRUE(leftovers(path(u"backups/norvane"_s)).isEmpty());
    }

    QString m_mount;
    QByteArray m_old;
    bool m_mounted = false;
};

// The old file has a single name, so the new bytes go to a temp file and the old one is not
// touched before the rename.
TEST_F(DiskFullTest, TempFileRouteKeepsOldBytes)
{
    expectFailureKeepsOld(path(u"mnt/old"_s));
}

TEST_F(DiskFullTest, InPlaceRouteRestoresOldBytes)
{
    // The second link rules out the rename, so the 32 KiB are meant for the file itself, whose
    // 3000 bytes make far too little room. The old bytes must be readable through both names
    // afterwards.
    ASSERT_EQ(::link(QFile::encodeName(path(u"mnt/old"_s)).constData(),
                     QFile::encodeName(path(u"mnt/twin"_s)).constData()),
              0);
    expectFailureKeepsOld(path(u"mnt/old"_s));
    EXPECT_BYTES_EQ(m_old, readFile(path(u"mnt/twin"_s)));
}

}  // namespace
