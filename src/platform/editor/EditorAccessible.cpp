// The editor's face to assistive technologies (screen readers, magnifiers): its text, caret
// and selection as offsets in UTF-16 code units, and events when they change.
//
// Scintilla's Qt widget has no accessibility of its own. Every offset here goes through
// Scintilla's UTF-16 line index and the column marks of long lines, so no call counts from
// the start of the document; and nothing at all happens while no assistive technology
// listens (QAccessible::isActive()), so typing costs what it costs without one.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QTextBoundaryFinder>

#include "platform/editor/TSynEditPrivate.h"

namespace platform {
using namespace detail;

// Adds the offset at which the line starts, taken from the index, to the UTF-16 units between the
// line's start and pos. With a first line of "é" and a line feed (3 bytes, 2 units), position 4
// lies one byte into the second line: 2 + 1 = 3 when that byte is an ASCII letter.
long TSynEdit::offsetOf(long pos)
{
    // The index is allocated on the first conversion, so an editor that nobody listens to does not
    // pay for keeping it up to date.
    if (!m_accessibilityIndex) {
        m_accessibilityIndex = true;
        SendScintilla(SCI_ALLOCATELINECHARACTERINDEX, SC_LINECHARACTERINDEX_UTF16);
    }
    const long line = SendScintilla(SCI_LINEFROMPOSITION, pos);
    const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
    return SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, SC_LINECHARACTERINDEX_UTF16) +
           unitsBefore(line, start, pos);
}

// The reverse of offsetOf: the index finds the line, then the units left over are walked within
// that line alone.
long TSynEdit::positionOfOffset(long offset)
{
    offsetOf(0);  // the index exists from here on
    const long line =
        SendScintilla(SCI_LINEFROMINDEXPOSITION, std::max(0L, offset), SC_LINECHARACTERINDEX_UTF16);
    const long lineUnits = SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, SC_LINECHARACTERINDEX_UTF16);
    const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
    const long pos = positionAtUnits(line, start, offset - lineUnits);
    // an offset inside the line break: the break's bytes count one unit each
    const long end = SendScintilla(SCI_GETLINEENDPOSITION, line);
    // For "ab" with CR LF at the document's start, end is 2 and next is 4. Offset 3 gives 2 + (3 -
    // 0 - 2) = 3, between the two break characters; larger offsets stop at next.
    if (pos == end) {
        // The last line has no break, so the document's length takes the place of the next line's
        // start.
        const long next = line + 1 < SendScintilla(SCI_GETLINECOUNT)
                              ? SendScintilla(SCI_POSITIONFROMLINE, line + 1)
                              : SendScintilla(SCI_GETLENGTH);
        return std::min(next, end + std::max(0L, offset - lineUnits - unitsBefore(line, start, end)));
    }
    return pos;
}

namespace detail {

// Translates between Qt, which counts in int UTF-16 offsets, and Scintilla, which counts in byte
// positions. Values from Qt pass through position() and values for Qt through offset(); mixing the
// two goes wrong at the first non-ASCII character. It stores no text or caret, so every answer
// comes from the live control.
class EditorAccessible final : public QAccessibleWidget,
                               public QAccessibleTextInterface,
                               public QAccessibleEditableTextInterface {
public:
    explicit EditorAccessible(ScintillaView* view)
        : QAccessibleWidget(view, QAccessible::EditableText), m_view(view)
    {
    }

    TSynEdit& edit() const { return m_view->owner(); }
    long send(unsigned msg, std::uintptr_t w = 0, std::intptr_t l = 0) const
    {
        return edit().SendScintilla(msg, w, l);
    }
    // Qt's interface works with int, so an offset beyond its range is held at INT_MAX instead of
    // wrapping to a negative number.
    int offset(long pos) const { return int(std::min<long>(edit().offsetOf(pos), INT_MAX)); }
    long position(int offset) const { return edit().positionOfOffset(offset); }
    QString range(long from, long to) const
    {
        // Decoding makes a copy, so the string outlives later changes to the document.
        return QString::fromUtf8(QByteArrayView(edit().bytesIn(from, to)));
    }

    // Each interface is a base class at its own address inside the object. The result is a void
    // pointer, so the cast to the right base must happen here; a bare this would point to the
    // wrong part.
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Both flags are read from the control on each call, so they stay opposites and follow a
        // change of ReadOnly.
        s.editable = !edit().ReadOnly();
        s.readOnly = edit().ReadOnly();
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        // The whole text as a value only for small documents; readers ask for ranges.
        if (t == QAccessible::Value) {
            const long len = send(SCI_GETLENGTH);
            // The limit is 65536 bytes, not characters: a document of exactly that size is still
            // returned whole, one byte more gives an empty string.
            return len <= (1 << 16) ? range(0, len) : QString();
        }
        return QAccessibleWidget::text(t);
    }

