// Decoding and encoding 100 MB of ASCII-ish text with CR LF breaks, in the 1 MB chunks a
// file is read and written in.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "document/codec/TextDecoder.h"
#include "document/codec/TextEncoder.h"

using namespace document::codec;

namespace {

constexpr std::size_t kSize = 100u << 20;
constexpr std::size_t kChunk = 1u << 20;

// Lines of 20 to 99 letters and spaces with an odd accented letter (or another character
// the charset holds), like prose.
const std::string& editorText(const std::string& odd = "\u00E9")
{
    // Keyed by the odd character, so each variant is generated once. Inserting into a std::map
    // leaves references to its other values valid, so a text handed out earlier survives a later
    // call with another character.
    static std::map<std::string, std::string> texts;
    std::string& text = texts[odd];
    if (text.empty()) {
        std::string& s = text;
        s.reserve(kSize + 128);
        unsigned seed = 12345;
        while (s.size() < kSize) {
            // The fixed seed and unsigned wrap-around give the same text on every run. Values are
            // taken from bit 16 upwards because the low bits of such a generator repeat after
            // short periods.
            seed = seed * 1103515245u + 12345u;
            const unsigned len = 20 + (seed >> 16) % 80;
            for (unsigned i = 0; i < len; ++i) {
                seed = seed * 1103515245u + 12345u;
                // Of the 64 values, 0 gives the odd character, 1 to 9 a space and 10 to 63 a
                // letter: 10 gives 'k', 63 gives 'l' (63 % 26 = 11).
                const unsigned r = (seed >> 16) % 64;
                if (r == 0)
                    s += odd;
                else
                    s += r < 10 ? ' ' : static_cast<char>('a' + r % 26);
            }
            s += "\r\n";
        }
    }
    return text;
}

// One encoder handles the whole text, since chunks are cut by bytes and may end inside a
// multi-byte character. The flag is true for the last chunk only: with 2 MB of text, the chunk at
// 1 MB gets it because 1 MB + 1 MB reaches the size.
std::string encodeAll(Encoding e, const char* charset, const std::string& text)
{
    TextEncoder enc(e, charset);
    std::string out;
    out.reserve(text.size() * 2 + 16);
    for (std::size_t at = 0; at < text.size(); at += kChunk)
        enc.encode(std::string_view(text).substr(at, kChunk), at + kChunk >= text.size(), out);
    return out;
}

// The round trip is checked once before timing, so a codec that loses or changes text reports an
// error instead of a speed. The odd character must therefore exist in the charset: Shift_JIS has
// no accented e, which is why its case passes a kana.
void decode(benchmark::State& state, Encoding e, const char* charset, const char* odd = "\u00E9")
{
    const std::string& text = editorText(odd);
    const std::string file = encodeAll(e, charset, text);
    std::string out;
    out.reserve(text.size() + 16);
    auto decodeFile = [&] {
        // Clearing normally keeps the capacity, so repeated passes write into memory already
        // reserved. The decoder, in contrast, is new each time and starts without state from the
        // previous pass.
        out.clear();
        TextDecoder dec(e, charset);
        for (std::size_t at = 0; at < file.size(); at += kChunk) {
            // Unlike substr, QByteArrayView does not clamp its length, so the last chunk has to be
            // cut to the bytes that remain.
            const std::size_t n = std::min(kChunk, file.size() - at);
            dec.decode(QByteArrayView(file.data() + at, static_cast<qsizetype>(n)), at + n >= file.size(),
                       out);
        }
        return !dec.lossy();
    };
    if (!decodeFile() || out != text) {
        state.SkipWithError("decoding is not the inverse of encoding");
        return;
    }
    for (auto _ : state) {
        decodeFile();
        benchmark::DoNotOptimize(out.data());
    }
    // Counts encoded bytes, whereas encode counts the UTF-8 text. For UTF-16 the file is nearly
    // twice the text, so the two rates are not directly comparable.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}

void encode(benchmark::State& state, Encoding e, const char* charset)
{
    const std::string& text = editorText();
    std::string out;
    out.reserve(text.size() * 2 + 16);
    for (auto _ : state) {
        // The loop repeats the steps of encodeAll so that it can reuse one output buffer; calling
        // encodeAll would add an allocation to every pass.
        out.clear();
        TextEncoder enc(e, charset);
        for (std::size_t at = 0; at < text.size(); at += kChunk)
            enc.encode(std::string_view(text).substr(at, kChunk), at + kChunk >= text.size(), out);
        benchmark::DoNotOptimize(out.data());
        if (enc.substitutions() != 0) state.SkipWithError("unexpected substitutions");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void countUnrepresentableCp1252(benchmark::State& state)
{
    const std::string& text = editorText();
    for (auto _ : state) benchmark::DoNotOptimize(countUnrepresentable(text, Encoding::Ansi, "windows-1252"));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

}  // namespace

BENCHMARK_CAPTURE(decode, utf8, Encoding::Utf8, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, ansi_windows1252, Encoding::Ansi, "windows-1252")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, utf16le, Encoding::Utf16LE, "")->Unit(benchmark::kMillisecond);
// Multi-byte code pages and UTF-7 also encode the text again to compare it with the file.
BENCHMARK_CAPTURE(decode, ansi_shift_jis, Encoding::Ansi, "Shift_JIS", "\u3042")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, utf7, Encoding::Utf7, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encode, utf8, Encoding::Utf8, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encode, ansi_windows1252, Encoding::Ansi, "windows-1252")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encode, utf16le, Encoding::Utf16LE, "")->Unit(benchmark::kMillisecond);
BENCHMARK(countUnrepresentableCp1252)->Unit(benchmark::kMillisecond);
