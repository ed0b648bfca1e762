// What the editing commands build on: selections kept and put back, ranges, replacing the
// selection in the three selection modes, the Delete key, and undo steps that remember the
// selection they started from.
#include <QHash>
#include <cstring>
#include <optional>

#include "platform/editor/TSynEditPrivate.h"

namespace platform {
using namespace detail;

namespace {

// Selections to put back when the undo step that recorded them is undone. Each such step
// starts with a container action whose token names its selection; Scintilla reports the
// token while it undoes the step.
class UndoSelections : public QObject {
public:
    UndoSelections(TSynEdit* edit, ScintillaView* view) : QObject(edit)
    {
        // The selection is only noted here, because Scintilla still moves the caret before the
        // undo is over; applyUndoneSelection sets it later. Undo runs backwards, so when one step
        // holds several tokens, the one recorded first is reported last and wins. Redo is not
        // matched.
        connect(view, &ScintillaEditBase::notify, this, [this](Scintilla::NotificationData* n) {
            const int type = int(n->modificationType);
            if (n->nmhdr.code == Scintilla::Notification::Modified && (type & SC_MOD_CONTAINER) &&
                (type & SC_PERFORMED_UNDO) && selections.contains(int(n->token)))
                pending = selections.value(int(n->token));
        });
        // Tokens belong to the old text's undo history. The counter keeps running, so a later
        // token cannot match an old one.
        connect(edit, &TSynEdit::documentReplaced, this, [this] { selections.clear(); });
    }
    // Entries stay after an undo, so the same step can be redone and undone again with its
    // selection.
    QHash<int, SelectionState> selections;
    std::optional<SelectionState> pending;
    int nextToken = 1;
};

bool isBreak(char c)
{
    return c == '\r' || c == '\n';
}

}  // namespace

SelectionState TSynEdit::Selection() const
{
    SelectionState s;
    long anchor, caret;
    if (SendScintilla(SCI_SELECTIONISRECTANGLE)) {
        s.rectangular = true;
        anchor = SendScintilla(SCI_GETRECTANGULARSELECTIONANCHOR);
        caret = SendScintilla(SCI_GETRECTANGULARSELECTIONCARET);
        s.anchorVirtual = int(SendScintilla(SCI_GETRECTANGULARSELECTIONANCHORVIRTUALSPACE));
        s.caretVirtual = int(SendScintilla(SCI_GETRECTANGULARSELECTIONCARETVIRTUALSPACE));
    } else {
        // Of several stream selections only the main one is kept.
        const long main = SendScintilla(SCI_GETMAINSELECTION);
        anchor = SendScintilla(SCI_GETSELECTIONNANCHOR, main);
        caret = SendScintilla(SCI_GETSELECTIONNCARET, main);
        s.anchorVirtual = int(SendScintilla(SCI_GETSELECTIONNANCHORVIRTUALSPACE, main));
        s.caretVirtual = int(SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE, main));
    }
    s.anchor = coordOf(anchor);
    s.caret = coordOf(caret);
    return s;
}

void TSynEdit::SetSelection(const SelectionState& s)
{
    // Both ends are converted to byte positions before the selection is touched.
    const long anchor = positionOf(s.anchor), caret = positionOf(s.caret);
    if (s.rectangular) {
        SendScintilla(SCI_SETRECTANGULARSELECTIONANCHOR, anchor);
        SendScintilla(SCI_SETRECTANGULARSELECTIONCARET, caret);
        // Virtual space comes after both positions, since setting a position resets its virtual
        // space to zero.
        SendScintilla(SCI_SETRECTANGULARSELECTIONANCHORVIRTUALSPACE, s.anchorVirtual);
        SendScintilla(SCI_SETRECTANGULARSELECTIONCARETVIRTUALSPACE, s.caretVirtual);
    } else {
        // This message takes the caret first and the anchor second. It leaves a single selection,
        // which is why index 0 is used below.
        SendScintilla(SCI_SETSELECTION, caret, anchor);
        SendScintilla(SCI_SETSELECTIONNANCHORVIRTUALSPACE, 0UL, s.anchorVirtual);
        SendScintilla(SCI_SETSELECTIONNCARETVIRTUALSPACE, 0UL, s.caretVirtual);
    }
    SendScintilla(SCI_SCROLLCARET);
    SendScintilla(SCI_CHOOSECARETX);
}

