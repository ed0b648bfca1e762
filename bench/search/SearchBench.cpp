// Search and replace in a 100 MB document of 2 million lines, in the real editor control:
// "Find next" whose only match is on the last line (plain and regular expression), and a
// replace run answered "Yes to all" at its first question that replaces 1 million matches,
// then its undo. The engine alone over the same text runs beside it as a baseline.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "platform/editor/TSynEdit.h"
#include "search/EditorDocument.h"
#include "search/SearchWalk.h"
#include "search/TextDocument.h"

namespace {

using search::Pos;
using search::SearchWalk;

constexpr int kLines = 2'000'000;

// 50 bytes a line: every other line holds the replace benchmark's word, the last one the
// only "needle".
const std::string& text()
{
    static const std::string t = [] {
        std::string s;
        s.reserve(std::size_t(kLines) * 52);
        char number[16];
        for (int i = 0; i < kLines; ++i) {
            std::snprintf(number, sizeof number, "%07d", i);
            s += i % 2 ? "The quick brown cow jumps over a lazy dog "
                       : "The quick brown fox jumps over a lazy dog ";
            s += number;
            s += i + 1 == kLines ? " needle\r\n" : "\r\n";
        }
        return s;
    }();
    return t;
}

platform::TSynEdit& editor()
{
    static platform::TSynEdit* e = new platform::TSynEdit;
    return *e;
}

void load()
{
    platform::TSynEdit& e = editor();
    auto loader = e.BeginLoad(qint64(text().size()), false);
    loader->addData(text().data(), qint64(text().size()));
    loader->commit();
    e.GoToPosition(0);
}

struct AllAtFirst final : search::ReplaceQuestion {
    int asked = 0;
    search::ReplaceAnswer ask(Pos, Pos) override
    {
        ++asked;
        return search::ReplaceAnswer::ReplaceAll;
    }
};

int walk(search::SearchDocument& doc, const QString& pattern, const QString& replacement, bool regex,
         bool replace, search::ReplaceQuestion* question = nullptr)
{
    auto compiled = search::compileMatcher(pattern, replacement, {regex, false, false});
    search::WalkOptions options;
    options.replace = options.prompt = replace;
    SearchWalk w(doc, *compiled.matcher, {0, doc.length(), {}}, options, question);
    while (!w.run(SearchWalk::Clock::now() + std::chrono::milliseconds(40))) {
    }
    return w.count();
}

void FindLastLine(benchmark::State& state)
{
    const bool regex = state.range(0) != 0;
    const bool inEditor = state.range(1) != 0;
    static bool loaded = false;
    if (inEditor && !loaded) {
        load();
        loaded = true;
    }
    search::TextDocument memory(inEditor ? std::string() : text());
    search::EditorDocument edited(editor());
    search::SearchDocument& doc = inEditor ? static_cast<search::SearchDocument&>(edited) : memory;
    for (auto _ : state) {
        if (walk(doc, regex ? "ne+dle$" : "needle", {}, regex, false) != 1) state.SkipWithError("not found");
    }
    state.SetBytesProcessed(state.iterations() * qint64(text().size()));
}
BENCHMARK(FindLastLine)
    ->ArgNames({"regex", "editor"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One run of "Replace..." answered "Yes to all" at once: 1 million replacements, one undo
// step; then that undo, timed on its own.
void ReplaceMillion(benchmark::State& state)
{
    platform::TSynEdit& e = editor();
    search::EditorDocument doc(e);
    double undoSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        load();
        state.ResumeTiming();
        AllAtFirst question;
        e.BeginUndoStep();
        const int n = walk(doc, "fox", "cat", false, true, &question);
        e.EndUndoStep();
        state.PauseTiming();
        if (n != kLines / 2 || question.asked != 1) state.SkipWithError("wrong count");
        const auto t0 = std::chrono::steady_clock::now();
        e.Undo();
        undoSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (e.CanUndo() || e.TextLength() != qint64(text().size())) state.SkipWithError("not one undo step");
        state.ResumeTiming();
    }
    state.counters["undo_ms"] = benchmark::Counter(undoSeconds * 1000 / double(state.iterations()));
}
BENCHMARK(ReplaceMillion)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The engine alone, gathering into a document of its own.
void ReplaceMillionEngine(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        search::TextDocument doc(text());
        state.ResumeTiming();
        AllAtFirst question;
        if (walk(doc, "fox", "cat", false, true, &question) != kLines / 2) state.SkipWithError("wrong count");
    }
}
BENCHMARK(ReplaceMillionEngine)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
