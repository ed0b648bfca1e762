// Reading and writing a 100 MB document through the streaming file layer, against a plain
// read of the same file.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "document/TextFile.h"

namespace {

constexpr qint64 kSize = 100 << 20;

// Stops at the first whole 63-byte line at or past kSize: 1 664 407 lines, or 104 857 641 bytes.
// The 41 extra bytes are left out of the reported rates, which use kSize.
std::string makeText()
{
    std::string text;
    text.reserve(size_t(kSize) + 200);
    const std::string line = "the quick brown fox jumps over the lazy dog, value 0123456789\r\n";
    while (qint64(text.size()) < kSize) text += line;
    return text;
}

const std::string& text()
{
    static const std::string t = makeText();
    return t;
}

QString scratch()
{
    // Static, so each call returns the same path and the benchmarks overwrite one file, and the
    // folder lasts until the program exits.
    static QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/filebench-XXXXXX"));
    return dir.filePath(QStringLiteral("doc.txt"));
}

void Save(benchmark::State& state)
{
    const int code = int(state.range(0));
    for (auto _ : state) {
        const auto r = document::writeTextFile(scratch(), code, text(), "", "windows-1252");
        if (!r.ok) state.SkipWithError(r.error.toUtf8().constData());
    }
    state.SetBytesProcessed(state.iterations() * kSize);
}
// Each Arg reaches the function through state.range(0) and gets its own result. Real time is used
// because CPU time would leave out waiting for the disk.
BENCHMARK(Save)->Arg(4)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void Read(benchmark::State& state)
{
    const int code = int(state.range(0));
    // Written before the loop with the same code it is read back with, so only reading is timed.
    document::writeTextFile(scratch(), code, text(), "", "windows-1252");
    for (auto _ : state) {
        qint64 total = 0;
        // The chunks are added up and not stored, so the result holds the cost of the file layer
        // without that of building a document.
        const auto r = document::readTextFile(
            scratch(), code, "windows-1252", [](qint64) { return true; },
            [&](const char*, qint64 n) {
                total += n;
                return true;
            });
        benchmark::DoNotOptimize(total);
        if (!r.ok) state.SkipWithError(r.error.toUtf8().constData());
    }
    // The rate is based on the nominal text size, not on the bytes in the file, so the different
    // codes are measured against the same amount of text.
    state.SetBytesProcessed(state.iterations() * kSize);
}
BENCHMARK(Read)->Arg(4)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void PlainRead(benchmark::State& state)
{
    document::writeTextFile(scratch(), 4, text(), "", "UTF-8");
    // Allocated once outside the loop, so each pass costs only open, read and close. The inner
    // loop ends when read returns 0 at the end of the file, or a negative value on an error.
    std::string buf(1 << 20, '\0');
    for (auto _ : state) {
        const int fd = ::open(QFile::encodeName(scratch()).constData(), O_RDONLY);
        while (::read(fd, buf.data(), buf.size()) > 0) {
        }
        ::close(fd);
    }
    state.SetBytesProcessed(state.iterations() * kSize);
}
BENCHMARK(PlainRead)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
