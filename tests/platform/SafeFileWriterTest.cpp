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
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "platform/fs/SafeFileWriter.h"
#include "support/TestUtil.h"

using platform::SafeFileWriter;
using platform::writeFileSafely;
using testutil::readFile;
using testutil::writeFile;
using namespace Qt::StringLiterals;

namespace {

constexpr uid_t kNobody = 65534;

struct stat statOf(const QString& path)
{
    struct stat st {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st;
}

// Anything a writer may leave behind: temp files beside the target, backups in TMPDIR.
QStringList leftovers(const QString& dir)
{
    QStringList out;
    for (const QString& n : QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (n.contains(u".norvane-") || n.startsWith(u"norvane-backup-")) out << n;
    return out;
}

QByteArray bigBytes(qsizetype size)
{
    QByteArray b(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i) b[i] = char('a' + (i * 7 + i / 4099) % 26);
    return b;
}

struct Outcome {
    bool ok = false;
    std::string error;
};

// Permission rules mean nothing to root, so as root the body runs in a child as "nobody".
Outcome runUnprivileged(const std::function<bool(QString*)>& body)
{
    QString error;
    if (::geteuid() != 0) {
        const bool ok = body(&error);
        return {ok, error.toStdString()};
    }
    int fds[2];
    if (::pipe(fds) != 0) return {false, "pipe failed"};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) _exit(2);
        const bool ok = body(&error);
        const QByteArray text = error.toUtf8();
        if (::write(fds[1], text.constData(), size_t(text.size())) < 0) _exit(3);
        _exit(ok ? 0 : 1);
    }
    ::close(fds[1]);
    std::string text;
    char buf[256];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, size_t(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) return {false, "child could not drop privileges"};
    return {WEXITSTATUS(status) == 0, text};
}

class SafeFileWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        m_dir = m_tmp.path();
    }
    QString path(const QString& name) const { return m_dir + u'/' + name; }

    QTemporaryDir m_tmp;
    QString m_dir;
};

TEST_F(SafeFileWriterTest, NewFileGetsAllBytesAndUmaskMode)
{
    const mode_t oldMask = ::umask(027);
    const QString p = path(u"new.txt"_s);
    // Pieces smaller and larger than the buffer, so both the buffered and direct paths run.
    const QByteArray small = bigBytes(300'000), large = bigBytes(2'500'000);
    SafeFileWriter w(p);
    ASSERT_TRUE(w.open()) << w.errorString().toStdString();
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
    ASSERT_EQ(::chmod(enc.constData(), 06755), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(enc.constData(), kNobody, kNobody), 0);
    }
    const bool xattrs = ::setxattr(enc.constData(), "user.norvane", "kept", 4, 0) == 0;
    const struct stat before = statOf(p);

    QString error;
    ASSERT_TRUE(writeFileSafely(p, "new bytes", &error)) << error.toStdString();

    const struct stat after = statOf(p);
    EXPECT_BYTES_EQ("new bytes", readFile(p));
    EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    if (xattrs) {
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

    SafeFileWriter w(path(u"abs"_s));
    ASSERT_TRUE(w.open()) << w.errorString().toStdString();
    ASSERT_TRUE(w.write("new", 3));
    ASSERT_TRUE(w.commit()) << w.errorString().toStdString();
    EXPECT_EQ(QFileInfo(w.targetPath()).canonicalFilePath(), QFileInfo(real).canonicalFilePath());
    EXPECT_TRUE(S_ISLNK(statOf(path(u"abs"_s)).st_mode));
    EXPECT_TRUE(S_ISLNK(statOf(path(u"rel"_s)).st_mode));
    EXPECT_BYTES_EQ("new", readFile(real));

    QString error;
    ASSERT_TRUE(writeFileSafely(path(u"dangling"_s), "made", &error)) << error.toStdString();
    EXPECT_TRUE(S_ISLNK(statOf(path(u"dangling"_s)).st_mode));
    EXPECT_BYTES_EQ("made", readFile(path(u"data/created.txt"_s)));
    EXPECT_TRUE(leftovers(m_dir).isEmpty());
    EXPECT_TRUE(leftovers(path(u"data"_s)).isEmpty());
}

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
    for (const bool hardLinked : {false, true}) {
        SCOPED_TRACE(hardLinked ? "in place (hard link)" : "temp file and rename");
        const QString p = path(hardLinked ? u"linked"_s : u"plain"_s);
        ASSERT_TRUE(writeFile(p, "keep me"));
        if (hardLinked) {
            ASSERT_EQ(::link(QFile::encodeName(p).constData(), QFile::encodeName(p + u"2"_s).constData()), 0);
        }
        {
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
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(writeFileSafely(c.path, "x", &error)) << c.name;
        EXPECT_EQ(error.toStdString(), c.reason) << c.name;
    }
    EXPECT_TRUE(leftovers(m_dir).isEmpty());
}

TEST_F(SafeFileWriterTest, PermissionCasesAsAnOrdinaryUser)
{
    const bool root = ::geteuid() == 0;
    ASSERT_EQ(::chmod(QFile::encodeName(m_dir).constData(), 0755), 0);
    auto makeDir = [&](const QString& name) {
        const QString d = path(name);
        EXPECT_TRUE(QDir(m_dir).mkdir(name));
        if (root) {
            EXPECT_EQ(::chown(QFile::encodeName(d).constData(), kNobody, kNobody), 0);
        }
        return d;
    };
    auto makeFile = [&](const QString& p, mode_t mode, bool ownedByUs) {
        EXPECT_TRUE(writeFile(p, "old"));
        if (root && ownedByUs) {
            EXPECT_EQ(::chown(QFile::encodeName(p).constData(), kNobody, kNobody), 0);
        }
        EXPECT_EQ(::chmod(QFile::encodeName(p).constData(), mode), 0);
    };
    const QString readOnlyDir = makeDir(u"ro"_s);
    const QString scratch = makeDir(u"scratch"_s);  // TMPDIR for backups
    const QString writable = path(u"ro/writable"_s), readOnly = path(u"ro/readonly"_s);
    makeFile(writable, 0644, true);
    makeFile(readOnly, 0444, true);
    ASSERT_EQ(::chmod(QFile::encodeName(readOnlyDir).constData(), 0555), 0);
    const ino_t inode = statOf(writable).st_ino;
    ::setenv("TMPDIR", QFile::encodeName(scratch).constData(), 1);

    const Outcome inPlace = runUnprivileged([&](QString* e) { return writeFileSafely(writable, "new", e); });
    EXPECT_TRUE(inPlace.ok) << "read-only folder, writable file: " << inPlace.error;
    EXPECT_BYTES_EQ("new", readFile(writable));
    EXPECT_EQ(statOf(writable).st_ino, inode);

    const Outcome refused = runUnprivileged([&](QString* e) { return writeFileSafely(readOnly, "new", e); });
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error, "Permission denied");
    EXPECT_BYTES_EQ("old", readFile(readOnly));

    if (root) {
        // Someone else's file in our folder: a rename would make it ours, so it is rewritten.
        const QString ours = makeDir(u"ours"_s);
        const QString foreign = ours + u"/foreign"_s;
        makeFile(foreign, 0666, false);
        const Outcome r = runUnprivileged([&](QString* e) { return writeFileSafely(foreign, "new", e); });
        EXPECT_TRUE(r.ok) << "foreign file: " << r.error;
        EXPECT_BYTES_EQ("new", readFile(foreign));
        EXPECT_EQ(statOf(foreign).st_uid, 0u);
        EXPECT_TRUE(leftovers(ours).isEmpty());
    }
    ::unsetenv("TMPDIR");
    EXPECT_TRUE(leftovers(readOnlyDir).isEmpty());
    EXPECT_TRUE(leftovers(scratch).isEmpty());
    ::chmod(QFile::encodeName(readOnlyDir).constData(), 0755);  // so the scratch folder can go
}

