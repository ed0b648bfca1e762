// Selection text by mode, and the clipboard and undo operations that follow it.
#include "platform/editor/TSynEditPrivate.h"

namespace platform {
using namespace detail;

// --- selection text and whole-line work ---

TSynEdit::ColumnBlock TSynEdit::columnBlock() const
{
    long anchor, caret, avs, cvs;
    // A rectangle has its own anchor and caret. Any other selection is measured by its main range,
    // so a stream selection also yields a block spanned by its two ends.
    if (SendScintilla(SCI_SELECTIONISRECTANGLE)) {
        anchor = SendScintilla(SCI_GETRECTANGULARSELECTIONANCHOR);
        caret = SendScintilla(SCI_GETRECTANGULARSELECTIONCARET);
        avs = SendScintilla(SCI_GETRECTANGULARSELECTIONANCHORVIRTUALSPACE);
        cvs = SendScintilla(SCI_GETRECTANGULARSELECTIONCARETVIRTUALSPACE);
    } else {
        const long main = SendScintilla(SCI_GETMAINSELECTION);
        anchor = SendScintilla(SCI_GETSELECTIONNANCHOR, main);
        caret = SendScintilla(SCI_GETSELECTIONNCARET, main);
        avs = SendScintilla(SCI_GETSELECTIONNANCHORVIRTUALSPACE, main);
        cvs = SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE, main);
    }
    // Virtual space counts as columns: a caret 3 cells past a line end at column 5 gives column 8.
    const long colA = SendScintilla(SCI_GETCOLUMN, anchor) + avs,
               colC = SendScintilla(SCI_GETCOLUMN, caret) + cvs;
    const long lineA = SendScintilla(SCI_LINEFROMPOSITION, anchor),
               lineC = SendScintilla(SCI_LINEFROMPOSITION, caret);
    return {std::min(lineA, lineC), std::max(lineA, lineC), std::min(colA, colC), std::max(colA, colC)};
}

// Cuts the block out line by line, joined with the document's line break. With trim, a line too
// short for the block is not padded but still contributes its break, so the row count holds.
QByteArray TSynEdit::columnBytes(bool trim) const
{
    const ColumnBlock b = columnBlock();
    QByteArray text;
    for (long line = b.firstLine; line <= b.lastLine; ++line) {
        const long posL = SendScintilla(SCI_FINDCOLUMN, line, b.left);
        const long posR = SendScintilla(SCI_FINDCOLUMN, line, b.right);
        if (line > b.firstLine) text += LineBreak();
        text.append(QByteArrayView(bytesIn(posL, posR)));
        const long colR = SendScintilla(SCI_GETCOLUMN, posR);
        // Pads to the full block width. For columns 4 to 10, a line ending at column 6 gets 4
        // spaces; one ending at column 2 gets 6, because the max keeps the part left of the block
        // out of the count.
        if (!trim && colR < b.right) text += QByteArray(int(b.right - std::max(colR, b.left)), ' ');
    }
    return text;
}

QString TSynEdit::lineText() const
{
    if (SendScintilla(SCI_GETSELECTIONEMPTY) != 0) return {};
    const int count = LinesCount();
    const int first = int(SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETSELECTIONSTART)));
    const int last =
        std::min(int(SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETSELECTIONEND))), count - 1);
    QStringList lines;
    for (int l = first; l <= last; ++l) lines << Line(l);
    const QString eol = QString::fromLatin1(LineBreak());
    QString text = lines.join(eol);
    // The document's last line has no break after it, so none is added there.
    if (last < count - 1) text += eol;
    return text;
}

// The end is exclusive and takes in the last line's break, if it has one. A selection ending at
// the very start of a line still includes that line.
std::pair<long, long> TSynEdit::wholeLinesSpan() const
{
    const long first = SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETSELECTIONSTART));
    const long last = SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETSELECTIONEND));
    const long lines = SendScintilla(SCI_GETLINECOUNT);
    const long end =
        last + 1 < lines ? SendScintilla(SCI_POSITIONFROMLINE, last + 1) : SendScintilla(SCI_GETLENGTH);
    return {SendScintilla(SCI_POSITIONFROMLINE, first), end};
}

void TSynEdit::selectWholeLines()
{
    const auto [start, end] = wholeLinesSpan();
    SendScintilla(SCI_SETSEL, start, end);
}

void TSynEdit::copy()
{
    // Programs here expect LF between lines, whatever breaks the document has.
    QString text = SelText();
    // CRLF pairs go first; replacing lone CRs before them would turn each pair into two LFs.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // With nothing selected the clipboard keeps its content.
    if (SelAvail()) QApplication::clipboard()->setText(text);
}

void TSynEdit::cut()
{
    if (ReadOnly() || !SelAvail()) return;
    // Must run before the removal, as it reads the selection.
    copy();
    if (m_selectionMode == smNormal)
        SendScintilla(SCI_CLEAR);
    else
        SetSelText(QString());
}

void TSynEdit::Undo()
{
    if (SendScintilla(SCI_CANREDO) == 0) m_undone = 0;  // an edit since the last undo
    // m_undone counts undos not yet redone. With m_maxUndo at 2, a third undo in a row is refused
    // until a redo or a new edit.
    if (m_undone >= m_maxUndo || SendScintilla(SCI_CANUNDO) == 0) return;
    SendScintilla(SCI_UNDO);
    applyUndoneSelection();
    ++m_undone;
}

void TSynEdit::Redo()
{
    if (SendScintilla(SCI_CANREDO) == 0) return;
    SendScintilla(SCI_REDO);
    // Each redo frees one step of the undo limit.
    if (m_undone > 0) --m_undone;
}

}  // namespace platform
