/*
 * Runs one search or replace walk over a text with marks and draws the result with the same marks,
 * so that a test case can be written as a text before and a text after. The marks become a
 * selection in a document, and the setup decides the range and options of the walk. Scripted
 * letters answer its replace questions. The outcome adds the number of matches and of questions.
 * Offsets count bytes of the text without its marks.
 */
#include "WalkFixture.h"

#include <QString>
#include <algorithm>
#include <stdexcept>

namespace searchtest {

using search::Pos;

// A mark's offset is the length of the text gathered so far, so marks do not count themselves:
// "a[bc]d" gives "abcd" with anchor 1 and caret 3. The three mark characters cannot be part of a
// text.
Marked parseMarks(const std::string& marked)
{
    Marked m;
    // -1 stands for a mark not seen, since 0 is a valid offset.
    Pos anchor = -1, caret = -1;
    for (char c : marked) {
        const Pos here = Pos(m.text.size());
        if (c == '|') {
            anchor = caret = here;
        } else if (c == '[') {
            anchor = here;
        } else if (c == ']') {
            caret = here;
        } else {
            m.text += c;
        }
    }
    // A single bracket sets both ends, which makes it a plain caret. With no mark at all both are
    // still -1 here and become 0 below.
    if (anchor < 0) anchor = caret;
    if (caret < 0) caret = anchor;
    m.anchor = std::max<Pos>(anchor, 0);
    m.caret = std::max<Pos>(caret, 0);
    return m;
}

// The reverse of parseMarks(): "abcd" with anchor 3 and caret 1 becomes "a]bc[d". Both offsets
// must lie within the text, or insert() throws.
std::string drawMarks(const std::string& text, Pos anchor, Pos caret)
{
    std::string out = text;
    if (anchor == caret) return out.insert(std::size_t(caret), "|");
    // Insert the later mark first so the earlier offset stays right.
    const bool forward = anchor < caret;
    out.insert(std::size_t(std::max(anchor, caret)), forward ? "]" : "[");
    out.insert(std::size_t(std::min(anchor, caret)), forward ? "[" : "]");
    return out;
}

namespace {

class Answers final : public search::ReplaceQuestion {
public:
    explicit Answers(std::string letters) : m_letters(std::move(letters)) {}
    search::ReplaceAnswer ask(Pos, Pos) override
    {
        // Once the letters run out the answer is Cancel, so a walk that asks too often ends. The
        // extra question is counted and shows up in asked().
        const char c = m_asked < int(m_letters.size()) ? m_letters[std::size_t(m_asked)] : 'C';
        ++m_asked;
        switch (c) {
            case 'Y':
                return search::ReplaceAnswer::Replace;
            case 'N':
                return search::ReplaceAnswer::Skip;
            case 'A':
                return search::ReplaceAnswer::ReplaceAll;
            default:
                return search::ReplaceAnswer::Cancel;
        }
    }
    int asked() const { return m_asked; }

private:
    std::string m_letters;
    int m_asked = 0;
};

}  // namespace

Outcome walk(const std::string& marked, const std::string& pattern, const std::string& replacement,
             const WalkSetup& setup)
{
    const Marked m = parseMarks(marked);
    search::TextDocument doc(m.text);
    // The result is drawn from the document's selection, so a walk that finds nothing shows the
    // marks it was given.
    doc.select(m.anchor, m.caret);
    search::CompiledMatcher compiled =
        search::compileMatcher(QString::fromStdString(pattern), QString::fromStdString(replacement),
                               {setup.regex, setup.matchCase, setup.wholeWord});
    // Thrown before the matcher is dereferenced below, so a bad pattern ends the test with the
    // reason.
    if (!compiled.matcher)
        throw std::runtime_error("pattern did not compile: " + compiled.error.toStdString());

    search::SearchRange range;
    // Without a selection, selectionOnly has no effect and one of the ranges below applies.
    if (setup.selectionOnly && m.hasSelection()) {
        range = {std::min(m.anchor, m.caret), std::max(m.anchor, m.caret), {}};
        if (setup.columnLeft >= 0) {
            // The range grows to whole lines and the columns then cut each line down. With columns
            // 1 to 2, a line from offset 5 to 7 gives 6 to 7. The minimum keeps a line shorter
            // than the block from reaching into the next.
            range.begin = doc.lineStart(range.begin);
            range.end = doc.lineEnd(range.end);
            range.columns = [&setup](Pos start, Pos end) {
                return std::pair<Pos, Pos>{std::min(start + setup.columnLeft, end),
                                           std::min(start + setup.columnRight, end)};
            };
        }
    } else if (setup.entireScope) {
        range = {0, doc.length(), {}};
    } else {
        range = setup.backwards ? search::SearchRange{0, m.caret, {}}
                                : search::SearchRange{m.caret, doc.length(), {}};
    }
    search::WalkOptions options;
    options.backwards = setup.backwards;
    options.replace = setup.replace;
    options.prompt = setup.replace && !setup.answers.empty();
    // A search that stopped at an empty match at the caret would not move on. Replacing leaves
    // this unset, so an empty match at the caret is replaced too.
    if (!setup.replace) options.skipEmptyAt = m.caret;
    Answers answers(setup.answers);
    search::SearchWalk walk(doc, *compiled.matcher, range, options, &answers);
    // run() returns false when its time is up before the walk is done, so it is called until it
    // returns true.
    while (!walk.run(search::SearchWalk::Clock::now() + std::chrono::hours(1))) {
    }
    return {drawMarks(doc.text(), doc.anchor(), doc.caret()), walk.count(), answers.asked()};
}

}  // namespace searchtest
