#pragma once
// Texts with marks for the walk's tables: "|" is the caret, "[" and "]" the two ends of a
// selection, written where anchor and caret are ("]ab[" is a selection made backwards).
#include <string>

#include "search/SearchWalk.h"
#include "search/TextDocument.h"

namespace searchtest {

struct Marked {
    std::string text;
    search::Pos anchor = 0, caret = 0;
    bool hasSelection() const { return anchor != caret; }
};
Marked parseMarks(const std::string& marked);
std::string drawMarks(const std::string& text, search::Pos anchor, search::Pos caret);

struct WalkSetup {
    bool regex = false, matchCase = false, wholeWord = false;
    bool backwards = false, entireScope = false, selectionOnly = false;
    bool replace = false;
    std::string answers;  // one letter per question: Y(es), N(o), C(ancel), A(ll); empty: no prompt
    int columnLeft = -1, columnRight = -1;  // a column block: byte columns on every selected line
};

struct Outcome {
    std::string marked;  // the text afterwards with the selection drawn
    int count = 0;
    int asked = 0;
};

// One walk over the text as the window starts it: the range from the marks and the setup.
Outcome walk(const std::string& marked, const std::string& pattern, const std::string& replacement,
             const WalkSetup& setup);

}  // namespace searchtest
