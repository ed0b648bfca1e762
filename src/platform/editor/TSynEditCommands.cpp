// What the editing commands build on: selections kept and put back, ranges, replacing the
// selection in the three selection modes, the Delete key, and undo steps that remember the
// selection they started from.
#include <QHash>
#include <QRegularExpression>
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
        connect(view, &ScintillaEditBase::notify, this, [this](Scintilla::NotificationData* n) {
            const int type = int(n->modificationType);
            if (n->nmhdr.code == Scintilla::Notification::Modified && (type & SC_MOD_CONTAINER) &&
                (type & SC_PERFORMED_UNDO) && selections.contains(int(n->token)))
                pending = selections.value(int(n->token));
        });
        connect(edit, &TSynEdit::documentReplaced, this, [this] { selections.clear(); });
    }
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
    const long anchor = positionOf(s.anchor), caret = positionOf(s.caret);
    if (s.rectangular) {
        SendScintilla(SCI_SETRECTANGULARSELECTIONANCHOR, anchor);
        SendScintilla(SCI_SETRECTANGULARSELECTIONCARET, caret);
        SendScintilla(SCI_SETRECTANGULARSELECTIONANCHORVIRTUALSPACE, s.anchorVirtual);
        SendScintilla(SCI_SETRECTANGULARSELECTIONCARETVIRTUALSPACE, s.caretVirtual);
    } else {
        SendScintilla(SCI_SETSELECTION, caret, anchor);
        SendScintilla(SCI_SETSELECTIONNANCHORVIRTUALSPACE, 0UL, s.anchorVirtual);
        SendScintilla(SCI_SETSELECTIONNCARETVIRTUALSPACE, 0UL, s.caretVirtual);
    }
    SendScintilla(SCI_SCROLLCARET);
    SendScintilla(SCI_CHOOSECARETX);
}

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
    for (long line = b.firstLine; line <= b.lastLine; ++line)
        rows.push_back({coordOf(SendScintilla(SCI_FINDCOLUMN, line, b.left)),
                        coordOf(SendScintilla(SCI_FINDCOLUMN, line, b.right))});
    return rows;
}

QString TSynEdit::TextRange(const TextSpan& span) const
{
    const long start = positionOf(span.begin), end = positionOf(span.end);
    if (end <= start) return {};
    auto* p = reinterpret_cast<const char*>(SendScintilla(SCI_GETRANGEPOINTER, start, end - start));
    return QString::fromUtf8(p, end - start);
}

void TSynEdit::ReplaceRange(const TextSpan& span, const QString& text)
{
    if (ReadOnly()) return;
    replaceBytes(positionOf(span.begin), positionOf(span.end), documentBytes(text));
}

BufferCoord TSynEdit::ReplaceSelection(const QString& text)
{
    return replaceSelectionAs(text, m_selectionMode == smColumn ? InsertAs::Rows : InsertAs::Running);
}

BufferCoord TSynEdit::PasteText(const QString& text, TSynSelectionMode mode)
{
    const InsertAs as = mode == smColumn ? InsertAs::Rows
                        : mode == smLine ? InsertAs::WholeLines
                                         : InsertAs::Running;
    return replaceSelectionAs(text, as);
}