// Gives one span in the normal and line modes and one per row in column mode. Line spans leave out
// the last line's break, unlike the range deleteSelection removes.
std::vector<TextSpan> TSynEdit::SelectedSpans() const
{
    if (!SelAvail()) return {};
    const long start = SendScintilla(SCI_GETSELECTIONSTART), end = SendScintilla(SCI_GETSELECTIONEND);
    if (m_selectionMode == smNormal) return {{coordOf(start), coordOf(end)}};
    if (m_selectionMode == smLine) {
        const long first = SendScintilla(SCI_LINEFROMPOSITION, start);
        const long last = SendScintilla(SCI_LINEFROMPOSITION, end);
        return {{coordOf(SendScintilla(SCI_POSITIONFROMLINE, first)),
                 coordOf(SendScintilla(SCI_GETLINEENDPOSITION, last))}};
    }
    const ColumnBlock b = columnBlock();
    std::vector<TextSpan> rows;
    // A row that ends left of the block still gets its span, an empty one at its line end, so the
    // spans match the block's lines one to one.
    for (long line = b.firstLine; line <= b.lastLine; ++line)
        rows.push_back({coordOf(SendScintilla(SCI_FINDCOLUMN, line, b.left)),
                        coordOf(SendScintilla(SCI_FINDCOLUMN, line, b.right))});
    return rows;
}

QByteArray TSynEdit::SelectedBytes() const
{
    if (!SelAvail()) return {};
    if (m_selectionMode == smColumn) return columnBytes(HasOption(eoTrimTrailingSpaces));
    const auto [start, end] =
        m_selectionMode == smLine
            ? wholeLinesSpan()
            : std::pair<long, long>(SendScintilla(SCI_GETSELECTIONSTART), SendScintilla(SCI_GETSELECTIONEND));
    // Makes a real copy, because the view would be invalid after the next edit.
    return QByteArrayView(bytesIn(start, end)).toByteArray();
}

std::string_view TSynEdit::RangeView(const TextSpan& span) const
{
    return bytesIn(positionOf(span.begin), positionOf(span.end));
}

void TSynEdit::ReplaceRange(const TextSpan& span, const QString& text)
{
    ReplaceRangeBytes(span, documentBytes(text));
}

// The bytes go in as they are; only ReplaceRange turns line breaks into the document's style
// first.
void TSynEdit::ReplaceRangeBytes(const TextSpan& span, QByteArrayView bytes)
{
    if (ReadOnly()) return;
    replaceChangedBytes(positionOf(span.begin), positionOf(span.end), bytes);
}

BufferCoord TSynEdit::ReplaceSelection(const QString& text)
{
    return ReplaceSelectionBytes(documentBytes(text));
}

BufferCoord TSynEdit::ReplaceSelectionBytes(const QByteArray& bytes)
{
    return replaceSelectionAs(bytes, m_selectionMode == smColumn ? InsertAs::Rows : InsertAs::Running);
}

// The mode given here decides how the text goes in. What gets removed beforehand still depends on
// the editor's own selection mode.
BufferCoord TSynEdit::PasteText(const QString& text, TSynSelectionMode mode)
{
    const InsertAs as = mode == smColumn ? InsertAs::Rows
                        : mode == smLine ? InsertAs::WholeLines
                                         : InsertAs::Running;
    return replaceSelectionAs(documentBytes(text), as);
}

