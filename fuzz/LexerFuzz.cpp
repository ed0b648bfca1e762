// Every lexer over arbitrary bytes. The first byte picks the language and the next four a
// starting state (a document's stored states may come from anywhere); the rest is text,
// lexed line by line. Checks that each line's runs cover it exactly, in order, in styles
// the lexer has. Built as a libFuzzer target and run over the samples as a plain test.
#include "fuzz/LexerFuzz.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "syntax/Catalogue.h"
#include "syntax/Highlighter.h"
#include "syntax/Lexer.h"

namespace {

std::string lexAll(const syntax::Lexer& lexer, std::string_view text, syntax::State state)
{
    syntax::Runs runs;
    int number = 0;
    for (std::string_view line : syntax::splitLines(text)) {
        ++number;
        runs.clear();
        state = lexer.highlightLine(line, state, runs);
        std::size_t at = 0;
        for (const syntax::Run& r : runs.items()) {
            if (r.start != at || r.length == 0 || r.style >= lexer.styleCount())
                return "line " + std::to_string(number) + ": run at " + std::to_string(r.start) +
                       " of length " + std::to_string(r.length) + " in style " + std::to_string(r.style) +
                       ", expected one at " + std::to_string(at);
            at += r.length;
        }
        if (at != line.size())
            return "line " + std::to_string(number) + ": runs cover " + std::to_string(at) + " of " +
                   std::to_string(line.size()) + " bytes";
    }
    return {};
}

}  // namespace

namespace fuzz {

std::string lexerFault(const std::uint8_t* data, std::size_t size)
{
    if (size < 5) return {};
    const int language = data[0] % syntax::kLanguageCount;
    syntax::State state;
    std::memcpy(&state, data + 1, sizeof state);
    const std::string_view text(reinterpret_cast<const char*>(data + 5), size - 5);
    const syntax::Lexer& lexer = syntax::Lexer::of(syntax::languageAt(language));
    std::string fault = lexAll(lexer, text, 0);
    if (fault.empty()) fault = lexAll(lexer, text, state);
    return fault;
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!fuzz::lexerFault(data, size).empty()) std::abort();
    return 0;
}
