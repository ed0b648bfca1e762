// The lexer fuzz entry over the samples and a few hostile inputs, in every language.
#include <gtest/gtest.h>

#include <QDir>
#include <cstdint>
#include <string>

#include "fuzz/LexerFuzz.h"
#include "support/TestUtil.h"
#include "syntax/Catalogue.h"

namespace {

// Packs a language byte, the four raw bytes of a starting state and then the text into one buffer,
// and hands it to the fuzz entry, whose empty answer means no fault. The test gathers the sample
// files and five hand-made inputs, then runs each in every language from three starting states.
std::string fault(int language, std::uint32_t state, const std::string& text)
{
    std::string input(1, char(language));
    input.append(reinterpret_cast<const char*>(&state), sizeof state);
    input += text;
    return fuzz::lexerFault(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

TEST(FuzzEntry, SamplesAndHostileInputsInEveryLanguage)
{
    std::vector<std::string> inputs;
    const QDir dir(QStringLiteral(NORVANE_TEST_DATA "/samples"));
    for (const QString& name : dir.entryList(QDir::Files))
        inputs.push_back(testutil::readFile(dir.filePath(name)).toStdString());
    // The length is given because the text holds NUL bytes; without it the string would stop after
    // the a.
    inputs.push_back(std::string("a\0b\"\0'\0/*\0", 10));
    inputs.push_back("\xC3\x28\xFF\xFE\xE2\x82 invalid UTF-8 \xF0\x9F");
    inputs.push_back(std::string(1 << 20, '"'));  // a 1 MB line
    inputs.push_back(std::string(100000, '[') + std::string(100000, '/'));
    std::string mixed;
    static constexpr char kOpeners[] = "<\"'/*${(`#\\\r\n";
    for (int i = 0; i < 20000; ++i) mixed += kOpeners[i % (sizeof kOpeners - 1)];
    inputs.push_back(mixed);
    // Five inputs are made above, so this needs at least 46 files from the folder.
    ASSERT_GT(inputs.size(), 50u) << "the samples are missing";
    for (int language = 0; language < syntax::kLanguageCount; ++language)
        for (size_t i = 0; i < inputs.size(); ++i)
            for (std::uint32_t state : {0u, 0xFFFFFFFFu, 0x12345u})
                EXPECT_EQ(fault(language, state, inputs[i]), "")
                    << "language " << language << ", input " << i << ", starting state " << state;
}

}  // namespace
