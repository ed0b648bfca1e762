// Uppercase, Quote and Duplicate of a 100 MB selection, and Folder contents of a tree of
// 100 000 files, each as the user runs it: through its menu item, as one undo step.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "editing/EditController.h"
#include "platform/editor/TSynEdit.h"
#include "support/FakeWindow.h"

namespace {

testutil::FakeWindow& window()
{
    static testutil::FakeWindow* w = [] {
        auto* fake = new testutil::FakeWindow;
        static editing::EditController controller(*fake);
        controller.bindCommands(fake->commands());
        return fake;
    }();
    return *w;
}

void load100MB()
{
    platform::TSynEdit& e = window().editor();
    const QByteArray line = "The Quick Brown Fox jumps over the lazy dog's back, value 0123456789\r\n";
    QByteArray block;
    for (int i = 0; i < 16384; ++i) block += line;
    auto loader = e.BeginLoad(qint64(100) << 20, false);
    for (qint64 n = 0; n < (qint64(100) << 20); n += block.size())
        loader->addData(block.constData(), block.size());
    loader->commit();
}

// Each run starts from the loaded text with everything selected; afterwards one undo must
// give the text back.
void Command(benchmark::State& state, const char* id)
{
    load100MB();
    platform::TSynEdit& e = window().editor();
    const qint64 length = e.TextLength();
    for (auto _ : state) {
        state.PauseTiming();
        e.SelectAll();
        state.ResumeTiming();
        window().trigger(QString::fromLatin1(id));
        state.PauseTiming();
        e.Undo();
        if (e.TextLength() != length || e.CanUndo()) state.SkipWithError("not one undo step");
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(Command, Uppercase, "N60")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Command, Quote, "N71")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Command, Duplicate, "N37")->Unit(benchmark::kMillisecond)->Iterations(3);

// 100 folders of 1000 files each.
void FolderContents(benchmark::State& state)
{
    QTemporaryDir tmp;
    for (int d = 0; d < 100; ++d) {
        const QString folder = tmp.filePath(QStringLiteral("folder%1").arg(d));
        QDir().mkpath(folder);
        for (int f = 0; f < 1000; ++f)
            QFile(folder + QStringLiteral("/file%1.txt").arg(f)).open(QIODevice::WriteOnly);
    }
    window().prompts.folder = tmp.path();
    platform::TSynEdit& e = window().editor();
    for (auto _ : state) {
        state.PauseTiming();
        e.ClearAll();
        state.ResumeTiming();
        window().trigger(QStringLiteral("N179"));
        state.PauseTiming();
        if (e.LinesCount() != 100 * 1000 + 100) state.SkipWithError("listing incomplete");
        state.ResumeTiming();
    }
}
BENCHMARK(FolderContents)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