// A 64 KiB tmpfs filled to the brim, with one small old file on it.
class DiskFullTest : public SafeFileWriterTest {
protected:
    void SetUp() override
    {
        SafeFileWriterTest::SetUp();
        if (::geteuid() != 0) GTEST_SKIP() << "mounting a tmpfs needs root";
        m_mount = path(u"mnt"_s);
        ASSERT_TRUE(QDir(m_dir).mkdir(u"mnt"_s));
        if (::mount("tmpfs", QFile::encodeName(m_mount).constData(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP() << "cannot mount a tmpfs: " << std::strerror(errno);
        m_mounted = true;
        m_old = QByteArray(3000, 'o');
        ASSERT_TRUE(writeFile(path(u"mnt/old"_s), m_old));
        const int fd = ::open(QFile::encodeName(path(u"mnt/filler"_s)).constData(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        const QByteArray page(4096, 'f');
        while (::write(fd, page.constData(), size_t(page.size())) > 0) {
        }
        ::close(fd);
        ASSERT_TRUE(QDir(m_dir).mkdir(u"backups"_s));
        ::setenv("TMPDIR", QFile::encodeName(path(u"backups"_s)).constData(), 1);
    }
    void TearDown() override
    {
        ::unsetenv("TMPDIR");
        if (m_mounted) ::umount2(QFile::encodeName(m_mount).constData(), MNT_DETACH);
    }
    void expectFailureKeepsOld(const QString& target)
    {
        QString error;
        EXPECT_FALSE(writeFileSafely(target, bigBytes(32 * 1024), &error));
        EXPECT_EQ(error.toStdString(), "No space left on device");
        EXPECT_BYTES_EQ(m_old, readFile(target));
        EXPECT_TRUE(leftovers(m_mount).isEmpty()) << leftovers(m_mount).join(u' ').toStdString();
        EXPECT_TRUE(leftovers(path(u"backups"_s)).isEmpty());
    }

    QString m_mount;
    QByteArray m_old;
    bool m_mounted = false;
};

TEST_F(DiskFullTest, TempFileRouteKeepsOldBytes)
{
    expectFailureKeepsOld(path(u"mnt/old"_s));
}

TEST_F(DiskFullTest, InPlaceRouteRestoresOldBytes)
{
    ASSERT_EQ(::link(QFile::encodeName(path(u"mnt/old"_s)).constData(),
                     QFile::encodeName(path(u"mnt/twin"_s)).constData()),
              0);
    expectFailureKeepsOld(path(u"mnt/old"_s));
    EXPECT_BYTES_EQ(m_old, readFile(path(u"mnt/twin"_s)));
}

}  // namespace
