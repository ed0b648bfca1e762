#include "document/codec/LineModel.h"

namespace document::codec {

std::string_view breakBytes(LineBreak b)
{
    switch (b) {
        case LineBreak::CrLf:
            return "\r\n";
        case LineBreak::Cr:
            return "\r";
        case LineBreak::Lf:
            break;
    }
    return "\n";
}

void FinalBreakSplitter::beginPiece(std::string& piece)
{
    piece.assign(m_held);
    m_held.clear();
}

void FinalBreakSplitter::endPiece(std::string& piece)
{
    if (!m_style) {
        const std::size_t at = piece.find_first_of("\r\n");
        if (at != std::string::npos) {
            if (piece[at] == '\n')
                m_style = LineBreak::Lf;
            else if (at + 1 < piece.size())
                m_style = piece[at + 1] == '\n' ? LineBreak::CrLf : LineBreak::Cr;
            // else a CR at the very end: the next piece tells whether an LF follows it
        }
    }
    std::size_t held = 0;
    const std::size_t n = piece.size();
    if (n >= 2 && piece[n - 2] == '\r' && piece[n - 1] == '\n')
        held = 2;
    else if (n >= 1 && (piece[n - 1] == '\r' || piece[n - 1] == '\n'))
        held = 1;
    m_held.assign(piece, n - held, held);
    piece.resize(n - held);
}

LineBreaks FinalBreakSplitter::finish()
{
    LineBreaks b;
    if (m_held == "\r\n")
        b.final = LineBreak::CrLf;
    else if (m_held == "\r")
        b.final = LineBreak::Cr;
    else if (m_held == "\n")
        b.final = LineBreak::Lf;
    // A CR still undecided can only be the held one: nothing came after it.
    b.style = m_style.value_or(b.final.value_or(LineBreak::Lf));
    m_held.clear();
    m_style.reset();
    return b;
}

}  // namespace document::codec