// Puts the caret behind the inserted text and returns where that text begins. Removal and
// insertion share one undo step, so a single undo brings back the replaced text. In a read-only
// editor nothing changes and the caret's place is returned.
BufferCoord TSynEdit::replaceSelectionAs(const QByteArray& bytes, InsertAs as)
{
    if (ReadOnly()) return CaretXY();
    long begin = 0, end = 0;
    BeginUndoStep();
    if (as == InsertAs::Running && m_selectionMode == smNormal && SelAvail()) {
        // Running text over running text: only what differs is rewritten, so duplicating
        // or converting a huge selection does not copy all of it through the undo history.
        begin = SendScintilla(SCI_GETSELECTIONSTART);
        end = replaceChangedBytes(begin, SendScintilla(SCI_GETSELECTIONEND), bytes);
    } else {
        const Spot at = deleteSelection();
        switch (as) {
            case InsertAs::Running:
                // Padding spaces are one byte each, so adding the virtual columns gives the text's
                // first byte. With the caret 3 columns past a line end at byte 40, spaces fill 40
                // to 42 and the text begins at 43.
                begin = at.pos + at.virtualSpace;
                end = replaceBytes(at.pos, at.pos, QByteArray(int(at.virtualSpace), ' ') + bytes);
                break;
            case InsertAs::WholeLines:
                // Taken before the insertion, yet still right after it, since the lines go in at
                // exactly this position.
                begin = SendScintilla(SCI_POSITIONFROMLINE, SendScintilla(SCI_LINEFROMPOSITION, at.pos));
                end = bytes.isEmpty() ? begin : insertWholeLines(at, bytes);
                break;
            case InsertAs::Rows:
                end = bytes.isEmpty() ? at.pos : insertRows(at, bytes);
                // Has to follow insertRows: until that has padded a short first line, the column
                // lookup would stop at the line end instead of where the text begins.
                begin = SendScintilla(SCI_FINDCOLUMN, SendScintilla(SCI_LINEFROMPOSITION, at.pos),
                                      SendScintilla(SCI_GETCOLUMN, at.pos) + at.virtualSpace);
                break;
        }
    }
    EndUndoStep();
    SendScintilla(SCI_SETEMPTYSELECTION, end);
    SendScintilla(SCI_SCROLLCARET);
    SendScintilla(SCI_CHOOSECARETX);
    return coordOf(begin);
}

// Removes the selected text as the active mode sees it; returns where the selection began
// (the block's top-left corner in smColumn), or the caret when nothing was selected.
TSynEdit::Spot TSynEdit::deleteSelection()
{
    const long main = SendScintilla(SCI_GETMAINSELECTION);
    if (!SelAvail()) {
        return {long(SendScintilla(SCI_GETSELECTIONNCARET, main)),
                long(SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE, main))};
    }
    if (m_selectionMode == smColumn) {
        const ColumnBlock b = columnBlock();
        // Only bytes within lines are removed, so the block's line numbers stay valid throughout
        // the loop.
        for (long line = b.lastLine; line >= b.firstLine; --line)
            replaceBytes(SendScintilla(SCI_FINDCOLUMN, line, b.left),
                         SendScintilla(SCI_FINDCOLUMN, line, b.right), {});
        const long pos = SendScintilla(SCI_FINDCOLUMN, b.firstLine, b.left);
        return {pos, std::max(0L, b.left - long(SendScintilla(SCI_GETCOLUMN, pos)))};
    }
    long start = SendScintilla(SCI_GETSELECTIONSTART), end = SendScintilla(SCI_GETSELECTIONEND);
    long startVirtual = 0;
    if (m_selectionMode == smLine) {
        const long first = SendScintilla(SCI_LINEFROMPOSITION, start);
        const long last = SendScintilla(SCI_LINEFROMPOSITION, end);
        start = SendScintilla(SCI_POSITIONFROMLINE, first);
        // With a line following, the range runs up to that line's start and so takes the selected
        // lines' last break along.
        if (last + 1 < SendScintilla(SCI_GETLINECOUNT)) {
            end = SendScintilla(SCI_POSITIONFROMLINE, last + 1);
        } else {
            // The last line has no break of its own: the one before it goes with it, so no
            // empty line is left in its place.
            end = SendScintilla(SCI_GETLENGTH);
            if (first > 0) start = SendScintilla(SCI_GETLINEENDPOSITION, first - 1);
        }
    } else {
        // The spot returned is the front end of the selection, so the virtual space must come from
        // whichever of caret and anchor lies there.
        const bool caretFirst =
            SendScintilla(SCI_GETSELECTIONNCARET, main) < SendScintilla(SCI_GETSELECTIONNANCHOR, main);
        startVirtual = SendScintilla(
            caretFirst ? SCI_GETSELECTIONNCARETVIRTUALSPACE : SCI_GETSELECTIONNANCHORVIRTUALSPACE, main);
    }
    replaceBytes(start, end, {});
    return {start, startVirtual};
}

// The bytes must not be empty, since the last one is read; replaceSelectionAs checks this. The
// result is the position behind the new lines, which is where the caret's old line now starts.
long TSynEdit::insertWholeLines(Spot at, QByteArray bytes)
{
    const long start = SendScintilla(SCI_POSITIONFROMLINE, SendScintilla(SCI_LINEFROMPOSITION, at.pos));
    // Lines copied at the end of the text come without a last break; they still go in whole,
    // in front of the caret's line, unless there is none.
    if (!isBreak(bytes.back()) && LinesCount() > 0) bytes += LineBreak();
    return replaceBytes(start, start, bytes);
}

