#pragma once
// One search or replace run over a range of the document, line by line in the run's
// direction. Within a line every match is found first, from the left and without overlap,
// and then visited from the left (forward) or from the right (backwards); a match counts
// only if it lies inside the range. A search stops at the first match it reaches and
// selects it; a replace run visits every match of the range, asking before each one until
// the answer is "all", and continues after the inserted text.
//
// The run is cut into slices: run() returns when the deadline passes, so the window can show
// progress and take a cancel between two slices. Replacements without questions are
// gathered and written in large pieces, so a million of them are a few hundred edits.
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "search/LineBreaks.h"
#include "search/Matcher.h"
#include "search/SearchDocument.h"

namespace search {

enum class ReplaceAnswer { Cancel, Skip, Replace, ReplaceAll };

// Asked before a replacement; the match is selected when the question comes.
class ReplaceQuestion {
public:
    virtual ~ReplaceQuestion() = default;
    virtual ReplaceAnswer ask(Pos begin, Pos end) = 0;
};

struct SearchRange {
    Pos begin = 0, end = 0;  // a match must lie within [begin, end]
    // For a column block: the part [from, to) of the line [lineStart, lineEnd] inside it.
    std::function<std::pair<Pos, Pos>(Pos lineStart, Pos lineEnd)> columns;
};

struct WalkOptions {
    bool backwards = false;
    bool replace = false;  // visit every match of the range and replace it
    bool prompt = false;   // ask before each replacement
    // An empty match here is passed over, so that searching again from where the last
    // search stopped moves on instead of finding the same empty match.
    Pos skipEmptyAt = -1;
};

class SearchWalk {
public:
    using Clock = std::chrono::steady_clock;

    SearchWalk(SearchDocument& doc, Matcher& matcher, SearchRange range, WalkOptions options,
               ReplaceQuestion* question = nullptr);

    // Walks on until the run ends (true) or the deadline has passed (false).
    bool run(Clock::time_point deadline);
    // Ends the run where it stands; replacements made so far stay.
    void cancel();
    // Ends the run without writing what was gathered: the document is no longer the one
    // that was walked.
    void abandon();

    bool finished() const { return m_finished; }
    // Matches reached, those skipped and the one at which a question was cancelled included.
    int count() const { return m_count; }
    int replaced() const { return m_replaced; }
    double progress() const;  // 0 .. 1 of the range walked

private:
    struct Found {
        Pos begin, end;
        std::string replacement;
    };
    struct Line {
        Pos start, end;  // in the document as it is now
    };

    void ensureBlock();
    bool stepForward();
    bool stepBackward();
    bool jumpBack(Pos before);  // to the line of the last candidate before `before`
    void collect(const Line& line, std::vector<Found>& out, bool firstOnly);
    // False when the walk ends at this match.
    bool visitOne(Found& f, Pos& shift);
    std::string_view text(Pos from, Pos to);
    void gather(const Found& f);
    Pos flush();  // the change in length
    void finish();

    SearchDocument& m_doc;
    Matcher& m_matcher;
    SearchRange m_range;
    WalkOptions m_options;
    ReplaceQuestion* m_question;
    bool m_asking;

    // Forward: the start of the next line to visit; backwards: a position on it.
    Pos m_cursor = 0;
    bool m_finished = false;
    int m_count = 0, m_replaced = 0;
    Pos m_caretAfter = -1;             // where the caret goes after the last replacement
    bool m_stoppedAtQuestion = false;  // cancelled at a question: that match stays selected

    // The block of text being walked, valid until the document changes.
    bool m_blockValid = false;
    Pos m_blockBase = 0;
    std::string_view m_blockText;
    LineBreaks m_lines{{}};

    // Replacements gathered but not yet written: [m_pendingFrom, m_pendingTo) becomes the
    // pieces (in reverse order when walking backwards).
    bool m_pending = false;
    Pos m_pendingFrom = 0, m_pendingTo = 0;
    std::vector<std::string> m_pieces;
    std::size_t m_pendingBytes = 0;
};

}  // namespace search
