#pragma once
// Line boundaries inside a block of text that starts at a line start and ends at a line end,
// found with memchr and memrchr. A break is CR LF, LF or CR, as the editor counts lines.
// Walking lines in one direction scans every byte once: the last CR and LF found are kept.
#include <cstddef>
#include <string_view>

namespace search {

class LineBreaks {
public:
    explicit LineBreaks(std::string_view text) : m_text(text) {}

    std::string_view text() const { return m_text; }
    // The first CR or LF at or after `from`, or the block's size.
    std::size_t lineEnd(std::size_t from);
    // Just after the last CR or LF before `at`, or 0.
    std::size_t lineStart(std::size_t at);
    // Where the line after the break at `end` begins (end must be a line end inside the block).
    std::size_t nextLineStart(std::size_t end) const;
    // The end of the line before the one starting at `start` (start > 0).
    std::size_t previousLineEnd(std::size_t start) const;

private:
    std::size_t forward(char c, std::size_t from, std::size_t& cacheFrom, std::size_t& cacheAt) const;
    std::size_t backward(char c, std::size_t at, std::size_t& cacheAt, std::size_t& cacheFound) const;

    std::string_view m_text;
    // Forward: the first c at or after cacheFrom is at cacheAt (npos: not searched yet).
    std::size_t m_crFrom = std::string_view::npos, m_crAt = 0;
    std::size_t m_lfFrom = std::string_view::npos, m_lfAt = 0;
    // Backward: the last c before cacheAt is just before cacheFound (0: none).
    std::size_t m_crBefore = std::string_view::npos, m_crFound = 0;
    std::size_t m_lfBefore = std::string_view::npos, m_lfFound = 0;
};

}  // namespace search
