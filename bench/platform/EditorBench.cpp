// The editor control on big documents: loading 100 MB, a key typed at its end (the first
// one included), a key typed into a 5 MB line, and the caret's column at the end of that
// line (what the status refresh asks ten times a second). Targets: a key at the end of
// 100 MB under 1 ms, the first one included; a key in the long line under 150 ms; the
// column in microseconds.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <string>

#include "platform/editor/EditorProbe.h"
#include "platform/editor/TSynEdit.h"

namespace {

using platform::EditorProbe;
using platform::TSynEdit;

const std::string& lines100MB()
{
    static const std::string text = [] {
        const std::string line = "the quick brown fox jumps over the lazy dog, value 0123456789\r\n";
        std::string t;
        t.reserve((100u << 20) + line.size());
        while (t.size() < (100u << 20)) t += line;
        return t;
    }();
    return text;
}

const std::string& line5MB()
{
    static const std::string text = [] {
        std::string t;
        t.reserve(5u << 20);
        for (unsigned i = 0; t.size() < (5u << 20); ++i) t += "word" + std::to_string(i % 1000) + ' ';
        return t;
    }();
    return text;
}

void load(TSynEdit& edit, const std::string& text)
{
    auto loader = edit.BeginLoad(qint64(text.size()), false);
    for (std::size_t at = 0; at < text.size(); at += 1u << 20)
        loader->addData(text.data() + at, qint64(std::min<std::size_t>(1u << 20, text.size() - at)));
    loader->commit();
}

// A shown editor, so that a key costs its layout and paint as it does on screen.
std::unique_ptr<TSynEdit> shownEditor()
{
    auto edit = std::make_unique<TSynEdit>();
    edit->resize(800, 600);
    edit->show();
    QApplication::processEvents();
    return edit;
}

void typeKey(TSynEdit& edit)
{
    QTest::keyClick(&edit, Qt::Key_A);
    QApplication::processEvents();  // the repaint the key asks for
}

void goToEnd(TSynEdit& edit)
{
    EditorProbe::send(edit, SCI_DOCUMENTEND);
    QApplication::processEvents();
}

void BM_Load100MB(benchmark::State& state)
{
    TSynEdit edit;
    for (auto _ : state) load(edit, lines100MB());
    state.SetBytesProcessed(state.iterations() * qint64(lines100MB().size()));
}
BENCHMARK(BM_Load100MB)->Unit(benchmark::kMillisecond);

void BM_FirstKeyAtEndOf100MB(benchmark::State& state)
{
    auto edit = shownEditor();
    for (auto _ : state) {
        state.PauseTiming();
        load(*edit, lines100MB());
        goToEnd(*edit);
        state.ResumeTiming();
        typeKey(*edit);
    }
}
BENCHMARK(BM_FirstKeyAtEndOf100MB)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_KeyAtEndOf100MB(benchmark::State& state)
{
    auto edit = shownEditor();
    load(*edit, lines100MB());
    goToEnd(*edit);
    typeKey(*edit);
    for (auto _ : state) typeKey(*edit);
}
BENCHMARK(BM_KeyAtEndOf100MB)->Unit(benchmark::kMillisecond);

void BM_KeyInA5MBLine(benchmark::State& state)
{
    auto edit = shownEditor();
    load(*edit, line5MB());
    goToEnd(*edit);
    for (auto _ : state) typeKey(*edit);
}
BENCHMARK(BM_KeyInA5MBLine)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_CaretColumnAtEndOfA5MBLine(benchmark::State& state)
{
    auto edit = shownEditor();
    load(*edit, line5MB());
    goToEnd(*edit);
    edit->CaretXY();  // the first call lays down the marks
    for (auto _ : state) benchmark::DoNotOptimize(edit->CaretXY());
}
BENCHMARK(BM_CaretColumnAtEndOfA5MBLine)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
