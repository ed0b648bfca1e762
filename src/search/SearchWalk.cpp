/*
 * Walks a range line by line as a resumable run: run() repeats stepForward() or stepBackward()
 * until one reports the end or the time is up. Each step has collect() list the matches of one
 * line, then hands them to visitOne(), which selects, asks or replaces. Replacements without a
 * question pass through gather() and reach the document only in flush(), so until then offsets
 * refer to the unedited text. Every edit clears m_blockValid, because the cached view dies with
 * it, and a forward edit also moves the range's end.
 */
#include "search/SearchWalk.h"

#include <algorithm>

namespace search {

namespace {
// Gathered replacements are written when this much has piled up, or when the next match
// lies this far beyond the last one (so unchanged text in between is not rewritten).
constexpr std::size_t kMaxPendingBytes = 1 << 20;
constexpr Pos kMaxPendingGap = 4096;
// How often the clock is read: after this many lines or bytes.
constexpr int kLinesPerClockCheck = 64;
constexpr Pos kBytesPerClockCheck = 256 * 1024;
// jumpBack() multiplies this by four after each chunk without a hit: 256, 1024, 4096 and so on, up
// to 1 MiB.
constexpr std::size_t kFirstBackwardChunk = 256;
}  // namespace

SearchWalk::SearchWalk(SearchDocument& doc, Matcher& matcher, SearchRange range, WalkOptions options,
                       ReplaceQuestion* question)
    : m_doc(doc),
      m_matcher(matcher),
      m_range(std::move(range)),
      m_options(options),
      m_question(question),
      m_asking(options.replace && options.prompt && question)
{
    // The end is clamped first because the begin is then held against it, which gives 0 <= begin
    // <= end <= length even for a reversed range.
    m_range.end = std::clamp<Pos>(m_range.end, 0, m_doc.length());
    m_range.begin = std::clamp<Pos>(m_range.begin, 0, m_range.end);
    // Forward the cursor is the start of the line to visit next, backwards its end.
    m_cursor = m_options.backwards ? m_doc.lineEnd(m_range.end) : m_doc.lineStart(m_range.begin);
}

double SearchWalk::progress() const
{
    if (m_finished) return 1.0;
    const double size = double(std::max<Pos>(m_range.end - m_range.begin, 1));
    // The cursor sits on line borders and may lie outside the range. With a range of 10 to 30 and
    // a first line starting at 4, the quotient is -6/20, which the clamp turns into 0.
    const double done =
        m_options.backwards ? double(m_range.end - m_cursor) : double(m_cursor - m_range.begin);
    return std::clamp(done / size, 0.0, 1.0);
}

// Fetches what is still to be walked, in whole lines: forward from the cursor to the end of the
// range's last line, backwards from the start of its first line up to the cursor. Offsets into
// m_blockText and m_lines count from m_blockBase, so callers convert both ways.
void SearchWalk::ensureBlock()
{
    if (m_blockValid) return;
    const Pos from = m_options.backwards ? m_doc.lineStart(m_range.begin) : m_cursor;
    const Pos to = m_options.backwards ? m_cursor : m_doc.lineEnd(m_range.end);
    m_blockBase = from;
    m_blockText = m_doc.bytes(from, std::max(from, to));
    m_lines = LineBreaks(m_blockText);
    m_blockValid = true;
}

bool SearchWalk::run(Clock::time_point deadline)
{
    // The window may have taken events since the last slice: fetch the text anew.
    m_blockValid = false;
    int lines = 0;
    Pos mark = m_cursor;
    while (!m_finished) {
        if (!(m_options.backwards ? stepBackward() : stepForward())) {
            finish();
            break;
        }
        // The clock is read only after a step, so a call whose deadline has already passed still
        // moves the walk on.
        const Pos walked = m_cursor > mark ? m_cursor - mark : mark - m_cursor;
        if (++lines >= kLinesPerClockCheck || walked >= kBytesPerClockCheck) {
            lines = 0;
            mark = m_cursor;
            if (Clock::now() >= deadline) return false;
        }
    }
    return true;
}

void SearchWalk::cancel()
{
    if (!m_finished) finish();
}

void SearchWalk::abandon()
{
    m_pending = false;
    m_finished = true;
}

void SearchWalk::finish()
{
    // Flushing comes before the selection because it sets m_caretAfter and changes the length of
    // the text.
    if (m_pending) flush();
    if (m_caretAfter >= 0 && !m_stoppedAtQuestion) m_doc.select(m_caretAfter, m_caretAfter);
    m_finished = true;
}

bool SearchWalk::stepForward()
{
    if (m_pending && (m_cursor - m_pendingTo > kMaxPendingGap || m_pendingBytes > kMaxPendingBytes)) {
        // The cursor lies behind the gathered stretch, so it moves with the edit: at 5000, with a
        // stretch that grows by 3 bytes, it goes on at 5003.
        const Pos delta = flush();
        m_cursor += delta;
    }
    ensureBlock();
    if (m_matcher.scansBlocks()) {
        const std::size_t from = std::size_t(std::max(m_cursor, m_range.begin) - m_blockBase);
        // A hit is only a candidate that picks the line to visit; collect() decides what matches
        // there. Lines without a candidate are skipped in one jump, and a hit on the current line
        // leaves the cursor alone.
        const std::size_t hit = m_matcher.findInBlock(m_blockText, from);
        if (hit == Matcher::npos || m_blockBase + Pos(hit) > m_range.end) return false;
        const Pos at = m_blockBase + Pos(hit);
        if (at > m_blockBase + Pos(m_lines.lineEnd(std::size_t(m_cursor - m_blockBase))))
            m_cursor = m_doc.lineStart(at);
    }
    // Lets an empty range at a line start visit its line: 20 to 20 is walked, while 10 to 20 stops
    // before a line that starts at 20.
    const bool firstLine = m_cursor <= m_range.begin;
    Line line{m_cursor, m_blockBase + Pos(m_lines.lineEnd(std::size_t(m_cursor - m_blockBase)))};
    // A range that ends where a line starts takes nothing of that line.
    if (line.start > m_range.end || (line.start == m_range.end && !firstLine)) return false;

    std::vector<Found> found;
    collect(line, found, !m_options.replace);
    // The matches were located before any edit to this line, so each confirmed replacement moves
    // the later ones. If 3..6 becomes five bytes, a match at 10..13 is visited at 12..15.
    Pos shift = 0;
    for (Found& f : found) {
        f.begin += shift;
        f.end += shift;
        if (!visitOne(f, shift)) return false;
    }
    const Pos end = line.end + shift;
    if (end >= m_range.end || end >= m_doc.length()) return false;
    if (m_blockValid) {
        m_cursor = m_blockBase + Pos(m_lines.nextLineStart(std::size_t(line.end - m_blockBase)));
    } else {
        // After a confirmed replacement the block is stale, so the line break is read from the
        // document at its shifted place; CR LF counts as one break of two bytes.
        const std::string_view brk = m_doc.bytes(end, std::min(end + 2, m_doc.length()));
        m_cursor = end + (brk == "\r\n" ? 2 : 1);
    }
    return true;
}

bool SearchWalk::stepBackward()
{
    // The gathered stretch lies after the cursor, so writing it leaves the cursor's offset valid
    // and the returned change is not needed.
    if (m_pending && (m_pendingFrom - m_cursor > kMaxPendingGap || m_pendingBytes > kMaxPendingBytes))
        flush();
    ensureBlock();
    const bool lastLine = m_cursor >= m_range.end;
    Line line{m_blockBase + Pos(m_lines.lineStart(std::size_t(m_cursor - m_blockBase))), m_cursor};
    // A range that begins where a line ends takes nothing of that line.
    if (line.end < m_range.begin || (line.end == m_range.begin && !lastLine)) return false;

    std::vector<Found> found;
    // All matches are needed even for a search, since they are found from the left. Looking for
    // "aa" in "aaa" yields 0..2, and going backwards selects that one, not 1..3.
    collect(line, found, false);
    if (!m_options.replace && found.size() > 1) found.erase(found.begin(), found.end() - 1);
    // Stays 0 here: an edit on the right does not move the matches left of it.
    Pos shift = 0;
    for (auto it = found.rbegin(); it != found.rend(); ++it)
        if (!visitOne(*it, shift)) return false;
    if (line.start <= m_range.begin || line.start == 0) return false;
    // jumpBack() reads the cached block. With no match on this line nothing was edited since
    // ensureBlock(), so the block is still valid.
    if (found.empty() && m_matcher.scansBlocks()) return jumpBack(line.start);
    m_cursor = m_blockValid
                   ? m_blockBase + Pos(m_lines.previousLineEnd(std::size_t(line.start - m_blockBase)))
                   : m_doc.lineEnd(line.start - 1);
    return true;
}

bool SearchWalk::jumpBack(Pos before)
{
    // The last occurrence before `before`, looked for in chunks of whole lines that grow
    // while they find nothing.
    std::size_t hi = std::size_t(before - m_blockBase), last = Matcher::npos;
    std::size_t chunk = kFirstBackwardChunk;
    while (last == Matcher::npos) {
        const std::size_t guess = hi > chunk ? hi - chunk : 0;
        chunk = std::min(chunk * 4, kMaxPendingBytes);
        const std::size_t lo = std::size_t(m_doc.lineStart(m_blockBase + Pos(guess)) - m_blockBase);
        const std::string_view upto = m_blockText.substr(0, hi);
        // Advancing by one byte also sees overlapping candidates, and the last one wins. It only
        // names a line, so the walk simply goes on if collect() accepts nothing there.
        for (std::size_t q = m_matcher.findInBlock(upto, lo); q != Matcher::npos;
             q = m_matcher.findInBlock(upto, q + 1))
            last = q;
        if (last != Matcher::npos) break;
        if (lo == 0) return false;
        hi = lo;
    }
    const Pos at = m_blockBase + Pos(last);
    // The block starts at a line start, which can lie before the range. If the last candidate is
    // already too early, all the others are too.
    if (at < m_range.begin) return false;
    m_cursor = m_doc.lineEnd(at);
    return true;
}

void SearchWalk::collect(const Line& line, std::vector<Found>& out, bool firstOnly)
{
    // The matcher gets the whole line, also where the range or column block covers only part of
    // it; matches reaching outside are dropped afterwards.
    const std::string_view text =
        m_blockText.substr(std::size_t(line.start - m_blockBase), std::size_t(line.end - line.start));
    Pos from = std::max(line.start, m_range.begin), to = std::min(line.end, m_range.end);
    if (m_range.columns) {
        const auto [left, right] = m_range.columns(line.start, line.end);
        from = std::max(from, left);
        to = std::min(to, right);
    }
    if (from > to) return;
    Span s;
    std::size_t at = 0;
    bool notEmpty = false;
    while (m_matcher.next(text, at, notEmpty, s)) {
        const Pos b = line.start + Pos(s.begin), e = line.start + Pos(s.end);
        if (b > to) break;
        if (b >= from && e <= to && !(b == e && b == m_options.skipEmptyAt)) {
            // The replacement is built while the matcher still stands at this match, before next()
            // moves on.
            out.push_back({b, e, m_options.replace ? m_matcher.replacement(text) : std::string()});
            if (firstOnly) break;
        }
        // After an empty match the next call starts at the same offset again; notEmpty is what
        // tells it apart from the call before and lets the loop advance.
        at = s.end;
        notEmpty = s.begin == s.end;
    }
}

bool SearchWalk::visitOne(Found& f, Pos& shift)
{
    const bool back = m_options.backwards;
    if (!m_options.replace) {
        m_count = 1;
        back ? m_doc.select(f.end, f.begin) : m_doc.select(f.begin, f.end);
        return false;
    }
    ++m_count;
    if (m_asking) {
        back ? m_doc.select(f.end, f.begin) : m_doc.select(f.begin, f.end);
        switch (m_question->ask(f.begin, f.end)) {
            case ReplaceAnswer::Cancel:
                m_stoppedAtQuestion = true;
                return false;
            case ReplaceAnswer::Skip:
                return true;
            case ReplaceAnswer::Replace: {
                m_doc.replace(f.begin, f.end, f.replacement);
                // The edit ends the life of the cached view. Going forward, the range's end moves
                // too, or matches near it would be missed or wrongly taken in.
                m_blockValid = false;
                const Pos delta = Pos(f.replacement.size()) - (f.end - f.begin);
                if (!back) {
                    shift += delta;
                    m_range.end += delta;
                }
                m_caretAfter = back ? f.begin : f.begin + Pos(f.replacement.size());
                ++m_replaced;
                m_stoppedAtQuestion = false;
                return true;
            }
            case ReplaceAnswer::ReplaceAll:
                // Leaves the switch for gather(), so the match just asked about is replaced as
                // well, and no later one is asked about.
                m_asking = false;
                break;
        }
    }
    gather(f);
    return true;
}

std::string_view SearchWalk::text(Pos from, Pos to)
{
    if (m_blockValid && from >= m_blockBase && to <= m_blockBase + Pos(m_blockText.size()))
        return m_blockText.substr(std::size_t(from - m_blockBase), std::size_t(to - from));
    return m_doc.bytes(from, to);
}

// Extends the pending stretch by the untouched text up to this match and by the replacement.
// Replacing "-" with "+" in "a-b-c" going forward stores "", "+", "b", "+" for the stretch 1..4.
// Pieces are copies, since views into the document would not outlive an edit.
void SearchWalk::gather(const Found& f)
{
    if (!m_pending) {
        m_pending = true;
        m_pendingFrom = m_pendingTo = m_options.backwards ? f.end : f.begin;
        m_pieces.clear();
        m_pendingBytes = 0;
    }
    std::string_view between = m_options.backwards ? text(f.end, m_pendingFrom) : text(m_pendingTo, f.begin);
    m_pendingBytes += between.size() + f.replacement.size();
    m_pieces.emplace_back(between);
    m_pieces.push_back(f.replacement);
    if (m_options.backwards)
        m_pendingFrom = f.begin;
    else
        m_pendingTo = f.end;
    ++m_replaced;
}

// Writes the stretch as one edit. Going backwards the same example holds "", "+", "b", "+", taken
// from the right; joined in reverse it gives "+b+" again. Forward callers must add the returned
// change to offsets behind the stretch.
Pos SearchWalk::flush()
{
    if (!m_pending) return 0;
    std::string out;
    out.reserve(m_pendingBytes);
    if (m_options.backwards) {
        // Gathered right to left as (text after the match, replacement) pairs.
        for (auto it = m_pieces.rbegin(); it != m_pieces.rend(); ++it) out += *it;
    } else {
        for (const std::string& piece : m_pieces) out += piece;
    }
    m_doc.replace(m_pendingFrom, m_pendingTo, out);
    m_blockValid = false;
    const Pos delta = Pos(out.size()) - (m_pendingTo - m_pendingFrom);
    if (!m_options.backwards) m_range.end += delta;
    m_caretAfter = m_options.backwards ? m_pendingFrom : m_pendingFrom + Pos(out.size());
    m_stoppedAtQuestion = false;
    m_pending = false;
    m_pieces.clear();
    m_pendingBytes = 0;
    return delta;
}

}  // namespace search