    // --- selection ---
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        // One selection is exposed, as index 0; any other index, or an empty selection, leaves
        // both ends at 0.
        if (index != 0 || send(SCI_GETSELECTIONEMPTY)) return;
        *start = offset(send(SCI_GETSELECTIONSTART));
        *end = offset(send(SCI_GETSELECTIONEND));
    }
    int selectionCount() const override { return send(SCI_GETSELECTIONEMPTY) ? 0 : 1; }
    // With only one selection on offer, adding one replaces the current one.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    // Collapses the selection at the caret, so the caret itself does not move.
    void removeSelection(int) override { send(SCI_SETEMPTYSELECTION, send(SCI_GETCURRENTPOS)); }
    // The first position becomes the anchor and the second the caret, so the caret lands at end.
    void setSelection(int, int start, int end) override { send(SCI_SETSEL, position(start), position(end)); }

    // --- caret ---
    int cursorPosition() const override { return offset(send(SCI_GETCURRENTPOS)); }
    // Also drops the selection and scrolls the caret into view.
    void setCursorPosition(int pos) override { send(SCI_GOTOPOS, position(pos)); }

    // --- text ---
    QString text(int start, int end) const override { return range(position(start), position(end)); }
    // The offset of the document's end is the length in UTF-16 units, found without reading the
    // text.
    int characterCount() const override { return offset(send(SCI_GETLENGTH)); }

    // Lines and paragraphs are the document's lines; characters, words and sentences are
    // found within the line that holds the offset, never in the whole text.
    QString textAtOffset(int off, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        *start = *end = -1;
        const int count = characterCount();
        // An offset equal to the count is valid, since the caret can stand behind the last
        // character. Outside that range both ends stay -1.
        if (off < 0 || off > count) return {};
        if (type == QAccessible::NoBoundary) {
            *start = 0;
            *end = count;
            return text(0, count);
        }
        const long pos = position(off);
        const long line = send(SCI_LINEFROMPOSITION, pos);
        const long lineStart = send(SCI_POSITIONFROMLINE, line);
        const long next =
            line + 1 < send(SCI_GETLINECOUNT) ? send(SCI_POSITIONFROMLINE, line + 1) : send(SCI_GETLENGTH);
        // The line's break belongs to it, so the end of one line is the start of the next and
        // textAfterOffset can step on without a gap.
        if (type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary) {
            *start = offset(lineStart);
            *end = offset(next);
            return range(lineStart, next);
        }
        const QString lineText = range(lineStart, next);
        // The finder counts from the start of the line, so base is taken off the offset going in
        // and added to both ends coming out.
        const int base = offset(lineStart);
        const QTextBoundaryFinder::BoundaryType kind =
            type == QAccessible::CharBoundary   ? QTextBoundaryFinder::Grapheme
            : type == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                : QTextBoundaryFinder::Sentence;
        QTextBoundaryFinder finder(kind, lineText);
        finder.setPosition(std::clamp(off - base, 0, int(lineText.size())));
        // In "foo bar", 5 is inside the second word: the finder steps back to 4, then on to 7,
        // which gives "bar". An offset already on a boundary starts its own segment.
        int from = finder.isAtBoundary() ? finder.position() : finder.toPreviousBoundary();
        // Stepping back may have found nothing and left the finder without a valid position, so it
        // is placed again before the search forward.
        finder.setPosition(std::max(from, 0));
        int to = finder.toNextBoundary();
        if (from < 0) from = 0;
        // At the end of the line's text no boundary follows; both ends then meet there and the
        // result is empty.
        if (to < 0) to = int(lineText.size());
        *start = base + from;
        *end = base + to;
        return lineText.mid(from, to - from);
    }
    QString textBeforeOffset(int off, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        int s = 0, e = 0;
        textAtOffset(off, type, &s, &e);
        // Covers both an invalid offset (-1) and the first segment (0), which has nothing before
        // it. Otherwise s - 1 lies in the segment before: in "foo bar", offset 5 gives s = 4, and
        // offset 3 is the space.
        if (s <= 0) {
            *start = *end = -1;
            return {};
        }
        return textAtOffset(s - 1, type, start, end);
    }
    QString textAfterOffset(int off, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        int s = 0, e = 0;
        textAtOffset(off, type, &s, &e);
        // The end of a segment is the first offset behind it, so the next segment starts right
        // there, unless the text is over or the offset was invalid.
        if (e < 0 || e >= characterCount()) {
            *start = *end = -1;
            return {};
        }
        return textAtOffset(e, type, start, end);
    }

    // --- geometry ---
    QRect characterRect(int off) const override
    {
        const long pos = position(off);
        const int x = int(send(SCI_POINTXFROMPOSITION, 0, pos)),
                  y = int(send(SCI_POINTYFROMPOSITION, 0, pos));
        // The width is the distance to the next character's left edge. It is zero or negative when
        // that one is on another row or there is none, hence the minimum of 1 below.
        const int w = int(send(SCI_POINTXFROMPOSITION, 0, send(SCI_POSITIONAFTER, pos))) - x;
        const int h = int(send(SCI_TEXTHEIGHT, send(SCI_LINEFROMPOSITION, pos)));
        // Scintilla's coordinates are relative to the viewport, while assistive technologies
        // expect screen coordinates.
        const QPoint origin = m_view->viewport()->mapToGlobal(QPoint(x, y));
        return QRect(origin, QSize(std::max(w, 1), h));
    }
    int offsetAtPoint(const QPoint& global) const override
    {
        const QPoint p = m_view->viewport()->mapFromGlobal(global);
        const long pos = send(SCI_CHARPOSITIONFROMPOINTCLOSE, std::uintptr_t(p.x()), p.y());
        // Scintilla gives a negative position when no character is near the point; it must not be
        // converted to an offset.
        return pos < 0 ? -1 : offset(pos);
    }
    void scrollToSubstring(int start, int end) override
    {
        // The second argument is the end Scintilla favours when the range does not fit, so the
        // start stays visible.
        send(SCI_SCROLLRANGE, position(end), position(start));
    }
    // Reports no attributes and an empty range at the offset.
    QString attributes(int off, int* start, int* end) const override
    {
        *start = off;
        *end = off;
        return {};
    }

    // --- editing ---
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    // Inserting is a replacement of an empty range, as deleting is one with empty text, so both
    // share the read-only check in replaceText.
    void insertText(int off, const QString& t) override { replaceText(off, off, t); }
    void replaceText(int start, int end, const QString& t) override
    {
        if (edit().ReadOnly()) return;
        const QByteArray bytes = t.toUtf8();
        // Working on the target instead of the selection avoids selecting the text first. Both
        // offsets are converted before the replacement shifts anything.
        send(SCI_SETTARGETRANGE, position(start), position(end));
        // The length is in UTF-8 bytes, not in UTF-16 units: "é" is one unit but passes 2.
        send(SCI_REPLACETARGET, std::uintptr_t(bytes.size()),
             reinterpret_cast<std::intptr_t>(bytes.constData()));
    }

