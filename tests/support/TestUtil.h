#pragma once
// Small helpers shared by the tests: scratch folders and byte-exact comparisons.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <string>

namespace testutil {

// Writes bytes to a file; returns false on failure.
bool writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);

// "equal" or a message naming the first differing offset and both bytes there.
std::string firstDifference(const QByteArray& expected, const QByteArray& actual);

// While one lives, this process cannot write a file past `bytes`: the write fails (EFBIG)
// instead of raising SIGXFSZ. Root may write anywhere, but not past this limit, so it makes
// a refused write for every user. active() is false when the limit could not be set.
class FileSizeLimit {
public:
    explicit FileSizeLimit(unsigned long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return m_active; }

private:
    unsigned long m_saved = 0;
    bool m_active = false;
};

}  // namespace testutil

// EXPECT_BYTES_EQ(expected, actual): byte-exact, failure names the offset.
#define EXPECT_BYTES_EQ(expected, actual) \
    EXPECT_EQ("equal", ::testutil::firstDifference((expected), (actual)))
