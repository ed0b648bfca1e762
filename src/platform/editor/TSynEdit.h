#pragma once
// The editor control: a widget holding one Scintilla view (Scintilla 5's own Qt port) with
// the document as UTF-8, its line breaks as they were read. The view is private: no
// Scintilla message is sent from outside src/platform.
//
// Line model: the document's lines are Scintilla's lines. A break at the very end of a file
// ends its last line and starts no further one, so it is not in the text: it is kept beside
// it (FinalBreak) and written after the last line again. The file "a\r\n" is the text "a",
// one line; "a\n\n" is "a\n", the lines "a" and "". An empty text is one empty line when
// it has a final break, else no line at all.
//
// Positions handed out are 1-based (line, char), char counted in UTF-16 code units.
// Document bytes move only through raw Scintilla calls with explicit lengths, so NUL bytes
// and invalid UTF-8 come back as they went in.
#include <QByteArrayView>
#include <QFont>
#include <QKeySequence>
#include <QPalette>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/editor/EditorTypes.h"

class QTimer;
class QScrollBar;

namespace platform {

namespace detail {
class ScintillaView;
class EditorAccessible;
}  // namespace detail

struct BufferCoord {
    int Char = 1;  // 1-based, UTF-16 code units
    int Line = 1;  // 1-based
    bool operator==(const BufferCoord&) const = default;
};

// A stretch of the text, end exclusive.
struct TextSpan {
    BufferCoord begin, end;
    bool operator==(const TextSpan&) const = default;
};

// The selection as it stands, to be put back later: its two ends, the columns either end
// stands beyond its line's end (virtual space), and whether it is a column block.
struct SelectionState {
    BufferCoord anchor, caret;
    int anchorVirtual = 0, caretVirtual = 0;
    bool rectangular = false;
    bool operator==(const SelectionState&) const = default;
};

// An invalid QColor for clNone; system colours follow the palette, so dark themes work.
QColor ResolveColor(TColor color, const QPalette& palette);

// A logical font as Windows keeps one: Size (points) and Height (pixels; negative = the
// character height without internal leading) describe the same size, so setting one
// recomputes the other at 96 pixels per inch, and the one set last wins.
struct TFont {
    QString Name = QStringLiteral("Courier New");
    int Charset = 1;  // Windows character set; glyphs come by Unicode coverage here
    int Pitch = 0;    // 0 default, 1 variable, 2 fixed
    int Style = 0;    // 1 bold, 2 italic, 4 underline, 8 strike-out
    TColor Color = TColor(0xFF000008);
    int Height = -13;
    int Orientation = 0;  // tenths of a degree; the editor draws text unrotated
    int Size = 10;
    void SetSize(int points);
    void SetHeight(int pixels);
    QFont ToQFont() const;
    bool operator==(const TFont&) const = default;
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

class TSynEdit;

// The line-number margin: our own strip left of the text, so leading zeros, a first number,
// a gradient and a border style can be drawn the way the settings describe them.
class TSynGutter : public QWidget {
    Q_OBJECT
public:
    explicit TSynGutter(TSynEdit* edit);

    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool v);
    TColor BorderColor() const { return m_borderColor; }
    void SetBorderColor(TColor v);
    TSynGutterBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TSynGutterBorderStyle v);
    TColor Color() const { return m_color; }
    void SetColor(TColor v);
    int DigitCount() const { return m_digitCount; }
    void SetDigitCount(int v);
    bool Gradient() const { return m_gradient; }
    void SetGradient(bool v);
    TColor GradientEndColor() const { return m_gradientEnd; }
    void SetGradientEndColor(TColor v);
    TColor GradientStartColor() const { return m_gradientStart; }
    void SetGradientStartColor(TColor v);
    int GradientSteps() const { return m_gradientSteps; }
    void SetGradientSteps(int v);
    bool LeadingZeros() const { return m_leadingZeros; }
    void SetLeadingZeros(bool v);
    int LineNumberStart() const { return m_lineNumberStart; }
    void SetLineNumberStart(int v);
    bool ShowLineNumbers() const { return m_showLineNumbers; }
    void SetShowLineNumbers(bool v);
    bool UseFontStyle() const { return m_useFontStyle; }
    void SetUseFontStyle(bool v);
    bool Visible() const { return m_visible; }
    void SetVisible(bool v);
    int Width() const { return m_width; }  // used while line numbers are hidden
    void SetWidth(int v);
    bool ZeroStart() const { return m_zeroStart; }
    void SetZeroStart(bool v);
    const TFont& Font() const { return m_font; }
    void SetFont(const TFont& f);

