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

}  // namespace testutil

// EXPECT_BYTES_EQ(expected, actual): byte-exact, failure names the offset.
#define EXPECT_BYTES_EQ(expected, actual) \
    EXPECT_EQ("equal", ::testutil::firstDifference((expected), (actual)))
