// The editor control on big documents: loading 100 MB, a key typed at its end (the first
// one included), a key typed into a 5 MB line, and the caret's column at the end of that
// line (what the status refresh asks ten times a second); then the cases that once froze. Targets: a key at
// the end of 100 MB under 1 ms, the first one included; a key in the long line under 150 ms; the column in
// microseconds.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <string>

#include "platform/editor/EditorProbe.h"
#include "platform/editor/TSynEdit.h"

namespace {

using platform::EditorProbe;
using platform::TSynEdit;

std::string lines(std::size_t size)
{
    const std::string line = "the quick brown fox jumps over the lazy dog, value 0123456789\r\n";
    std::string t;
    t.reserve(size + line.size());
    while (t.size() < size) t += line;
    return t;
}

const std::string& lines100MB()
{
    static const std::string text = lines(100u << 20);
    return text;
}

std::string oneLine(std::size_t size)
{
    std::string t;
    t.reserve(size + 16);
    for (unsigned i = 0; t.size() < size; ++i) t += "word" + std::to_string(i % 1000) + ' ';
    return t;
}

const std::string& line5MB()
{
    static const std::string text = oneLine(5u << 20);
    return text;
}

const std::string& line50MB()
{
    static const std::string text = oneLine(50u << 20);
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
    // The repaint the key asks for, then any a paint asks for in turn (the caret's, say).
    QApplication::processEvents();
    QApplication::processEvents();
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

// Where editing once froze the program for seconds: Ctrl+End and a key in 1 GB, a key at
// the end of a 50 MB line, and a 50 MB line opened with word wrap on (to the window shown,
// the rest of the line may wrap later). Target: well under 2 s each.
void BM_CtrlEndAndKeyIn1GB(benchmark::State& state)
{
    const std::string text = lines(1u << 30);
    auto edit = shownEditor();
    for (auto _ : state) {
        state.PauseTiming();
        load(*edit, text);
        QApplication::processEvents();
        state.ResumeTiming();
        QTest::keyClick(edit.get(), Qt::Key_End, Qt::ControlModifier);
        typeKey(*edit);
    }
}
BENCHMARK(BM_CtrlEndAndKeyIn1GB)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_KeyAtEndOfA50MBLine(benchmark::State& state)
{
    auto edit = shownEditor();
    load(*edit, line50MB());
    goToEnd(*edit);
    for (auto _ : state) typeKey(*edit);
}
BENCHMARK(BM_KeyAtEndOfA50MBLine)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenA50MBLineWrapped(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto edit = std::make_unique<TSynEdit>();
        edit->resize(800, 600);
        edit->SetWordWrap(true);
        state.ResumeTiming();
        load(*edit, line50MB());
        edit->show();
        QApplication::processEvents();
        state.PauseTiming();
        edit.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenA50MBLineWrapped)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
