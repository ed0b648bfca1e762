#pragma once
// The document's lines as the editor holds them: every break as it was read, except a break
// at the very end of the text, which ends the last line and starts no further one. That
// final break is kept beside the text and written after the last line again.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace document::codec {

enum class LineBreak : unsigned char { Lf, CrLf, Cr };

std::string_view breakBytes(LineBreak);
inline std::string_view breakBytes(std::optional<LineBreak> b)
{
    return b ? breakBytes(*b) : std::string_view();
}

struct LineBreaks {
    // The break added by typing, pasting and inserting: the document's first one, LF when it
    // has none.
    LineBreak style = LineBreak::Lf;
    // The break the file ended with; none when its last line had none (or it was empty).
    std::optional<LineBreak> final;
    bool operator==(const LineBreaks&) const = default;
};

// Holds back the final break of a text that reaches the editor in pieces, and notes the
// first break. Each piece starts with what the last one held back: beginPiece() puts it in,
// the caller appends the newly decoded text, endPiece() takes a break at the end back out.
class FinalBreakSplitter {
public:
    void beginPiece(std::string& piece);
    void endPiece(std::string& piece);
    LineBreaks finish();  // after the last piece

private:
    std::string m_held;  // "", "\n", "\r" or "\r\n"
    std::optional<LineBreak> m_style;
};

}  // namespace document::codec
