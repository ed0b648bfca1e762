// The settings fuzz entry over the test files and the hostile inputs, on every desktop it
// knows.
#include <gtest/gtest.h>

#include <QDir>
#include <cstdint>
#include <string>

#include "support/TestUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// A literal's bytes with its inner NULs, without the terminating one.
template <std::size_t N>
QByteArray bytesOf(const char (&literal)[N])
{
    return QByteArray(literal, qsizetype(N - 1));
}

TEST(SettingsFuzzEntry, TestFilesAndHostileInputsOnEveryDesktop)
{
    std::vector<QByteArray> inputs;
    const QDir dir(QStringLiteral(NORVANE_TEST_DATA "/data"));
    for (const QString& name : dir.entryList({QStringLiteral("*.ini")}, QDir::Files))
        inputs.push_back(testutil::readFile(dir.filePath(name)));
    inputs.push_back(
        "[recenthistory]\r\ncount=2147483647\r\n2000000000=/a\r\n0=/A\r\n1=\r\n"
        "[general]\r\nrecent=1\r\n");
    inputs.push_back(
        "[wndpos]\r\nwidth=2147483647\r\nheight=2147483647\r\nleft=-5000\r\ntop=-5000\r\n"
        "[font]\r\nheight=-2147483648\r\nsize=-2147483648\r\n[gutterfont]\r\nheight=2147483647\r\n");
    inputs.push_back(
        "[editor]\r\nextralinespacing=2147483647\r\nmaxscrollwidth=2147483647\r\nrightedge=-2147483648\r\n"
        "maxundo=2147483647\r\noptions=134217727\r\n[gutter]\r\ndigitcount=2147483647\r\n"
        "linenumberstart=2147483647\r\ngradientsteps=2147483647\r\nwidth=10000\r\n");
    inputs.push_back(
        "[general]\r\nlanguage=Fran\xE7\x61is\r\n[searchhistory]\r\ncount=2\r\n0=\"'x'\"\r\n1=\xC3\xA9\r\n");
    inputs.push_back(bytesOf("\xFF\xFE[\0s\0]\0\r\0\n\0k\0=\0\0\xD8"));  // UTF-16 with half a surrogate
    inputs.push_back("\xEF\xBB\xBF\xFF\xFE[wndpos]\r\nheight=900\r\n");  // a UTF-8 mark, then no UTF-8
    inputs.push_back(bytesOf("\x00\xFF[wndpos\r\n=\x80\r\nleft=0x\r\ntop=$\r\n\r"));
    for (const QByteArray& file : inputs)
        for (int desktop = 0; desktop < 16; ++desktop) {
            const QByteArray input = char(desktop) + file;
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()),
                                   std::size_t(input.size()));
        }
    SUCCEED();
}

}  // namespace
