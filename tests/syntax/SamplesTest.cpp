// Every sample under samples/ against its reference dump (written by tools/lexdump), and
// the invariants every lexer keeps on every sample.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "support/TestUtil.h"
#include "syntax/Catalogue.h"
#include "syntax/Dump.h"
#include "syntax/Highlighter.h"

namespace {

using namespace syntax;

struct Sample {
    QString path;
    QByteArray text;
    const Lexer* lexer;
};

std::vector<Sample> samples()
{
    std::vector<Sample> out;
    const QDir dir(QStringLiteral(NORVANE_TEST_DATA "/samples"));
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files, QDir::Name)) {
        if (f.suffix() == u"dump" || f.suffix() == u"new") continue;
        const int language = languageByExtension(fileExtension(f.fileName()));
        out.push_back({f.filePath(), testutil::readFile(f.filePath()), &Lexer::of(languageAt(language))});
    }
    return out;
}

std::string_view view(const QByteArray& b)
{
    return {b.constData(), std::size_t(b.size())};
}

TEST(Samples, MatchTheirReferenceDumps)
{
    const auto all = samples();
    EXPECT_GE(all.size(), 13u);
    for (const Sample& s : all) {
        const QByteArray expected = testutil::readFile(s.path + QStringLiteral(".dump"));
        EXPECT_FALSE(expected.isEmpty()) << s.path.toStdString() << ": no reference dump; write one with "
                                         << "lexdump --update and review it";
        const std::string dump = dumpText(*s.lexer, view(s.text));
        EXPECT_EQ(dump, expected.toStdString())
            << s.path.toStdString() << " changed: lexdump --update writes the new dump to compare";
    }
}

TEST(Samples, EveryRunInOrderAndEveryByteStyled)
{
    for (const Sample& s : samples()) {
        for (const LexedLine& line : lexText(*s.lexer, view(s.text))) {
            std::size_t at = 0;
            for (const syntax::Run& r : line.runs) {
                ASSERT_EQ(r.start, at) << s.path.toStdString() << ": " << line.text;
                ASSERT_GT(r.length, 0u);
                ASSERT_LT(r.style, s.lexer->styleCount());
                at += r.length;
            }
            ASSERT_EQ(at, line.text.size()) << s.path.toStdString() << ": " << line.text;
        }
    }
}

TEST(Samples, WellFormedSampleEndsInTheInitialState)
{
    for (const Sample& s : samples()) {
        const auto lines = lexText(*s.lexer, view(s.text));
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().endState, 0u) << s.path.toStdString();
    }
}

TEST(Samples, LineEndsDoNotMatter)
{
    for (const Sample& s : samples()) {
        QByteArray crlf = s.text, cr = s.text;
        crlf.replace("\n", "\r\n");
        cr.replace("\n", "\r");
        const std::string lf = dumpText(*s.lexer, view(s.text));
        EXPECT_EQ(dumpText(*s.lexer, view(crlf)), lf) << s.path.toStdString() << " with CR LF";
        EXPECT_EQ(dumpText(*s.lexer, view(cr)), lf) << s.path.toStdString() << " with CR";
    }
}

// Restarting at any line from the state stored for the line before gives the same runs as
// lexing the whole text: the editor restyles from the middle after every edit.
TEST(Samples, LineByLineFromStoredStatesEqualsWholeText)
{
    for (const Sample& s : samples()) {
        const auto whole = lexText(*s.lexer, view(s.text));
        Runs runs;
        for (std::size_t i = whole.size(); i-- > 0;) {  // backwards: no state flows forward
            runs.clear();
            const State start = i == 0 ? 0 : whole[i - 1].endState;
            const State end = s.lexer->highlightLine(whole[i].text, start, runs);
            ASSERT_EQ(runs.items(), whole[i].runs) << s.path.toStdString() << " line " << i + 1;
            ASSERT_EQ(end, whole[i].endState) << s.path.toStdString() << " line " << i + 1;
        }
    }
}

}  // namespace
