// Columns in UTF-16 code units on lines of any length.
//
// Scintilla counts code units by walking the bytes between two positions, so a column near
// the end of a 5 MB line would cost 5 MB of counting on every status refresh. A long line
// keeps marks instead: every few KiB the position and the units from the line start, made
// once and kept until the text before them changes, so a column costs a binary search and
// at most one step of counting.
#include "platform/editor/TSynEditPrivate.h"

namespace platform {
using namespace detail;

namespace {
constexpr long kMarkStep = 4096;
}

void TSynEdit::forgetUnitsFrom(long position) const
{
    if (m_unitsLine < 0) return;
    if (m_unitMarks.empty() || position < m_unitMarks.front().first) {
        m_unitsLine = -1;
        return;
    }
    while (m_unitMarks.back().first > position) m_unitMarks.pop_back();
}

void TSynEdit::markUnitsTo(long line, long lineStart, long pos) const
{
    if (line != m_unitsLine || m_unitMarks.empty() || m_unitMarks.front().first != lineStart) {
        m_unitsLine = line;
        m_unitMarks.assign(1, {lineStart, 0});
    }
    while (m_unitMarks.back().first + kMarkStep < pos) {
        const auto [at, units] = m_unitMarks.back();
        // the start of the character holding the byte one step on
        const long next = SendScintilla(SCI_POSITIONBEFORE, at + kMarkStep + 1);
        m_unitMarks.emplace_back(next, units + SendScintilla(SCI_COUNTCODEUNITS, at, next));
    }
}

long TSynEdit::unitsBefore(long line, long lineStart, long pos) const
{
    if (pos - lineStart <= 2 * kMarkStep) return SendScintilla(SCI_COUNTCODEUNITS, lineStart, pos);
    markUnitsTo(line, lineStart, pos);
    auto mark = std::upper_bound(m_unitMarks.begin(), m_unitMarks.end(), pos,
                                 [](long p, const std::pair<long, long>& m) { return p < m.first; });
    --mark;
    return mark->second + SendScintilla(SCI_COUNTCODEUNITS, mark->first, pos);
}

long TSynEdit::positionAtUnits(long line, long lineStart, long units) const
{
    const long end = SendScintilla(SCI_GETLINEENDPOSITION, line);
    if (units <= 0 || end <= lineStart) return lineStart;
    long from = lineStart, left = units;
    if (end - lineStart > 2 * kMarkStep) {
        markUnitsTo(line, lineStart, lineStart);
        while (m_unitMarks.back().second < units && m_unitMarks.back().first + kMarkStep < end)
            markUnitsTo(line, lineStart, m_unitMarks.back().first + kMarkStep + 1);
        auto mark = std::upper_bound(m_unitMarks.begin(), m_unitMarks.end(), units,
                                     [](long u, const std::pair<long, long>& m) { return u < m.second; });
        --mark;
        from = mark->first;
        left = units - mark->second;
    }
    // A unit is at least a byte, so the walk never needs to pass the line's end.
    left = std::min(left, end - from);
    const long pos = SendScintilla(SCI_POSITIONRELATIVECODEUNITS, from, left);
    if (pos <= 0 && left > 0) return end;  // ran past the end of the text
    return std::clamp(pos, lineStart, end);
}

}  // namespace platform
