// Settings load and save: a file of about 200 keys, read in full and written back in full,
// as start-up and every settings save do.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/ini/IniFile.h"

namespace {

constexpr int kSections = 10, kKeysPerSection = 20;

// Names are built anew on each call, so the timed loops below include the cost of formatting them.
QString sectionName(int s)
{
    return QStringLiteral("section%1").arg(s);
}
QString keyName(int k)
{
    return QStringLiteral("key%1").arg(k);
}

// A settings-like file: integers, colours, strings, a comment per section.
QByteArray sampleFile()
{
    platform::IniFile ini;
    for (int s = 0; s < kSections; ++s)
        for (int k = 0; k < kKeysPerSection; ++k) {
            // Keys 0, 3, 6 up to 18 hold strings, 7 per section; the other 13 hold integers. Odd
            // ones get the negative number, even ones k * 1000: key1 is -16777192, key2 is 2000.
            if (k % 3 == 0)
                ini.writeString(sectionName(s), keyName(k),
                                QStringLiteral("/home/user/documents/file%1.txt").arg(k));
            else
                ini.writeInteger(sectionName(s), keyName(k), k % 2 ? -16777192 : k * 1000);
        }
    // The pattern occurs in section headers only, as no key or value contains it, so exactly one
    // comment line lands above each section.
    return ini.toBytes().replace("[section", "; user comment\r\n[section");
}

// The member order matters: path is initialised from dir, and the constructor body needs both.
// Destroying the fixture removes the folder with the file.
struct Fixture {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("norvane.ini"));
    Fixture()
    {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(sampleFile());
    }
};

void BM_LoadAndRead200Keys(benchmark::State& state)
{
    Fixture fx;
    for (auto _ : state) {
        // A new object for each pass, so that every load starts from the file and not from values
        // already held.
        platform::IniFile ini(fx.path);
        if (!ini.load()) state.SkipWithError("load failed");
        qint64 sum = 0;
        for (int s = 0; s < kSections; ++s)
            for (int k = 0; k < kKeysPerSection; ++k) {
                // Must follow the same rule as sampleFile, so that each key is read as the type it
                // was written with. The sum uses every result, which keeps the reads from being
                // optimised away.
                if (k % 3 == 0)
                    sum += ini.readString(sectionName(s), keyName(k), QString()).size();
                else
                    sum += ini.readInteger(sectionName(s), keyName(k), 0);
            }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_LoadAndRead200Keys)->Unit(benchmark::kMicrosecond);

// Includes the durable write: temp file, fsync, rename, folder sync.
void BM_WriteAndSave200Keys(benchmark::State& state)
{
    Fixture fx;
    // Shifts every value by one per pass, so no save repeats the content before it: key0 to key19
    // get 1 to 20 in the first pass and 2 to 21 in the second. The first pass also replaces the
    // sample's strings with integers.
    int round = 0;
    for (auto _ : state) {
        platform::IniFile ini(fx.path);
        if (!ini.load()) state.SkipWithError("load failed");
        ++round;
        for (int s = 0; s < kSections; ++s)
            for (int k = 0; k < kKeysPerSection; ++k) ini.writeInteger(sectionName(s), keyName(k), round + k);
        QString error;
        if (!ini.save(&error)) state.SkipWithError(error.toUtf8().constData());
    }
}
BENCHMARK(BM_WriteAndSave200Keys)->Unit(benchmark::kMicrosecond);

}  // namespace
