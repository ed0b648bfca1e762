/*
 * Finds line boundaries by searching for CR and LF separately and taking the nearer hit. Each
 * character has its own remembered result per direction, so a text with LF breaks alone is not
 * searched for CR again on every line.
 */
#include "search/LineBreaks.h"

#include <algorithm>
#include <cstring>

namespace search {

namespace {
constexpr std::size_t npos = std::string_view::npos;
}

std::size_t LineBreaks::forward(char c, std::size_t from, std::size_t& cacheFrom, std::size_t& cacheAt) const
{
    // A c found earlier is still the first one while `from` has not passed it.
    if (cacheFrom != npos && from >= cacheFrom && from <= cacheAt) return cacheAt;
    const std::size_t n = m_text.size();
    const void* hit = from < n ? std::memchr(m_text.data() + from, c, n - from) : nullptr;
    cacheFrom = from;
    // A miss is remembered as n: in "ab\ncd" the CR search from 0 stores 5, which also answers
    // from 3.
    cacheAt = hit ? std::size_t(static_cast<const char*>(hit) - m_text.data()) : n;
    return cacheAt;
}

std::size_t LineBreaks::backward(char c, std::size_t at, std::size_t& cacheAt, std::size_t& cacheFound) const
{
    // No c lies between cacheFound and cacheAt, so the answer holds for every position in that
    // range.
    if (cacheAt != npos && at <= cacheAt && at >= cacheFound) return cacheFound;
    const void* hit = at > 0 ? memrchr(m_text.data(), c, at) : nullptr;
    cacheAt = at;
    cacheFound = hit ? std::size_t(static_cast<const char*>(hit) - m_text.data()) + 1 : 0;
    return cacheFound;
}

std::size_t LineBreaks::lineEnd(std::size_t from)
{
    return std::min(forward('\n', from, m_lfFrom, m_lfAt), forward('\r', from, m_crFrom, m_crAt));
}

std::size_t LineBreaks::lineStart(std::size_t at)
{
    return std::max(backward('\n', at, m_lfBefore, m_lfFound), backward('\r', at, m_crBefore, m_crFound));
}

std::size_t LineBreaks::nextLineStart(std::size_t end) const
{
    // lineEnd() stops at the CR of a CR LF pair, so both bytes are skipped: in "a\r\nb", 1 gives
    // 3.
    if (end + 1 < m_text.size() && m_text[end] == '\r' && m_text[end + 1] == '\n') return end + 2;
    return end + 1;
}

std::size_t LineBreaks::previousLineEnd(std::size_t start) const
{
    if (start >= 2 && m_text[start - 1] == '\n' && m_text[start - 2] == '\r') return start - 2;
    return start - 1;
}

}  // namespace search
