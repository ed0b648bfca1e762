// Loading and saving the settings file as start-up and every preference change do: a full
// file with 20-entry histories and a full recent list. Both must stay under 5 ms.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "settings/SettingsFile.h"

namespace {

struct Fixture {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("norvane.ini"));
    settings::Settings s;
    settings::Lists lists;
    Fixture()
    {
        for (int i = 0; i < 20; ++i) {
            lists.search += QStringLiteral("search text number %1\r\n").arg(i);
            lists.replace += QStringLiteral("replacement %1\r\n").arg(i);
        }
        for (int i = 0; i < 10; ++i) lists.recent << QStringLiteral("/home/user/projects/file%1.txt").arg(i);
        settings::saveSettingsFile(path, s, lists, true);
    }
};

void BM_LoadSettingsFile(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state) {
        settings::Settings s;
        settings::Lists lists;
        settings::loadSettingsFile(f.path, s, lists, QRect(0, 0, 1920, 1080));
        benchmark::DoNotOptimize(s.tabwidth);
    }
}
BENCHMARK(BM_LoadSettingsFile)->Unit(benchmark::kMicrosecond);

// Includes the temporary file, its fsync and the rename.
void BM_SaveSettingsFile(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state) {
        if (!settings::saveSettingsFile(f.path, f.s, f.lists, true)) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveSettingsFile)->Unit(benchmark::kMicrosecond);

}  // namespace
