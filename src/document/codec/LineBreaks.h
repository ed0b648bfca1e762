#pragma once
// Line-break rewriting shared by reading and writing.
#include <cstddef>
#include <string>

namespace document::codec {

// Rewrites CR LF, lone CR and lone LF as CR LF and leaves every other byte alone. A CR that
// ends one chunk and an LF that starts the next are one break. Works on UTF-8 (or any
// ASCII-compatible) bytes.
class LineBreakNormalizer {
public:
    void feed(const char* data, std::size_t size, std::string& out);
    void finish(std::string& out);  // completes a CR left at the very end
    void reset() { m_afterCr = false; }

private:
    bool m_afterCr = false;  // the last byte written was a CR whose LF may still come
};

}  // namespace document::codec