long TSynEdit::insertRows(Spot at, const QByteArray& bytes)
{
    const long firstLine = SendScintilla(SCI_LINEFROMPOSITION, at.pos);
    // Rows line up by display column, not by character count, so tabs and virtual space are
    // counted in.
    const long column = SendScintilla(SCI_GETCOLUMN, at.pos) + at.virtualSpace;
    long end = at.pos;
    long line = firstLine;
    // The bound includes the size itself, so text ending in a break yields one more, empty row:
    // "a\n" makes two rows, and the returned end lies on the second.
    for (qsizetype from = 0; from <= bytes.size(); ++line) {
        qsizetype to = from;
        while (to < bytes.size() && !isBreak(bytes[to])) ++to;
        // The block may reach below the last line. The line number grows by one per row, so one
        // added break is enough each time.
        if (line >= SendScintilla(SCI_GETLINECOUNT)) {
            const long length = SendScintilla(SCI_GETLENGTH);
            replaceBytes(length, length, LineBreak());
        }
        long pos = SendScintilla(SCI_FINDCOLUMN, line, column);
        const long missing = column - SendScintilla(SCI_GETCOLUMN, pos);
        if (missing > 0 && pos == SendScintilla(SCI_GETLINEENDPOSITION, line))
            pos = replaceBytes(pos, pos, QByteArray(int(missing), ' '));
        end = replaceBytes(pos, pos, QByteArrayView(bytes).sliced(from, to - from));
        // A CR LF pair counts as one break; otherwise it would produce an empty row between every
        // two.
        if (to + 1 < bytes.size() && bytes[to] == '\r' && bytes[to + 1] == '\n') ++to;
        from = to + 1;
    }
    return end;
}

// Replaces bytes [start, end) by `bytes`; returns the position behind them.
long TSynEdit::replaceBytes(long start, long end, QByteArrayView bytes)
{
    SendScintilla(SCI_SETTARGETRANGE, start, end);
    // An empty view may carry a null pointer, so an empty string is passed in its place.
    SendScintilla(SCI_REPLACETARGET, bytes.size(), bytes.isEmpty() ? "" : bytes.data());
    return start + long(bytes.size());
}

// The same, leaving alone what the old and the new text share at either end (whole
// characters only).
long TSynEdit::replaceChangedBytes(long start, long end, QByteArrayView bytes)
{
    const qsizetype oldSize = end - start;
    // This points into the live buffer and must not be read after replaceBytes. For an empty range
    // it is null, and the size checks below keep it from being read.
    const char* old = bytesIn(start, end).data();
    auto continuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    const qsizetype shortest = std::min(oldSize, bytes.size());
    qsizetype head = 0;
    constexpr qsizetype kBlock = 4096;  // whole blocks by memcmp, the last one byte by byte
    while (head + kBlock <= shortest && memcmp(old + head, bytes.data() + head, kBlock) == 0) head += kBlock;
    while (head < shortest && old[head] == bytes[head]) ++head;
    // Steps back until neither text would be cut inside a character. Changing é (C3 A9) to è (C3
    // A8) shares the byte C3, but the head returns to 0 and both bytes are rewritten.
    while (head > 0 && ((head < oldSize && continuation(old[head])) ||
                        (head < bytes.size() && continuation(bytes[head]))))
        --head;
    qsizetype tail = 0;
    while (tail < shortest - head && old[oldSize - 1 - tail] == bytes[bytes.size() - 1 - tail]) ++tail;
    while (tail > 0 && continuation(old[oldSize - tail])) --tail;
    // Returning here leaves the document and its undo history untouched.
    if (head == oldSize && head == bytes.size()) return start + long(bytes.size());  // nothing differs
    replaceBytes(start + long(head), end - long(tail), bytes.sliced(head, bytes.size() - head - tail));
    // Counts from the start over the whole new text, not just the rewritten middle, so callers get
    // the same result as from replaceBytes.
    return start + long(bytes.size());
}