    // The text shown for a 1-based line of a document of lineCount lines.
    QString FormatLineNumber(int line, int lineCount) const;
    // Pixels the strip takes now: 0 when hidden.
    int RealWidth() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    friend class TSynEdit;
    int digits(int lineCount) const;
    QFont paintFont() const;
    void changed();

    TSynEdit* m_edit;
    bool m_autoSize = true, m_gradient = true, m_leadingZeros = false, m_showLineNumbers = true;
    bool m_useFontStyle = true, m_visible = true, m_zeroStart = false;
    TColor m_borderColor = TColor(0xFF000005), m_color = TColor(0xFF00000F);
    TColor m_gradientEnd = TColor(0xFF00000F), m_gradientStart = TColor(0xFF000005);
    TSynGutterBorderStyle m_borderStyle = gbsMiddle;
    int m_digitCount = 4, m_gradientSteps = 48, m_lineNumberStart = 1, m_width = 30;
    TFont m_font{QStringLiteral("Courier New"), 1, 0, 0, -11, 0, 8};
    int m_dragAnchorLine = -1;
};

class TSynEdit : public QWidget {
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

    // --- line breaks: the document's, kept when a document is swapped in ---
    // The break Enter, pasting and inserting add ("\n", "\r\n" or "\r"), and the break that
    // ends the last line, if it has one (see the line model above).
    void SetLineBreaks(QByteArrayView added, QByteArrayView final);
    QByteArray LineBreak() const;
    QByteArray FinalBreak() const { return m_finalBreak; }
    // What follows the text in the file: the final break, else a break in the document's
    // style after the last line, nothing when there are no lines.
    QByteArray ClosingBreak() const;

