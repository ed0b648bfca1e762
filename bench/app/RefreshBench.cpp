// One run of each periodic task with a 100 MB document open: none may cost work that grows
// with the document.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/MainWindow.h"
#include "app/services/Prompter.h"
#include "document/FileController.h"
#include "platform/editor/TSynEdit.h"

namespace {

// Nothing here may ask the user anything; a question would be answered 0.
struct SilentPrompter : app::Prompter {
    int message(const QString&, int, int, const QString&) override { return 0; }
    std::optional<app::FileChoice> chooseFile(const app::FileDialogRequest&) override { return {}; }
    std::optional<platform::TFont> chooseFont(const platform::TFont&, bool) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
    int execDialog(QDialog&) override { return 0; }
};

// Built on the first call and shared by the benchmarks below, so the 100 MB file is written and
// opened once. The window is never deleted.
app::MainWindow* window()
{
    static app::MainWindow* main = [] {
        // Static because QTemporaryDir removes its folder when destroyed; as a plain local it
        // would take the open document away as soon as the lambda returned.
        static QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/refreshbench-XXXXXX"));
        const QString path = dir.filePath(QStringLiteral("doc.txt"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        const QByteArray line = "the quick brown fox jumps over the lazy dog, value 0123456789\r\n";
        QByteArray block;
        // 16384 lines of 63 bytes make a block of 1 032 192 bytes, so the loop below ends after
        // 102 blocks, at 105 283 584 bytes and on a whole line.
        for (int i = 0; i < 16384; ++i) block += line;
        while (file.size() < (qint64(100) << 20)) file.write(block);
        file.close();
        auto* m = new app::MainWindow(std::make_unique<SilentPrompter>());
        m->controller<document::FileController>()->open(path, std::nullopt, 1);
        return m;
    }();
    return main;
}

// The window is fetched before the loop, which keeps creating it and loading the document out of
// the measured time; the loop holds nothing but the call through the member pointer.
void Tick(benchmark::State& state, void (app::MainWindow::*task)())
{
    app::MainWindow* m = window();
    for (auto _ : state) (m->*task)();
}
BENCHMARK_CAPTURE(Tick, StatusPanels, &app::MainWindow::refreshStatus)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tick, ChangeWatch, &app::MainWindow::watchFile)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tick, EnablingAndCaption, &app::MainWindow::refreshEnabling)->Unit(benchmark::kMicrosecond);

}  // namespace