private:
    ScintillaView* m_view;
};

namespace {
QAccessibleInterface* accessibleFactory(const QString&, QObject* object)
{
    // Null for other objects lets Qt go on looking for a factory that knows them.
    if (auto* view = qobject_cast<ScintillaView*>(object)) return new EditorAccessible(view);
    return nullptr;
}
}  // namespace

void installAccessibility()
{
    // The static is initialised once, so the factory is registered a single time however often
    // this is called.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace detail

// Makes no isActive() check of its own, and offsetOf allocates the index, so it belongs behind
// such a check. Only the text before position counts towards the offset, which the change leaves
// as it was.
void TSynEdit::accessibleTextChanged(bool inserted, long position, const QByteArray& text)
{
    const int at = int(std::min<long>(offsetOf(position), INT_MAX));
    // Decoded to UTF-16 so that the length of the text matches the offsets in the event.
    const QString changed = QString::fromUtf8(text);
    if (inserted) {
        QAccessibleTextInsertEvent event(m_view, at, changed);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextRemoveEvent event(m_view, at, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void TSynEdit::accessibleCaretMoved()
{
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    QAccessibleTextCursorEvent event(m_view, int(std::min<long>(offsetOf(caret), INT_MAX)));
    QAccessible::updateAccessibility(&event);
    // The caret event goes out in any case; the selection event follows only when something is
    // selected.
    if (SendScintilla(SCI_GETSELECTIONEMPTY) == 0) {
        QAccessibleTextSelectionEvent selection(m_view, int(offsetOf(SendScintilla(SCI_GETSELECTIONSTART))),
                                                int(offsetOf(SendScintilla(SCI_GETSELECTIONEND))));
        QAccessible::updateAccessibility(&selection);
    }
}

}  // namespace platform