    // --- the whole text ---
    // Removes all text, marks and undo/redo history; the document is not modified. It is a
    // new document: no lines, LF for new breaks.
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
    // The editor's, not the document's: every document swapped in takes it on.
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly);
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
    void SelectAll();

    // --- what the editing commands build on (TSynEditCommands.cpp) ---
    // Text goes in and out as the document holds it: UTF-8, bytes that are no UTF-8 kept.
    // None of the changing ones touches a read-only document.
    SelectionState Selection() const;
    void SetSelection(const SelectionState& selection);
    // The text under the selection in pieces: one in smNormal, the touched lines without
    // their last break in smLine, one a row in smColumn (the part of its line inside the
    // block, virtual space left out). Empty without a selection.
    std::vector<TextSpan> SelectedSpans() const;
    // SelText() as the document's bytes, with the document's own line breaks.
    QByteArray SelectedBytes() const;
    // Valid until the text next changes.
    std::string_view RangeView(const TextSpan& span) const;
    void ReplaceRange(const TextSpan& span, const QString& text);
    void ReplaceRangeBytes(const TextSpan& span, QByteArrayView bytes);
    // Deletes the selection and puts the text in its place (at the caret without one),
    // in smColumn each line of the text as one row of a block at the old block's top-left
    // corner, otherwise as running text. One undo step; the caret ends behind the new text
    // and nothing is selected. Returns where the new text begins. A text's line breaks
    // become the document's; bytes go in as they are.
    BufferCoord ReplaceSelection(const QString& text);
    BufferCoord ReplaceSelectionBytes(const QByteArray& bytes);
    // The same for text pasted in the selection mode it was copied in: smLine text goes in
    // as whole lines in front of the caret's line.
    BufferCoord PasteText(const QString& text, TSynSelectionMode mode);
    // The Delete key: the selection, else the character at the caret; at or beyond the end
    // of a line the next line joins it, spaces filling up to a caret beyond the end.
    void DeleteChar();
    // Everything between Begin and End is one undo step (they nest).
    void BeginUndoStep();
    void EndUndoStep();
    // Within a step: undoing that step puts this selection back.
    void RestoreOnUndo(const SelectionState& selection);

    // --- byte offsets into the UTF-8 text, for the search (TSynEditBytes.cpp) ---
    qint64 CaretPos() const;
    qint64 PosOf(BufferCoord c) const;  // clamped to the text
    BufferCoord CoordOf(qint64 pos) const;
    // The start of the line holding pos, and that line's end before its break.
    qint64 LineStartPos(qint64 pos) const;
    qint64 LineEndPos(qint64 pos) const;
    // The bytes [from, to), contiguous; valid until the next change.
    std::string_view RangeView(qint64 from, qint64 to);
    // One edit of the text, bytes as they are (line breaks included).
    void ReplaceBytes(qint64 from, qint64 to, std::string_view utf8);
    // Selects from anchor to caret and scrolls the caret into view; keeps the selection mode.
    void SelectRange(qint64 anchor, qint64 caret);
    // The selection's extent: [start, end) of a normal or line selection; for a column block
    // from its first line's start to its last line's end.
    std::pair<qint64, qint64> SelectionRange() const;
    // A column block's left and right display columns (virtual space included), and the
    // bytes [from, to) of the line starting at lineStart that lie between two such columns.
    std::pair<long, long> ColumnBlockColumns() const;
    std::pair<qint64, qint64> ColumnSpan(qint64 lineStart, long left, long right) const;
    // The top-left corner of the character cell at pos, in screen coordinates.
    QPoint ScreenPointOf(qint64 pos) const;
    int LineHeight() const;
    // Puts the caret at pos (no selection) and scrolls it into view; columnsPastEnd places it
    // in the virtual space after a line's end.
    void GoToPosition(qint64 pos, int columnsPastEnd = 0);

    // --- editing ---
    // At most MaxUndo() steps back from the last edit.
    void Undo();
    void Redo();
    bool CanUndo() const;
    bool CanRedo() const;
    bool CanPaste() const;
    void PasteFromClipboard();
    // The selection as SelText() gives it, its breaks as LF (Ctrl+Insert, Shift+Delete).
    void copy();
    void cut();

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

    // --- options, view and colours: what the settings file and the settings dialog set ---
    // Where Scintilla has a switch the option sets it; the rest is built here (the table of
    // what each option does is at the top of TSynEdit.cpp's view part).
    TSynEditorOptions Options() const { return m_options; }
    void SetOptions(TSynEditorOptions options);
    bool HasOption(TSynEditorOption o) const { return (m_options & OptionBit(o)) != 0; }
    void SetOption(TSynEditorOption o, bool on);

    // smLine selects whole lines, smColumn a rectangle of display columns with virtual space.
    TSynSelectionMode SelectionMode() const { return m_selectionMode; }
    void SetSelectionMode(TSynSelectionMode mode);
    TSynEditCaretType InsertCaret() const { return m_insertCaret; }
    void SetInsertCaret(TSynEditCaretType type);
    TSynEditCaretType OverwriteCaret() const { return m_overwriteCaret; }
    void SetOverwriteCaret(TSynEditCaretType type);
    int ExtraLineSpacing() const { return m_extraLineSpacing; }  // pixels added to each line
    void SetExtraLineSpacing(int pixels);
    int MaxScrollWidth() const { return m_maxScrollWidth; }  // columns of horizontal range
    void SetMaxScrollWidth(int columns);
    int MaxUndo() const { return m_maxUndo; }
    void SetMaxUndo(int steps);
    int RightEdge() const { return m_rightEdge; }  // column of the margin line; <= 0 none
    void SetRightEdge(int column);
    TColor RightEdgeColor() const { return m_rightEdgeColor; }
    void SetRightEdgeColor(TColor color);
    TColor ScrollHintColor() const { return m_scrollHintColor; }
    void SetScrollHintColor(TColor color);
    TScrollHintFormat ScrollHintFormat() const { return m_scrollHintFormat; }
    void SetScrollHintFormat(TScrollHintFormat format);
    int TabWidth() const { return m_tabWidth; }
    void SetTabWidth(int columns);
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool wrap);
    bool WordWrapGlyphVisible() const { return m_glyphVisible; }
    void SetWordWrapGlyphVisible(bool visible);
    // Kept for the settings file: the glyph is drawn by Scintilla, not from a bitmap.
    TColor WordWrapGlyphMaskColor() const { return m_glyphMaskColor; }
    void SetWordWrapGlyphMaskColor(TColor color) { m_glyphMaskColor = color; }
    TColor ActiveLineColor() const { return m_activeLineColor; }  // clNone: no highlight
    void SetActiveLineColor(TColor color);
    TColor Color() const { return m_color; }  // background
    void SetColor(TColor color);
    TColor SelectedBackground() const { return m_selBack; }
    TColor SelectedForeground() const { return m_selFore; }
    void SetSelectedColor(TColor background, TColor foreground);
    const TFont& Font() const { return m_font; }
    void SetFont(const TFont& font);
    TSynGutter* Gutter() const { return m_gutter; }

    // The scroll hint's text for the present scroll position ("Top Line: 12", "12 - 40").
    // topDisplayLine: the first display line shown, -1 for the present one.
    QString ScrollHintText(int topDisplayLine = -1) const;
    // Where the caret is drawn, in viewport pixels; empty when no caret shows.
    QRect CaretRect() const;
    // The text area's default look, for a highlighter to start from.
    QColor TextColor() const;
    QColor BackgroundColor() const;

