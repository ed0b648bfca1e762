#pragma once
// The editor control: one QsciScintilla holding the document as UTF-8 with CR LF line ends.
//
// Line model: the document's lines are Scintilla's lines, except that a line break at the
// very end of the text starts no further line, and an empty text has no lines at all. So
// "a\r\n" is the one line "a", and writing every line followed by CR LF gives back exactly
// the text plus a CR LF when it does not already end in one.
//
// Positions handed out are 1-based (line, char), char counted in UTF-16 code units.
// Document bytes move only through raw Scintilla calls with explicit lengths:
// QsciScintilla::text() stops at a NUL byte and replaces invalid UTF-8.
#include <QKeySequence>
#include <QStringList>
#include <Qsci/qsciscintilla.h>

#include <memory>
#include <string_view>

namespace platform {

struct BufferCoord {
    int Char = 1;  // 1-based, UTF-16 code units
    int Line = 1;  // 1-based
    bool operator==(const BufferCoord&) const = default;
};

// Streams text into a fresh Scintilla document with undo collection off; the document
// replaces the editor's on commit(). Dropping the loader without commit() changes nothing.
class DocumentLoader {
public:
    virtual ~DocumentLoader() = default;
    // False when Scintilla could not take the data (out of memory).
    virtual bool addData(const char* utf8, qint64 n) = 0;
    virtual bool commit() = 0;
};

class TSynEdit : public QsciScintilla {
    Q_OBJECT
public:
    explicit TSynEdit(QWidget* parent = nullptr);
    ~TSynEdit() override;

    // --- lines ---
    int LinesCount() const;
    QString Line(int index) const;  // 0-based, without its break
    QStringList Lines() const;
    void LinesClear();  // empties the text (one undoable step, like a user's clear)
    // Appends lines in one batch: one repaint, each followed by a break except that the
    // text ends without one, so the last appended line is the document's last line.
    void LinesAddBatch(const QStringList& lines);

    // --- the whole text ---
    // Removes all text, marks and undo/redo history; the document is not modified.
    void ClearAll();
    // Contiguous view of the document's bytes; valid until the next change.
    std::string_view TextView();
    qint64 TextLength() const;
    // Starts loading a new document. styled=false creates it without style bytes (faster,
    // less memory) for documents no highlighter colours.
    std::unique_ptr<DocumentLoader> BeginLoad(qint64 sizeHint, bool styled);

    // --- state ---
    bool Modified() const;
    void SetModified(bool modified);
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }
    bool InsertMode() const;
    void SetInsertMode(bool insert);

    // --- caret and selection ---
    BufferCoord CaretXY() const;
    void SetCaretXY(BufferCoord c);
    BufferCoord BlockBegin() const;
    BufferCoord BlockEnd() const;
    bool SelAvail() const;
    QString SelText() const;
    // Replaces the selection (or inserts at the caret); the caret ends after the new text.
    void SetSelText(const QString& text);
    void SelectWordAtCaret();
    void SelectAll() { selectAll(true); }

    // --- editing ---
    void Undo() { undo(); }
    void Redo() { redo(); }
    bool CanUndo() const;
    bool CanRedo() const;
    bool CanPaste() const;
    void PasteFromClipboard() { paste(); }

    // Scintilla must never act on a key that is one of the program's menu shortcuts.
    void RemoveKeyBinding(const QKeySequence& key);
    // Drops Scintilla's own Ctrl/Alt + character bindings (Ctrl+D duplicates a line, Ctrl+L
    // cuts one, Ctrl+T swaps two ...): commands come from the menus only. Navigation and
    // deletion keys stay.
    void RemoveCharacterChords();

    // Tab and Shift+Tab: with a selection, every line it touches gains or loses one indent
    // unit (a tab, or tab-width spaces when tabs become spaces), as one undo step; a block
    // ending at the start of a line leaves that line alone. Without one, the Tab key's own
    // action. Nothing happens while read-only.
    void BlockIndent();
    void BlockUnindent();
    void TabKey();
    void ShiftTabKey();

signals:
    void documentReplaced();

private:
    long positionOf(BufferCoord c) const;
    BufferCoord coordOf(long pos) const;
    void prepareDocument();

    bool m_forcedModified = false;
    bool m_clipboardHasText = false;
};

}  // namespace platform
