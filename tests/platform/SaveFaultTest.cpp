// Saves cut short by kill -9 and saves racing each other: whatever happens, the file holds
// the complete old or the complete new bytes, or the old bytes survive in the one backup an
// in-place save keeps, and nothing else is left behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <map>
#include <thread>

#include "FsTestUtil.h"
#include "platform/fs/Backup.h"
#include "platform/fs/ReadFile.h"
#include "platform/fs/SafeFileWriter.h"
#include "support/TestUtil.h"

using namespace fstest;
using namespace Qt::StringLiterals;
using testutil::readFile;
using testutil::writeFile;

namespace {

// Forks a child that saves the same bytes `times` times and reports the number of failed saves as
// its exit code. That code holds eight bits, so `times` must stay below 256 or a count could wrap
// round to 0. The caller owns the pid and has to wait for it, through exitCode() or waitpid().
pid_t saveInChild(const QString& path, const QByteArray& bytes, int times = 1)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        int failures = 0;
        for (int i = 0; i < times; ++i) failures += !platform::writeFileSafely(path, bytes, nullptr);
        // _exit skips the exit handlers and the stdio flush, so output that the parent had
        // buffered before the fork is not printed twice, and the child does not go on to run the
        // rest of the test.
        _exit(failures);
    }
    return pid;
}

// Blocks until the child is gone, so nothing from that child is still writing afterwards. A child
// ended by a signal gives -1, which differs from any count of failures.
int exitCode(pid_t pid)
{
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Reads the way the editor does: waiting for an in-place save to finish.
QByteArray readAsEditor(const QString& path)
{
    const platform::OpenedForReading f = platform::openForReading(path);
    // The error text matches none of the contents a test expects, so a failed open counts as a bad
    // read. A read that fails midway ends the loop and shows up as short content.
    if (f.fd < 0) return "unreadable: " + f.error.toUtf8();
    QByteArray out;
    char buf[65536];
    for (ssize_t n; (n = ::read(f.fd, buf, sizeof buf)) > 0;) out.append(buf, n);
    ::close(f.fd);
    return out;
}

class SaveFault : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        m_dir = m_tmp.path();
        // Set before any fork, so a child inherits the same state folder as the test and a backup
        // is looked up where the child put it. Being the last member, it is destroyed first,
        // before the temporary folder goes.
        m_state = std::make_unique<ScopedEnv>("XDG_STATE_HOME", m_dir + u"/state"_s);
    }
    QString path(const QString& name) const { return m_dir + u'/' + name; }
    QStringList strays() const { return leftovers(m_dir) + leftovers(m_dir + u"/state/norvane"_s); }

    QTemporaryDir m_tmp;
    QString m_dir;
    std::unique_ptr<ScopedEnv> m_state;
};

