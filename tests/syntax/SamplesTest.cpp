// Every sample under samples/ against its reference dump (written by tools/lexdump), and
// the invariants every lexer keeps on every sample.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>
#include <set>

#include "support/TestUtil.h"
#include "syntax/Catalogue.h"
#include "syntax/Dump.h"
#include "syntax/Highlighter.h"

namespace {

using namespace syntax;

// Lexes each sample file with the language its extension selects, compares the dump with the
// reference stored beside it, and checks properties that hold for any text. samples() reads the
// folder afresh for each test, so the tests share no state. The coverage tests make sure that each
// language has a sample and that its attributes show up, which gives the reference dumps their
// worth; the last ones check run order, line ends and restarting in mid-text.
struct Sample {
    QString path;
    QByteArray text;
    // Points at the object Lexer::of returns by reference; a sample does not own it.
    const Lexer* lexer;
};

std::vector<Sample> samples()
{
    std::vector<Sample> out;
    const QDir dir(QStringLiteral(NORVANE_TEST_DATA "/samples"));
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files, QDir::Name)) {
        // References and rejected new dumps lie in the same folder. For cpp.cpp.dump.new the
        // suffix is "new", so both endings have to be skipped.
        if (f.suffix() == u"dump" || f.suffix() == u"new") continue;
        const int language = languageByExtension(fileExtension(f.fileName()));
        out.push_back({f.filePath(), testutil::readFile(f.filePath()), &Lexer::of(languageAt(language))});
    }
    return out;
}

// The view copies nothing, so the byte array must outlive it and whatever lexText returns, whose
// lines point into the same bytes.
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
        // This does not stop the loop: a sample without a reference goes on to the comparison,
        // differs from the empty text, and so gets its .dump.new written.
        EXPECT_FALSE(expected.isEmpty()) << s.path.toStdString() << ": no reference dump; write one with "
                                         << "lexdump --update and review it";
        const std::string dump = dumpText(*s.lexer, view(s.text));
        if (dump == expected.toStdString()) continue;
        // What the lexer gives now, beside the reference, to compare and (when right) rename.
        QFile out(s.path + QStringLiteral(".dump.new"));
        // A short write counts as a failure, so the message never points to a cut-off dump.
        const bool written = out.open(QIODevice::WriteOnly) &&
                             out.write(dump.data(), qint64(dump.size())) == qint64(dump.size());
        ADD_FAILURE() << s.path.toStdString() << " changed: "
                      << (written ? "the new dump is in .dump.new beside it" : "could not write .dump.new");
    }
}

// Attributes no sample can show, and why.
struct Unreachable {
    const char* language;
    const char* attribute;
    const char* reason;
};
// The list works both ways: a listed attribute that does show in a dump fails the test too, so the
// entries cannot go stale.
const Unreachable kUnreachable[] = {
    {"Default", "Comment", "the default configuration knows no comment syntax"},
    {"Default", "ReservedWord", "the default configuration has no keyword list"},
    {"Default", "Preprocessor", "the default configuration knows no preprocessor lines"},
    {"C#", "Assembler", "no C# construct holds assembler; the attribute is there for attribute files"},
};

bool listedUnreachable(const Language& language, std::string_view attribute)
{
    // Language and attribute must both match, so the entry for Default's Comment excuses no other
    // language.
    for (const Unreachable& u : kUnreachable)
        if (language.name == std::string_view(u.language) && attribute == u.attribute) return true;
    return false;
}

TEST(Samples, EveryLanguageHasOne)
{
    // Languages are compared by address, which works because a lexer's language() refers to the
    // very row that languages() lists.
    std::set<const Language*> covered;
    for (const Sample& s : samples()) covered.insert(&s.lexer->language());
    for (const Language* language : languages())
        EXPECT_TRUE(covered.count(language)) << language->name << " has no sample";
}

// Every attribute of every language shows in its samples' dumps, so that a change to any
// token kind shows in a reference dump; the few no text can reach are listed with why.
TEST(Samples, EveryAttributeShowsInSomeDump)
{
    // Styles are filed under the sample's own language, so script inside an HTML sample does not
    // count towards the script language.
    std::map<const Language*, std::set<int>> seen;
    for (const Sample& s : samples())
        for (const LexedLine& line : lexText(*s.lexer, view(s.text)))
            for (const syntax::Run& r : line.runs) seen[&s.lexer->language()].insert(r.style);
    for (const Language* language : languages()) {
        // A language without samples gets an empty set here, so each of its attributes that is not
        // listed as unreachable fails.
        const std::set<int>& styles = seen[language];
        for (std::size_t a = 0; a < language->attributes.size(); ++a) {
            const char* name = language->attributes[a].name;
            const bool shown = styles.count(int(a)) > 0;
            if (listedUnreachable(*language, name))
                EXPECT_FALSE(shown) << language->name << " " << name
                                    << " shows after all: take it off the list";
            else
                EXPECT_TRUE(shown) << language->name << " " << name
                                   << ": no sample shows it; add one named after the trap";
        }
    }
}

TEST(Samples, EveryRunInOrderAndEveryByteStyled)
{
    for (const Sample& s : samples()) {
        for (const LexedLine& line : lexText(*s.lexer, view(s.text))) {
            // Counts the bytes covered so far. For "if (x) y;" it goes 2, 3, 4 and so on up to 9,
            // the length of the line; a gap or an overlap makes a run's start differ from it.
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
        // back() below needs at least one line, and an empty file would give none.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().endState, 0u) << s.path.toStdString();
    }
}

TEST(Samples, LineEndsDoNotMatter)
{
    for (const Sample& s : samples()) {
        QByteArray crlf = s.text, cr = s.text;
        // This expects samples with plain LF ends: a CR LF already there would become CR CR LF,
        // which splits into an extra empty line.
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
        // The index is tested before it is lowered, so the body sees size - 1 down to 0 and the
        // unsigned value does no harm by wrapping after the last round.
        for (std::size_t i = whole.size(); i-- > 0;) {  // backwards: no state flows forward
            // The same Runs object serves each line, and without clearing it the next line's runs
            // would be added to the old ones.
            runs.clear();
            // The first line has no line before it and starts from the initial state 0.
            const State start = i == 0 ? 0 : whole[i - 1].endState;
            const State end = s.lexer->highlightLine(whole[i].text, start, runs);
            ASSERT_EQ(runs.items(), whole[i].runs) << s.path.toStdString() << " line " << i + 1;
            // The end state has to match as well as the runs, because the following line starts
            // from it.
            ASSERT_EQ(end, whole[i].endState) << s.path.toStdString() << " line " << i + 1;
        }
    }
}

}  // namespace
