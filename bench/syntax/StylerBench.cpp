// The editor with a highlighter: opening a 100 MB C file with highlighting on against off
// (target: within 1.3 times), and the restyling one typed character costs in the middle of
// it (target: under 2 ms; bounded by the shown lines when it opens a block comment).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <string>

#include "platform/editor/EditorProbe.h"
#include "platform/editor/TSynEdit.h"
#include "syntax/Highlighter.h"
#include "syntax/SynStyler.h"

namespace {

using platform::EditorProbe;
constexpr long kShownLines = 60;

const std::string& cText()
{
    static const std::string text = [] {
        QFile f(QStringLiteral(NORVANE_SAMPLES "/cpp.cpp"));
        const std::string unit =
            f.open(QIODevice::ReadOnly) ? f.readAll().replace("\n", "\r\n").toStdString() : "";
        std::string t;
        t.reserve((100u << 20) + unit.size());
        while (t.size() < (100u << 20)) t += unit;
        return t;
    }();
    return text;
}

void load(platform::TSynEdit& edit, const std::string& text, bool styled)
{
    auto loader = edit.BeginLoad(qint64(text.size()), styled);
    for (std::size_t at = 0; at < text.size(); at += 1u << 20)
        loader->addData(text.data() + at, qint64(std::min<std::size_t>(1u << 20, text.size() - at)));
    loader->commit();
}

// As a paint of the lines from `first` asks for them.
void showFrom(platform::TSynEdit& edit, long first)
{
    const long end = EditorProbe::send(edit, SCI_POSITIONFROMLINE, std::uintptr_t(first + kShownLines));
    EditorProbe::send(edit, SCI_COLOURISE, std::uintptr_t(EditorProbe::send(edit, SCI_GETENDSTYLED)), end);
}

// Loading the file and styling its first screen; off: a document without styles.
void BM_Open100MB(benchmark::State& state)
{
    const bool highlighting = state.range(0) != 0;
    platform::TSynEdit edit;
    syntax::TSynCustomHighlighter h(syntax::languageAt(1));
    if (highlighting) syntax::attachHighlighter(h, edit);
    for (auto _ : state) {
        load(edit, cText(), highlighting);
        if (highlighting) showFrom(edit, 0);
        state.PauseTiming();
        edit.ClearAll();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(cText().size()));
}
BENCHMARK(BM_Open100MB)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("highlighting")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

struct Middle {
    platform::TSynEdit edit;
    syntax::TSynCustomHighlighter h{syntax::languageAt(1)};
    long line = 0;
    Middle()
    {
        syntax::attachHighlighter(h, edit);
        load(edit, cText(), true);
        line = EditorProbe::send(edit, SCI_GETLINECOUNT) / 2;
        showFrom(edit, line);  // everything above the middle is lexed once here
    }
};

Middle& middle()
{
    static Middle m;
    return m;
}

// The restyling after typing `text` in the middle line, alone: the edit itself is not timed
// (see BM_EditWithoutHighlighter for its cost).
void restyleAfter(benchmark::State& state, const char* text)
{
    Middle& m = middle();
    const long at = EditorProbe::send(m.edit, SCI_POSITIONFROMLINE, std::uintptr_t(m.line)) + 4;
    const std::uint64_t before = syntax::linesLexed(&m.h);
    for (auto _ : state) {
        state.PauseTiming();
        EditorProbe::send(m.edit, SCI_INSERTTEXT, std::uintptr_t(at), text);
        state.ResumeTiming();
        showFrom(m.edit, m.line);
        state.PauseTiming();
        EditorProbe::send(m.edit, SCI_UNDO);
        showFrom(m.edit, m.line);
        state.ResumeTiming();
    }
    state.counters["lines_lexed"] =
        double(syntax::linesLexed(&m.h) - before) / double(2 * state.iterations());
}

void BM_RestyleAfterTypingInTheMiddle(benchmark::State& state)
{
    restyleAfter(state, "x");
}
BENCHMARK(BM_RestyleAfterTypingInTheMiddle)->Unit(benchmark::kMicrosecond)->Iterations(20);

// Every line after it changes state: the work stops at the last shown line.
void BM_RestyleAfterOpeningACommentInTheMiddle(benchmark::State& state)
{
    restyleAfter(state, "/*");
}
BENCHMARK(BM_RestyleAfterOpeningACommentInTheMiddle)->Unit(benchmark::kMicrosecond)->Iterations(20);

// For comparison: one typed character and its undo in the same document with no highlighter.
void BM_EditWithoutHighlighter(benchmark::State& state)
{
    static platform::TSynEdit edit;
    static const bool loaded = (load(edit, cText(), false), true);
    benchmark::DoNotOptimize(loaded);
    const long at =
        EditorProbe::send(edit, SCI_POSITIONFROMLINE, EditorProbe::send(edit, SCI_GETLINECOUNT) / 2) + 4;
    for (auto _ : state) {
        EditorProbe::send(edit, SCI_INSERTTEXT, std::uintptr_t(at), "x");
        EditorProbe::send(edit, SCI_UNDO);
    }
}
BENCHMARK(BM_EditWithoutHighlighter)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
