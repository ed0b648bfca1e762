// One run of each periodic task with a 100 MB document open: none may cost work that grows
// with the document.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/uMainFrm.h"

namespace {

TMain* window()
{
    static TMain* main = [] {
        static QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/refreshbench-XXXXXX"));
        const QString path = dir.filePath(QStringLiteral("doc.txt"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        const QByteArray line = "the quick brown fox jumps over the lazy dog, value 0123456789\r\n";
        QByteArray block;
        for (int i = 0; i < 16384; ++i) block += line;
        while (file.size() < (qint64(100) << 20)) file.write(block);
        file.close();
        auto* m = new TMain;
        m->MessageHook = [](const QString&, int, int) { return 0; };
        m->MyOpenFile(path, std::nullopt, 1);
        return m;
    }();
    return main;
}

void Tick(benchmark::State& state, void (TMain::*task)())
{
    TMain* m = window();
    for (auto _ : state) (m->*task)();
}
BENCHMARK_CAPTURE(Tick, StatusPanels, &TMain::JvTimer1Timer)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tick, ChangeWatch, &TMain::JvTimer3Timer)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tick, EnablingAndCaption, &TMain::JvTimer4Timer)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