BufferCoord TSynEdit::replaceSelectionAs(const QString& text, InsertAs as)
{
    if (ReadOnly()) return CaretXY();
    BeginUndoStep();
    const Spot at = deleteSelection();
    long begin = at.pos, end = at.pos;
    if (!text.isEmpty()) {
        switch (as) {
            case InsertAs::Running:
                begin = at.pos + at.virtualSpace;
                end = insertRunning(at, documentBytes(text));
                break;
            case InsertAs::WholeLines:
                begin = SendScintilla(SCI_POSITIONFROMLINE, SendScintilla(SCI_LINEFROMPOSITION, at.pos));
                end = insertWholeLines(at, documentBytes(text));
                break;
            case InsertAs::Rows:
                end = insertRows(at, text);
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
        for (long line = b.lastLine; line >= b.firstLine; --line)
            replaceBytes(SendScintilla(SCI_FINDCOLUMN, line, b.left),
                         SendScintilla(SCI_FINDCOLUMN, line, b.right), {});
        const long pos = SendScintilla(SCI_FINDCOLUMN, b.firstLine, b.left);
        return {pos, std::max(0L, b.left - long(SendScintilla(SCI_GETCOLUMN, pos)))};
    }
    long start = SendScintilla(SCI_GETSELECTIONSTART), end = SendScintilla(SCI_GETSELECTIONEND);
    if (m_selectionMode == smLine) {
        const long last = SendScintilla(SCI_LINEFROMPOSITION, end);
        start = SendScintilla(SCI_POSITIONFROMLINE, SendScintilla(SCI_LINEFROMPOSITION, start));
        end = last + 1 < SendScintilla(SCI_GETLINECOUNT) ? SendScintilla(SCI_POSITIONFROMLINE, last + 1)
                                                         : SendScintilla(SCI_GETLENGTH);
    }
    const bool caretFirst =
        SendScintilla(SCI_GETSELECTIONNCARET, main) < SendScintilla(SCI_GETSELECTIONNANCHOR, main);
    const long startVirtual =
        m_selectionMode == smNormal
            ? SendScintilla(
                  caretFirst ? SCI_GETSELECTIONNCARETVIRTUALSPACE : SCI_GETSELECTIONNANCHORVIRTUALSPACE, main)
            : 0;
    replaceBytes(start, end, {});
    return {start, startVirtual};
}

long TSynEdit::insertRunning(Spot at, const QByteArray& bytes)
{
    const QByteArray padded = at.virtualSpace > 0 ? QByteArray(int(at.virtualSpace), ' ') + bytes : bytes;
    return replaceBytes(at.pos, at.pos, padded);
}

long TSynEdit::insertWholeLines(Spot at, QByteArray bytes)
{
    const long start = SendScintilla(SCI_POSITIONFROMLINE, SendScintilla(SCI_LINEFROMPOSITION, at.pos));
    // Lines copied at the end of the text come without a last break; they still go in whole.
    if (!isBreak(bytes.back()) && start < SendScintilla(SCI_GETLENGTH))
        bytes += documentBytes(QStringLiteral("\n"));
    return replaceBytes(start, start, bytes);
}

long TSynEdit::insertRows(Spot at, const QString& text)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    const QStringList rows = text.split(breaks);
    const long firstLine = SendScintilla(SCI_LINEFROMPOSITION, at.pos);
    const long column = SendScintilla(SCI_GETCOLUMN, at.pos) + at.virtualSpace;
    long end = at.pos;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const long line = firstLine + long(i);
        if (line >= SendScintilla(SCI_GETLINECOUNT)) {
            const long length = SendScintilla(SCI_GETLENGTH);
            replaceBytes(length, length, documentBytes(QStringLiteral("\n")));
        }
        long pos = SendScintilla(SCI_FINDCOLUMN, line, column);
        const long short_ = column - SendScintilla(SCI_GETCOLUMN, pos);
        if (short_ > 0 && pos == SendScintilla(SCI_GETLINEENDPOSITION, line))
            pos = replaceBytes(pos, pos, QByteArray(int(short_), ' '));
        end = replaceBytes(pos, pos, rows[i].toUtf8());
    }
    return end;
}

// Replaces bytes [start, end) by `bytes`; returns the position behind them.
long TSynEdit::replaceBytes(long start, long end, const QByteArray& bytes)
{
    SendScintilla(SCI_SETTARGETRANGE, start, end);
    SendScintilla(SCI_REPLACETARGET, bytes.size(), bytes.constData());
    return start + long(bytes.size());
}

// The text as UTF-8 with its line breaks in the document's style.
QByteArray TSynEdit::documentBytes(const QString& text) const
{
    QByteArray utf8 = text.toUtf8();
    const long mode = SendScintilla(SCI_GETEOLMODE);
    const QByteArray eol = mode == SC_EOL_LF ? "\n" : mode == SC_EOL_CR ? "\r" : "\r\n";
    // Most texts already have the document's breaks: look before building anything.
    bool other = false;
    for (qsizetype i = 0; i < utf8.size() && !other; ++i) {
        if (!isBreak(utf8[i])) continue;
        const qsizetype n = utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n' ? 2 : 1;
        other = utf8.mid(i, n) != eol;
        i += n - 1;
    }
    if (!other) return utf8;
    QByteArray out;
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
        replaceBytes(pos, SendScintilla(SCI_POSITIONAFTER, pos), {});
        return;
    }
    if (line + 1 >= SendScintilla(SCI_GETLINECOUNT)) return;
    BeginUndoStep();
    const long joinAt = replaceBytes(lineEnd, lineEnd, QByteArray(int(beyond), ' '));
    replaceBytes(joinAt, SendScintilla(SCI_POSITIONFROMLINE, line + 1), {});
    EndUndoStep();
    SendScintilla(SCI_SETEMPTYSELECTION, joinAt);
}

void TSynEdit::BeginUndoStep()
{
    SendScintilla(SCI_BEGINUNDOACTION);
}

void TSynEdit::EndUndoStep()
{
    SendScintilla(SCI_ENDUNDOACTION);
}

void TSynEdit::RestoreOnUndo(const SelectionState& selection)
{
    if (ReadOnly()) return;
    if (!m_undoSelections) m_undoSelections = new UndoSelections(this, m_view);
    auto* undo = static_cast<UndoSelections*>(m_undoSelections);
    const int token = undo->nextToken++;
    undo->selections.insert(token, selection);
    SendScintilla(SCI_ADDUNDOACTION, token, 0L);
}

// Called right after an undo: Scintilla has left the caret at the change; a step that
// remembered its selection gets it back.
void TSynEdit::applyUndoneSelection()
{
    auto* undo = static_cast<UndoSelections*>(m_undoSelections);
    if (!undo || !undo->pending) return;
    const SelectionState s = *undo->pending;
    undo->pending.reset();
    SetSelection(s);
}

}  // namespace platform
