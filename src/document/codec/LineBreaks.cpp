/*
 * Copies text to the output in runs, cutting only at a lone CR or LF. A CR ending a chunk is
 * written at once, while its LF waits in m_afterCr for the next feed() or finish(). So finish()
 * must follow the last chunk.
 */
#include "document/codec/LineBreaks.h"

#include <cstring>

namespace document::codec {

namespace {
inline const char* find(const char* from, const char* end, char c)
{
    const void* hit = std::memchr(from, c, static_cast<std::size_t>(end - from));
    // Returning end for "none" lets feed() compare cr and lf directly.
    return hit ? static_cast<const char*>(hit) : end;
}
}  // namespace

void LineBreakNormalizer::feed(const char* p, std::size_t size, std::string& out)
{
    // An empty chunk must leave m_afterCr pending, and *p below needs a byte.
    if (size == 0) return;
    const char* end = p + size;
    if (m_afterCr) {
        m_afterCr = false;
        out.push_back('\n');
        if (*p == '\n' && ++p == end) return;
    }
    // Text that already has CR LF is copied in long runs; only wrong breaks cut a run.
    const char* from = p;
    const char* cr = find(p, end, '\r');
    const char* lf = find(p, end, '\n');
    while (cr != end || lf != end) {
        if (cr < lf) {
            if (cr + 1 == end) {
                out.append(from, end);
                m_afterCr = true;
                return;
            }
            if (cr[1] == '\n') {
                // cr moves first, because both searches start from the old lf.
                cr = find(lf + 1, end, '\r');
                lf = find(lf + 1, end, '\n');
                continue;
            }
            out.append(from, cr + 1);
            out.push_back('\n');
            from = cr + 1;
            cr = find(from, end, '\r');
        } else {
            out.append(from, lf);
            out.append("\r\n", 2);
            from = lf + 1;
            lf = find(from, end, '\n');
        }
    }
    out.append(from, end);
}

void LineBreakNormalizer::finish(std::string& out)
{
    if (m_afterCr) out.push_back('\n');
    m_afterCr = false;
}

}  // namespace document::codec