signals:
    void documentReplaced();
    // Files dropped on the editor while eoDropFiles is on.
    void filesDropped(const QStringList& paths);
    // Font or colours changed: a highlighter takes the new defaults.
    void viewChanged();

protected:
    bool event(QEvent* e) override;  // every key goes to the editor, Tab included
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    friend class TSynGutter;
    friend class EditorStyling;
    friend class detail::ScintillaView;
    friend class detail::EditorAccessible;
    friend struct EditorProbe;

    // Scintilla's message interface, for the files of this folder.
    template <typename W = std::uintptr_t, typename L = std::intptr_t>
    requires(std::is_integral_v<W> || std::is_enum_v<W>) &&
        (std::is_integral_v<L> || std::is_enum_v<L>)std::intptr_t
        SendScintilla(unsigned msg, W w = 0, L l = 0) const
    {
        return sendRaw(msg, std::uintptr_t(w), std::intptr_t(l));
    }
    std::intptr_t SendScintilla(unsigned msg, std::uintptr_t w, const char* l) const;
    std::intptr_t SendScintilla(unsigned msg, std::uintptr_t w, const QColor& c) const;
    std::intptr_t SendScintilla(unsigned msg, const QColor& c) const;
    std::intptr_t sendRaw(unsigned msg, std::uintptr_t w, std::intptr_t l) const;
    std::string_view bytesIn(long start, long end) const;  // the document's bytes [start, end)
    QWidget* viewport() const;
    QScrollBar* verticalScrollBar() const;
    QScrollBar* horizontalScrollBar() const;

    long positionOf(BufferCoord c) const;
    BufferCoord coordOf(long pos) const;
    long unitsBefore(long line, long lineStart, long pos) const;  // UTF-16 units of [lineStart, pos)
    long positionAtUnits(long line, long lineStart, long units) const;
    void markUnitsTo(long line, long lineStart, long pos) const;
    void forgetUnitsFrom(long position) const;  // the text from position on changed
    // Document offsets in UTF-16 units, through Scintilla's UTF-16 line index (built on
    // first use, that is once an assistive technology asks).
    long offsetOf(long pos);
    long positionOfOffset(long offset);
    void accessibleTextChanged(bool inserted, long position, const QByteArray& text);
    void accessibleCaretMoved();
    void prepareDocument();
    void initKeyMap();
    std::pair<long, long> blockLines() const;

    // what the view's events do (the view forwards them here)
    void handleKey(QKeyEvent* e);
    void handleInputMethod(QInputMethodEvent* e);
    void handleMousePress(QMouseEvent* e);
    void paintCaret(QPaintEvent* e);
    void updateUnpainted(const QRect& r);
    bool blinkInPlace(QPaintEvent* e);
    void invertCaret(const QRegion& clip);
    void handleFocus(bool in);
    void handleDragEnter(QDragEnterEvent* e);
    void handleDragMove(QDragMoveEvent* e);
    void handleDrop(QDropEvent* e);

    // view part (the second half of TSynEdit.cpp)
    void initView();
    void applyDocumentView();
    void applyColors();
    void applyFont();
    void applyScrollBars();
    void applyScrollWidth();
    void applyVirtualSpace();
    void updateGutterGeometry();
    void onUpdateUi(int updated);
    void onModified(int type, long position, const QByteArray& text);
    void onCharAdded(int ch);
    void updateLineModeMarks();
    void restartCaret();
    void keepPlainStyled();
    void trimEditedLines();
    bool smartTabDelete();
    void enhancedEnd(bool extend);
    void pageMove(int direction, bool extend);
    bool smartTab();
    int charWidth() const;
    void showScrollHint();
    struct ColumnBlock {
        long firstLine = 0, lastLine = 0;
        long left = 0, right = 0;  // display columns, virtual space included
    };
    ColumnBlock columnBlock() const;          // the block between anchor and caret
    QByteArray columnBytes(bool trim) const;  // the block's rows, padded to its width unless trim
    QString lineText() const;
    std::pair<long, long> wholeLinesSpan() const;  // the selected lines, breaks included
    void selectWholeLines();
    void afterUserAction(bool verticalMove);
    // TSynEditCommands.cpp
    struct Spot {
        long pos = 0, virtualSpace = 0;
    };
    enum class InsertAs { Running, WholeLines, Rows };
    BufferCoord replaceSelectionAs(const QByteArray& bytes, InsertAs as);
    Spot deleteSelection();
    long insertWholeLines(Spot at, QByteArray bytes);
    long insertRows(Spot at, const QByteArray& bytes);
    long replaceBytes(long start, long end, QByteArrayView bytes);
    long replaceChangedBytes(long start, long end, QByteArrayView bytes);
    QByteArray documentBytes(const QString& text) const;
    void applyUndoneSelection();
    QObject* m_undoSelections = nullptr;
    void startBlockAtPoint(QPoint at);

    detail::ScintillaView* m_view = nullptr;
    // UTF-16 units at points of one long line, so a column costs a few KiB of counting
    // whatever the line's length: (position, units from the line start) pairs.
    mutable long m_unitsLine = -1;
    mutable std::vector<std::pair<long, long>> m_unitMarks;
    bool m_forcedModified = false;
    bool m_readOnly = false;
    int m_eolMode = 2;  // SC_EOL_LF
    QByteArray m_finalBreak;
    bool m_clipboardHasText = false;

    TSynEditorOptions m_options = 0;
    TSynSelectionMode m_selectionMode = smNormal;
    TSynEditCaretType m_insertCaret = ctVerticalLine, m_overwriteCaret = ctBlock;
    int m_extraLineSpacing = 0, m_maxScrollWidth = 1024, m_maxUndo = 1024, m_rightEdge = 80;
    int m_tabWidth = 8;
    TColor m_rightEdgeColor = 0xC0C0C0, m_scrollHintColor = TColor(0xFF000018);
    TColor m_activeLineColor = TColor(0xFF000018), m_color = TColor(0xFF000005);
    TColor m_selBack = TColor(0xFF00000D), m_selFore = TColor(0xFF00000E), m_glyphMaskColor = clNone;
    TScrollHintFormat m_scrollHintFormat = shfTopToBottom;
    bool m_wordWrap = false, m_glyphVisible = true;
    TFont m_font;
    TSynGutter* m_gutter = nullptr;
    QWidget* m_scrollHint = nullptr;
    QTimer* m_caretTimer = nullptr;
    bool m_caretOn = true;
    QRect m_caretShown;           // last caret rectangle painted
    bool m_caretPainted = false;  // the caret is on screen in m_caretShown
    bool m_blinkPending = false;  // the caret timer asked for the next paint
    QRegion m_painting;           // what Scintilla is painting right now, else empty
    int m_undone = 0;             // steps undone since the last edit
    bool m_userInput = false;     // inside a key press or input-method event
    bool m_trimming = false;
    bool m_typed = false;                    // the present user action changed the text
    std::vector<long> m_editedLines;         // lines the user typed on, trimmed once the caret leaves
    bool m_accessibilityIndex = false;       // Scintilla keeps a UTF-16 line index for it
    long m_markFirst = -1, m_markLast = -1;  // lines carrying the line-mode mark
};

}  // namespace platform
