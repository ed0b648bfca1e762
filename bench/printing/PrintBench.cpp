// Printing a 100 MB document: splitting it into lines, counting its pages (lines per
// second; the preview counts in the background), and the preview's first page from the
// editor's bytes, which must come within a second.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <string>

#include "printing/PrintEngine.h"

namespace {

using namespace printing;

// Source-like text: lines of 0 to 139 characters with indentation and tabs, every 50th
// line 400 long so wrapping has work, some non-ASCII.
const std::string& text100MB()
{
    static const std::string text = [] {
        std::string t;
        t.reserve(101 << 20);
        unsigned seed = 1;
        while (t.size() < (100u << 20)) {
            seed = seed * 1103515245u + 12345u;
            const std::size_t n = (seed >> 16) % 140;
            std::string line((seed >> 8) % 3 == 0 ? "\t" : "    ");
            for (std::size_t i = 0; line.size() < n; ++i)
                line += (i % 7 == 6) ? ' ' : char('a' + (i + seed) % 26);
            if ((seed >> 4) % 50 == 0) line += std::string(400, 'x');
            if ((seed >> 5) % 20 == 0) line += "caf\xC3\xA9 \xE2\x82\xAC";
            t += line;
            t += "\r\n";
        }
        return t;
    }();
    return text;
}

PrintSource source()
{
    PrintSource s;
    s.text = DocumentText(text100MB());
    s.font.Name = QStringLiteral("DejaVu Sans Mono");
    return s;
}

void BM_SplitLines100MB(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(DocumentText(text100MB()).lineCount());
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text100MB().size()));
}

void BM_CountPages100MB(benchmark::State& state)
{
    PrintEngine engine({}, source());
    const QSizeF a4(8.27 * 600, 11.69 * 600);
    for (auto _ : state) {
        engine.setPage(a4, 600, 600);
        engine.pages().runToEnd();
    }
    const int count = source().text.lineCount();
    state.counters["pages"] = engine.pages().knownPages();
    state.counters["lines/s"] =
        benchmark::Counter(double(count) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text100MB().size()));
}

// What the preview does before it shows anything: copy the bytes, split them, lay out
// and paint page 1 (the rest is counted later, in slices).
void BM_PreviewFirstPage100MB(benchmark::State& state)
{
    QImage page(794, 1123, QImage::Format_RGB32);
    for (auto _ : state) {
        PrintEngine engine({}, source());
        engine.setPage(QSizeF(8.27 * 600, 11.69 * 600), 600, 600);
        QPainter p(&page);
        p.scale(96.0 / 600, 96.0 / 600);
        engine.paintPage(p, 0);
    }
}

}  // namespace

BENCHMARK(BM_SplitLines100MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountPages100MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewFirstPage100MB)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qargc = 1;
    QGuiApplication app(qargc, argv);
    text100MB();  // made once, before any timing
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
