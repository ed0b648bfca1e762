#pragma once
// Helpers for the file-system tests: leftovers, big patterned contents, a second user.
#include <sys/stat.h>
#include <sys/types.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

namespace fstest {

constexpr uid_t kNobody = 65534;

struct stat statOf(const QString& path);  // lstat; a failure fails the test

// Anything a writer may leave behind in dir: temp files and backups.
QStringList leftovers(const QString& dir);

// size bytes of a pattern that `seed` makes distinct.
QByteArray bigBytes(qsizetype size, char seed = 'a');

struct Outcome {
    bool ok = false;
    std::string error;
};

// Permission rules mean nothing to root, so as root the body runs in a child as "nobody".
Outcome runUnprivileged(const std::function<bool(QString*)>& body);

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QString& value);
    ~ScopedEnv();

private:
    QByteArray m_name, m_old;
    bool m_had;
};

}  // namespace fstest
