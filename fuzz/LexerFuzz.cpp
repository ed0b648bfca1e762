// Every lexer over arbitrary bytes. The first byte picks the language and the next four a
// starting state (a document's stored states may come from anywhere); the rest is text,
// lexed line by line. Checks that each line's runs cover it exactly, in order, in styles
// the lexer has. Built as a libFuzzer target and run over the samples as a plain test.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "syntax/Catalogue.h"
#include "syntax/Highlighter.h"
#include "syntax/Lexer.h"

namespace {

void check(bool ok)
{
    if (!ok) std::abort();
}

void lexAll(const syntax::Lexer& lexer, std::string_view text, syntax::State state)
{
    syntax::Runs runs;
    for (std::string_view line : syntax::splitLines(text)) {
        runs.clear();
        state = lexer.highlightLine(line, state, runs);
        std::size_t at = 0;
        for (const syntax::Run& r : runs.items()) {
            check(r.start == at && r.length > 0 && r.style < lexer.styleCount());
            at += r.length;
        }
        check(at == line.size());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 5) return 0;
    const int language = data[0] % syntax::kLanguageCount;
    syntax::State state;
    std::memcpy(&state, data + 1, sizeof state);
    const std::string_view text(reinterpret_cast<const char*>(data + 5), size - 5);
    const syntax::Lexer& lexer = syntax::Lexer::of(syntax::languageAt(language));
    lexAll(lexer, text, 0);
    lexAll(lexer, text, state);
    return 0;
}
