/*
 * Helpers for tests that work on real files: file status, leftover files, patterned contents, a
 * body run without root's rights and a scoped environment variable. Running as root forks a child
 * whose message comes back through a pipe and whose verdict is its exit code.
 */
#include "FsTestUtil.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cstdlib>

namespace fstest {

struct stat statOf(const QString& path)
{
    struct stat st {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st;
}

QStringList leftovers(const QString& dir)
{
    QStringList out;
    for (const QString& n : QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (n.contains(u".norvane-")) out << n;
    return out;
}

QByteArray bigBytes(qsizetype size, char seed)
{
    QByteArray b(size, Qt::Uninitialized);
    // The shift every 4099 bytes keeps equal-sized blocks from repeating, so misplaced blocks show
    // up.
    for (qsizetype i = 0; i < size; ++i) b[i] = char(seed + (i * 7 + i / 4099) % 26);
    return b;
}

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
        // Groups must go before the user id, since setuid gives up the right to change them.
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) _exit(2);
        const bool ok = body(&error);
        const QByteArray text = error.toUtf8();
        if (::write(fds[1], text.constData(), size_t(text.size())) < 0) _exit(3);
        // _exit skips the exit handlers and buffers inherited from the parent.
        _exit(ok ? 0 : 1);
    }
    ::close(fds[1]);
    std::string text;
    char buf[256];
    // Reads to the end before waiting; a child with a message larger than the pipe would otherwise
    // block for good.
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, size_t(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) return {false, "child could not drop privileges"};
    return {WEXITSTATUS(status) == 0, text};
}

ScopedEnv::ScopedEnv(const char* name, const QString& value)
    : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
{
    ::setenv(name, QFile::encodeName(value).constData(), 1);
}

ScopedEnv::~ScopedEnv()
{
    // An empty variable and an unset one are restored differently.
    if (m_had)
        ::setenv(m_name.constData(), m_old.constData(), 1);
    else
        ::unsetenv(m_name.constData());
}

}  // namespace fstest
