/*
 * Checks what openForReading does with things that are not regular files and with a file that is
 * locked by a writer. It returns a descriptor, or a negative one together with a message. The
 * first test tries it on one object of each kind, the second measures how long it waits for a lock
 * held on another descriptor.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <thread>

#include "platform/fs/FileLock.h"
#include "platform/fs/ReadFile.h"
#include "support/TestUtil.h"

using namespace Qt::StringLiterals;

namespace {

TEST(ReadFile, OnlyRegularFilesAreOpenedAndNothingBlocks)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(u"pipe"_s), socketPath = dir.filePath(u"socket"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // addr starts zeroed and at most size - 1 bytes are copied, so the path stays null-terminated.
    std::strncpy(addr.sun_path, QFile::encodeName(socketPath).constData(), sizeof addr.sun_path - 1);
    // Binding is what creates the socket file in the folder.
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_TRUE(testutil::writeFile(dir.filePath(u"text"_s), "text"));
    // The relative target is looked up from the link's own folder, so it means the pipe made
    // above.
    ASSERT_EQ(::symlink("pipe", QFile::encodeName(dir.filePath(u"link-to-pipe"_s)).constData()), 0);

    struct Case {
        const char* name;
        QString path;
        const char* error;  // nullptr: opens
    };
    const Case cases[] = {
        {"named pipe without a writer (would block for ever)", fifo,
         "It is a named pipe, not a regular file."},
        {"link to a named pipe", dir.filePath(u"link-to-pipe"_s), "It is a named pipe, not a regular file."},
        {"character device", u"/dev/zero"_s, "It is a device, not a regular file."},
        {"socket", socketPath, "It is a socket, not a regular file."},
        {"folder", dir.path(), "Is a directory"},
        {"missing file", dir.filePath(u"missing"_s), "No such file or directory"},
        {"regular file", dir.filePath(u"text"_s), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::OpenedForReading f = platform::openForReading(c.path);
        if (c.error) {
            EXPECT_LT(f.fd, 0);
            EXPECT_EQ(f.error.toStdString(), c.error);
        } else {
            ASSERT_GE(f.fd, 0) << f.error.toStdString();
            char buf[8] = {};
            EXPECT_EQ(::read(f.fd, buf, sizeof buf), 4);  // blocking again after the check
            ::close(f.fd);
        }
    }
    ::close(sock);
}

TEST(ReadFile, AReadWaitsForAnInPlaceSaveToFinish)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"f.txt"_s);
    ASSERT_TRUE(testutil::writeFile(file, "complete"));
    const int writer = ::open(QFile::encodeName(file).constData(), O_RDWR);
    ASSERT_EQ(platform::lockWholeFile(writer, true, 0), 0);
    // Closing the descriptor gives up the lock, which lets the waiting open go on.
    std::thread release([writer] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        ::close(writer);
    });
    QElapsedTimer timer;
    timer.start();
    const platform::OpenedForReading f = platform::openForReading(file);
    const qint64 waited = timer.elapsed();
    // Joined before the assertion below, since leaving the test with a joinable thread would end
    // the whole program.
    release.join();
    ASSERT_GE(f.fd, 0) << f.error.toStdString();
    ::close(f.fd);
    // The thread may start its 150 ms before the timer does, so the limit is lower than that.
    EXPECT_GE(waited, 100);
}

}  // namespace