TEST_F(SaveFault, KillDuringLargeSavesLosesNothingOnEitherRoute)
{
    // The two contents differ in length as well as in letters, so neither a truncated file nor a
    // mixture of both can pass for a complete one.
    const QByteArray old = bigBytes(6 << 20, 'A'), fresh = bigBytes(8 << 20, 'a');
    constexpr int kRounds = 8;
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place (hard link)" : "temp file and rename");
        const QString file = path(inPlace ? u"linked.txt"_s : u"plain.txt"_s);
        ASSERT_TRUE(writeFile(file, old));
        if (inPlace) {
            // A second name for the same file. Renaming a new file over the first name would part
            // the two, so this case needs a save that writes in place.
            ASSERT_EQ(
                ::link(QFile::encodeName(file).constData(), QFile::encodeName(file + u".twin"_s).constData()),
                0);
        }
        // One whole save sets the span the kills are spread over.
        QElapsedTimer timer;
        timer.start();
        ASSERT_EQ(exitCode(saveInChild(file, fresh)), 0);
        // A quarter is added so that the last kills can land after the save has finished, with a
        // floor of 2 ms. A save of 40 ms gives a span of 50000 us: round 0 kills at once, round 1
        // after 7142 us and round 7 after the full 50000 us.
        const qint64 spanUs = std::max<qint64>(timer.nsecsElapsed() / 1000 * 5 / 4, 2000);
        int torn = 0;
        for (int round = 0; round < kRounds; ++round) {
            SCOPED_TRACE(round);
            ASSERT_TRUE(writeFile(file, old));  // rewritten in place, so the link stays
            const pid_t child = saveInChild(file, fresh);
            std::this_thread::sleep_for(std::chrono::microseconds(spanUs * round / (kRounds - 1)));
            ::kill(child, SIGKILL);
            // The code is ignored, because the child may have been killed or may have finished
            // first. The wait matters: it reaps the child and makes sure the file no longer
            // changes while it is checked.
            exitCode(child);

            const QByteArray got = readFile(file);
            const QString backup = platform::interruptedSaveBackup(file);
            // Without a backup the file itself must be complete, old or new. With one, the file
            // may hold anything, and the old bytes must be in the backup.
            if (backup.isEmpty()) {
                EXPECT_TRUE(got == old || got == fresh)
                    << "torn without a backup, " << got.size() << " bytes";
            } else {
                ++torn;
                EXPECT_TRUE(inPlace) << "a backup on the rename route";
                // Checked before the restore, which has to bring these bytes back into the file.
                // The check for strays below then also proves that the restore removed the backup.
                EXPECT_BYTES_EQ(old, readFile(backup));
                QString error;
                EXPECT_TRUE(platform::restoreInterruptedSave(file, &error)) << error.toStdString();
                EXPECT_BYTES_EQ(old, readFile(file));
            }
            if (inPlace) {
                // Holds after a finished save and after a restore alike, so neither may replace
                // the file behind one of its names.
                EXPECT_BYTES_EQ(readFile(file), readFile(file + u".twin"_s));
            }
            EXPECT_TRUE(strays().isEmpty()) << strays().join(u' ').toStdString();
        }
        std::printf("note: %s: %d of %d kills left a backup to restore\n", inPlace ? "in place" : "rename",
                    torn, kRounds);
    }
}

TEST_F(SaveFault, TwoWritersOfAHardLinkedFileNeverTearItAndReadersWait)
{
    const QString file = path(u"shared.txt"_s);
    const QByteArray old = "old", a = bigBytes(600'000, 'a'), b = bigBytes(400'000, 'A');
    ASSERT_TRUE(writeFile(file, old));
    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(path(u"twin"_s)).constData()), 0);
    // Both children start from the same file and save 30 times each, so their saves overlap with
    // each other and with the reads below.
    const pid_t first = saveInChild(file, a, 30), second = saveInChild(file, b, 30);
    int reads = 0, bad = 0;
    std::map<pid_t, int> failures;  // saves that failed, per writer
    // A writer gets an entry once it has been reaped, so reading goes on until both have ended.
    while (failures.size() < 2) {
        const QByteArray got = readAsEditor(file);
        ++reads;
        // The old bytes are accepted because a read can come before the first save. The counter is
        // reached only by a bad read, and just the first one is reported.
        if (got != old && got != a && got != b && ++bad == 1)
            ADD_FAILURE() << "a read saw " << got.left(80).data();
        // WNOHANG gives 0 while a writer still runs. A writer already in the map is skipped, as
        // its pid must not be waited for twice.
        for (pid_t pid : {first, second}) {
            int status = 0;
            if (!failures.contains(pid) && ::waitpid(pid, &status, WNOHANG) == pid)
                failures[pid] = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
    }
    EXPECT_EQ(failures[first], 0);
    EXPECT_EQ(failures[second], 0);
    // Either writer may come last, but the result must be one content in full, seen under both
    // names.
    const QByteArray end = readFile(file);
    EXPECT_TRUE(end == a || end == b) << end.size() << " bytes";
    EXPECT_BYTES_EQ(end, readFile(path(u"twin"_s)));
    EXPECT_TRUE(platform::interruptedSaveBackup(file).isEmpty());
    EXPECT_TRUE(strays().isEmpty()) << strays().join(u' ').toStdString();
    std::printf("note: %d reads during 60 racing saves\n", reads);
}

}  // namespace
