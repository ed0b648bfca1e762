// Lexing speed, one core: a 100 MB C/C++ text (target 180 MB/s), every sample repeated to
// 10 MB (target 98 MB/s), and hostile 1 MB lines, which must lex about as fast as normal
// text (each line's work grows linearly with its length).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <chrono>
#include <string>

#include "syntax/Catalogue.h"
#include "syntax/Highlighter.h"
#include "syntax/Lexer.h"

namespace {

using namespace syntax;

std::string readSample(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

std::string repeated(const std::string& unit, std::size_t size)
{
    std::string text;
    text.reserve(size + unit.size());
    while (text.size() < size) text += unit;
    return text;
}

// As the editor lexes: line by line, each from the state the one before ended in.
void lexLines(benchmark::State& state, const Lexer& lexer, const std::string& text)
{
    const std::vector<std::string_view> lines = splitLines(text);
    Runs runs;
    for (auto _ : state) {
        State s = 0;
        for (std::string_view line : lines) {
            runs.clear();
            s = lexer.highlightLine(line, s, runs);
        }
        benchmark::DoNotOptimize(s);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

void BM_Cpp100MB(benchmark::State& state)
{
    static const std::string text =
        repeated(readSample(QStringLiteral(NORVANE_SAMPLES "/cpp.cpp")), 100u << 20);
    lexLines(state, Lexer::of(languageAt(1)), text);
}
BENCHMARK(BM_Cpp100MB)->Unit(benchmark::kMillisecond)->MinTime(2.0);

struct Registrar {
    Registrar()
    {
        const QDir dir(QStringLiteral(NORVANE_SAMPLES));
        for (const QFileInfo& f : dir.entryInfoList(QDir::Files, QDir::Name)) {
            if (f.suffix() == u"dump" || f.suffix() == u"new") continue;
            const int language = languageByExtension(fileExtension(f.fileName()));
            auto text = std::make_shared<std::string>(repeated(readSample(f.filePath()), 10u << 20));
            benchmark::RegisterBenchmark(("BM_Sample10MB/" + f.fileName().toStdString()).c_str(),
                                         [language, text](benchmark::State& st) {
                                             lexLines(st, Lexer::of(languageAt(language)), *text);
                                         })
                ->Unit(benchmark::kMillisecond);
        }
        // One line of 1 MB built from a pattern that opens constructs without closing them.
        const std::pair<const char*, std::string> hostile[] = {
            {"quotes", std::string(1u << 20, '"')},
            {"openers", repeated("[{(\"'/*<!--$`#\\", 1u << 20)},
            {"slashes", repeated("=/[", 1u << 20)},
            {"letters", repeated("a", 1u << 20)},
        };
        for (const auto& [name, text] : hostile) {
            auto line = std::make_shared<std::string>(text);
            benchmark::RegisterBenchmark(
                (std::string("BM_Hostile1MBLine/") + name).c_str(),
                [line](benchmark::State& st) {
                    // Every language over the same line; the counters name the slowest.
                    Runs runs;
                    double slowest = 0;
                    int slowestLanguage = 0;
                    for (auto _ : st)
                        for (int i = 0; i < kLanguageCount; ++i) {
                            runs.clear();
                            const auto t0 = std::chrono::steady_clock::now();
                            benchmark::DoNotOptimize(Lexer::of(languageAt(i)).highlightLine(*line, 0, runs));
                            const double s =
                                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
                            if (s > slowest) {
                                slowest = s;
                                slowestLanguage = i;
                            }
                        }
                    st.SetBytesProcessed(std::int64_t(st.iterations()) * kLanguageCount *
                                         std::int64_t(line->size()));
                    st.counters["slowest_MB/s"] = double(line->size()) / slowest / 1e6;
                    st.counters["slowest_language"] = slowestLanguage;
                })
                ->Unit(benchmark::kMillisecond);
        }
    }
} registrar;

}  // namespace