// The text as UTF-8 with its line breaks in the document's style.
QByteArray TSynEdit::documentBytes(const QString& text) const
{
    QByteArray utf8 = text.toUtf8();
    const QByteArray eol = LineBreak();
    // Most texts already have the document's breaks: look before building anything.
    bool other = false;
    for (qsizetype i = 0; i < utf8.size() && !other; ++i) {
        if (!isBreak(utf8[i])) continue;
        // A CR followed by LF is compared as one break of two bytes, and its second byte is then
        // skipped. Lone CRs and LFs are compared as single bytes.
        const qsizetype n = utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n' ? 2 : 1;
        other = QByteArrayView(utf8).sliced(i, n) != QByteArrayView(eol);
        i += n - 1;
    }
    if (!other) return utf8;
    QByteArray out;
    // The extra sixteenth leaves room for breaks that grow from one byte to two; it is only a
    // reservation, and the array can grow past it.
    out.reserve(utf8.size() + utf8.size() / 16);
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        if (!isBreak(utf8[i])) {
            out += utf8[i];
            continue;
        }
        if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
        out += eol;
    }
    return out;
}

// With a selection it removes that; otherwise it deletes the character at the caret or, at a line
// end, joins the next line on.
void TSynEdit::DeleteChar()
{
    if (ReadOnly()) return;
    if (SelAvail()) {
        BeginUndoStep();
        const Spot at = deleteSelection();
        EndUndoStep();
        SendScintilla(SCI_SETEMPTYSELECTION, at.pos);
        return;
    }
    const long main = SendScintilla(SCI_GETMAINSELECTION);
    const long pos = SendScintilla(SCI_GETSELECTIONNCARET, main);
    const long beyond = SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE, main);
    const long line = SendScintilla(SCI_LINEFROMPOSITION, pos);
    const long lineEnd = SendScintilla(SCI_GETLINEENDPOSITION, line);
    if (pos < lineEnd) {
        // The next position is asked of Scintilla because a UTF-8 character can take several
        // bytes.
        replaceBytes(pos, SendScintilla(SCI_POSITIONAFTER, pos), {});
        return;
    }
    // At the end of the last line there is no break to remove.
    if (line + 1 >= SendScintilla(SCI_GETLINECOUNT)) return;
    BeginUndoStep();
    // A caret beyond the line end is first reached with spaces, so the next line joins on at the
    // caret's column. With the line end at 10 and the caret 3 past it, the spaces fill 10 to 12
    // and the join is at 13.
    const long joinAt = replaceBytes(lineEnd, lineEnd, QByteArray(int(beyond), ' '));
    // The next line's start is looked up after the padding went in, which has moved it.
    replaceBytes(joinAt, SendScintilla(SCI_POSITIONFROMLINE, line + 1), {});
    EndUndoStep();
    SendScintilla(SCI_SETEMPTYSELECTION, joinAt);
}

// Pairs with EndUndoStep on every path. Scintilla lets these nest and closes the step with the
// outermost end, so callers can wrap several commands in one.
void TSynEdit::BeginUndoStep()
{
    SendScintilla(SCI_BEGINUNDOACTION);
}

void TSynEdit::EndUndoStep()
{
    SendScintilla(SCI_ENDUNDOACTION);
}

// Call it within an undo step, before the first edit, so that the token is undone together with
// the changes it belongs to.
void TSynEdit::RestoreOnUndo(const SelectionState& selection)
{
    if (ReadOnly()) return;
    // Created on first use; until then the pointer is null, which applyUndoneSelection checks for.
    if (!m_undoSelections) m_undoSelections = new UndoSelections(this, m_view);
    auto* undo = static_cast<UndoSelections*>(m_undoSelections);
    const int token = undo->nextToken++;
    undo->selections.insert(token, selection);
    // The zero flag keeps Scintilla from merging this action with neighbouring ones.
    SendScintilla(SCI_ADDUNDOACTION, token, 0L);
}

// Called right after an undo: Scintilla has left the caret at the change; a step that
// remembered its selection gets it back.
void TSynEdit::applyUndoneSelection()
{
    auto* undo = static_cast<UndoSelections*>(m_undoSelections);
    // Steps without a recorded selection leave nothing pending, and the caret stays where
    // Scintilla put it.
    if (!undo || !undo->pending) return;
    const SelectionState s = *undo->pending;
    // Cleared once used, so that a later undo without a token does not apply it again.
    undo->pending.reset();
    SetSelection(s);
}

}  // namespace platform
