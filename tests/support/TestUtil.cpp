/*
 * Provides byte-exact file access for tests and a scoped limit on file size that makes writes fail
 * on demand.
 */
#include "support/TestUtil.h"

#include <sys/resource.h>

#include <QFile>
#include <csignal>
#include <cstdio>

namespace testutil {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A short write counts as failure too, not only a failed open.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::string firstDifference(const QByteArray& expected, const QByteArray& actual)
{
    const qsizetype n = std::min(expected.size(), actual.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (expected[i] != actual[i]) {
            char buf[128];
            // The casts to unsigned char keep bytes from 80 up from being sign-extended, so FF
            // prints as FF and not FFFFFFFF.
            std::snprintf(buf, sizeof buf, "differ at offset %lld: expected %02X, got %02X",
                          static_cast<long long>(i), static_cast<unsigned char>(expected[i]),
                          static_cast<unsigned char>(actual[i]));
            return buf;
        }
    }
    if (expected.size() != actual.size())
        return "same first " + std::to_string(n) + " bytes, expected length " +
               std::to_string(expected.size()) + ", got " + std::to_string(actual.size());
    return "equal";
}

FileSizeLimit::FileSizeLimit(unsigned long bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    // Leaves m_active false, so the destructor will not set a limit that was never saved.
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0) return;
    m_saved = limit.rlim_cur;
    // Only the soft limit is lowered; the hard limit stays, which lets the destructor raise the
    // soft one back.
    limit.rlim_cur = bytes;
    m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_saved;
    if (m_active) setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace testutil
