// Byte offsets into the editor's UTF-8 text, for the search engine and the commands built on
// it: they walk the document through Scintilla's own line index instead of converting
// (line, char) positions line by line.
#include "platform/editor/TSynEditPrivate.h"

namespace platform {
using namespace detail;

qint64 TSynEdit::CaretPos() const
{
    return SendScintilla(SCI_GETCURRENTPOS);
}

qint64 TSynEdit::PosOf(BufferCoord c) const
{
    return positionOf(c);
}

BufferCoord TSynEdit::CoordOf(qint64 pos) const
{
    return coordOf(long(pos));
}

qint64 TSynEdit::LineStartPos(qint64 pos) const
{
    return SendScintilla(SCI_POSITIONFROMLINE,
                         SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos)));
}

qint64 TSynEdit::LineEndPos(qint64 pos) const
{
    return SendScintilla(SCI_GETLINEENDPOSITION,
                         SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos)));
}

// The view points straight into Scintilla's text buffer, so it holds only until the text changes;
// copy the bytes before editing. An empty or reversed range gives an empty view whose data pointer
// is null.
std::string_view TSynEdit::bytesIn(long start, long end) const
{
    if (end <= start) return {};
    return {reinterpret_cast<const char*>(SendScintilla(SCI_GETRANGEPOINTER, start, end - start)),
            std::size_t(end - start)};
}

std::string_view TSynEdit::RangeView(qint64 from, qint64 to)
{
    const qint64 len = SendScintilla(SCI_GETLENGTH);
    from = std::clamp<qint64>(from, 0, len);
    // The end is clamped against the already clamped start, so a reversed range becomes empty:
    // with 100 bytes of text, 120 to 50 turns into 100 to 100.
    to = std::clamp<qint64>(to, from, len);
    return bytesIn(long(from), long(to));
}

void TSynEdit::ReplaceBytes(qint64 from, qint64 to, std::string_view utf8)
{
    // Works through the search target, so the selection is not used to mark the range. The length
    // is passed along, so zero bytes in the text do not cut it short.
    SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(from), long(to));
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(utf8.size()), utf8.data());
}

void TSynEdit::SelectRange(qint64 anchor, qint64 caret)
{
    // A stream selection made here becomes a block again in column mode (onUpdateUi).
    SendScintilla(SCI_SETSEL, static_cast<unsigned long>(anchor), long(caret));
    SendScintilla(SCI_CHOOSECARETX);
}

std::pair<qint64, qint64> TSynEdit::SelectionRange() const
{
    // A column block is reported as the full lines it touches, without the last line's break.
    // ColumnBlockColumns gives its edges and ColumnSpan applies them to each line.
    if (m_selectionMode == smColumn && SelAvail()) {
        const ColumnBlock b = columnBlock();
        return {SendScintilla(SCI_POSITIONFROMLINE, b.firstLine),
                SendScintilla(SCI_GETLINEENDPOSITION, b.lastLine)};
    }
    return {SendScintilla(SCI_GETSELECTIONSTART), SendScintilla(SCI_GETSELECTIONEND)};
}

std::pair<long, long> TSynEdit::ColumnBlockColumns() const
{
    const ColumnBlock b = columnBlock();
    return {b.left, b.right};
}

std::pair<qint64, qint64> TSynEdit::ColumnSpan(qint64 lineStart, long left, long right) const
{
    const long line = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(lineStart));
    // On a line shorter than a column the lookup stops at the line end, so a five-character line
    // asked for columns 8 to 12 yields an empty span there.
    return {SendScintilla(SCI_FINDCOLUMN, line, left), SendScintilla(SCI_FINDCOLUMN, line, right)};
}

QPoint TSynEdit::ScreenPointOf(qint64 pos) const
{
    const int x = int(SendScintilla(SCI_POINTXFROMPOSITION, 0UL, long(pos)));
    const int y = int(SendScintilla(SCI_POINTYFROMPOSITION, 0UL, long(pos)));
    return viewport()->mapToGlobal(QPoint(x, y));
}

int TSynEdit::LineHeight() const
{
    return std::max(1, int(SendScintilla(SCI_TEXTHEIGHT, 0UL)));
}

void TSynEdit::GoToPosition(qint64 pos, int columnsPastEnd)
{
    SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(pos));
    // Going to a position drops virtual space, so it is set afterwards, on caret and anchor alike
    // to keep the selection empty. The second scroll brings the shifted caret into view.
    if (columnsPastEnd > 0) {
        SendScintilla(SCI_SETSELECTIONNCARETVIRTUALSPACE, 0UL, long(columnsPastEnd));
        SendScintilla(SCI_SETSELECTIONNANCHORVIRTUALSPACE, 0UL, long(columnsPastEnd));
        SendScintilla(SCI_SCROLLCARET);
    }
    SendScintilla(SCI_CHOOSECARETX);
}

}  // namespace platform
