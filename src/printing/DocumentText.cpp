#include "printing/DocumentText.h"

#include <cstring>

namespace printing {

DocumentText::DocumentText(std::string bytes, int firstLineNumber)
    : m_bytes(std::move(bytes)), m_firstLineNumber(firstLineNumber)
{
    const char* data = m_bytes.data();
    const std::size_t n = m_bytes.size();
    if (n == 0) return;
    // The next CR and the next LF are each looked up again only once passed, so a text
    // without CRs is scanned for them once, not once a line.
    const auto find = [&](char c, std::size_t from) {
        const void* hit = std::memchr(data + from, c, n - from);
        return hit ? std::size_t(static_cast<const char*>(hit) - data) : n;
    };
    std::size_t cr = find('\r', 0), lf = find('\n', 0);
    m_starts.push_back(0);
    while (true) {
        const std::size_t brk = cr < lf ? cr : lf;
        if (brk >= n) break;
        std::size_t next = brk + 1;
        if (brk == cr && next < n && data[next] == '\n') ++next;
        if (next >= n) break;
        m_starts.push_back(next);
        if (cr < next) cr = find('\r', next);
        if (lf < next) lf = find('\n', next);
    }
}

std::string_view DocumentText::line(int index) const
{
    const std::size_t i = std::size_t(index);
    const std::size_t start = m_starts[i];
    std::size_t end = i + 1 < m_starts.size() ? m_starts[i + 1] : m_bytes.size();
    if (end > start && m_bytes[end - 1] == '\n') --end;
    if (end > start && m_bytes[end - 1] == '\r') --end;
    return std::string_view(m_bytes).substr(start, end - start);
}

}  // namespace printing
