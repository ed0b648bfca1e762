// ---------------------------------------------------------------------------------------
// The view: options, selection modes, carets, gutter, scroll hint, colours and fonts.
//
// The 27 options, and what each does here ("Scintilla" = a switch of Scintilla's own;
// "ours" = built in this file):
//
// | option                   | effect                                                        |
// |--------------------------|---------------------------------------------------------------|
// | eoAltSetsColumnMode      | Alt+drag (Scintilla's rectangle modifier) and Alt+Shift+keys  |
// |                          | (ours) make a rectangle; off: Alt adds nothing                |
// | eoAutoIndent             | ours: Enter copies the leading blanks of the line before      |
// | eoAutoSizeMaxScrollWidth | the scroll range grows to the longest line (Scintilla width   |
// |                          | tracking)                                                     |
// | eoDisableScrollArrows    | ours: a scroll bar with nothing to scroll is disabled         |
// | eoDragDropEditing        | dragging the selection moves it (Scintilla); off: ours turns  |
// |                          | a press inside the selection into a plain click, and text     |
// |                          | dragged from elsewhere is refused                             |
// | eoDropFiles              | ours: files dropped on the editor go out as filesDropped();   |
// |                          | off: they pass on to the window                               |
// | eoEnhanceHomeKey         | Home goes to the first non-blank, then to column 1 (Scintilla |
// |                          | VCHome); off: straight to column 1                            |
// | eoEnhanceEndKey          | ours: End goes to the last non-blank, then to the line end    |
// | eoGroupUndo              | typing undoes as one step (Scintilla coalescing); off: ours   |
// |                          | closes the undo step after every key                          |
// | eoHalfPageScroll         | ours: PgUp/PgDn move half a page                              |
// | eoHideShowScrollbars     | scroll bars only when needed; off: always shown               |
// | eoKeepCaretX             | Up/Down keep the caret's column across short lines            |
// |                          | (Scintilla); off: ours lets a short line set the new column   |
// | eoNoCaret                | ours: no caret is drawn                                       |
// | eoNoSelection            | ours: every selection collapses to the caret                  |
// | eoRightMouseMovesCursor  | ours: a right click outside the selection moves the caret     |
// | eoScrollByOneLess        | ours: a page move keeps one line of the old page              |
// | eoScrollHintFollows      | ours: the scroll hint follows the mouse, else sits top right  |
// | eoScrollPastEof          | the last line may scroll to the top (Scintilla end-at-last-   |
// |                          | line off)                                                     |
// | eoScrollPastEol          | the caret goes past the line end (Scintilla virtual space)    |
// | eoShowScrollHint         | ours: a tip with the line numbers while the thumb is dragged  |
// | eoShowSpecialChars       | spaces, tabs and line ends shown (Scintilla view WS and EOL)  |
// | eoSmartTabDelete         | ours: Backspace in leading blanks goes back to the indent of  |
// |                          | the nearest line above that is indented less                  |
// | eoSmartTabs              | ours: Tab goes to the next word start of the line above       |
// | eoSpecialLineDefaultFg   | nothing to do: the only special line is the active line, and  |
// |                          | it changes the background alone                               |
// | eoTabIndent              | ours: Tab and Shift+Tab indent and unindent a selected block  |
// |                          | (the Indent command does so itself); off: Tab replaces it     |
// | eoTabsToSpaces           | Tab inserts spaces (Scintilla use-tabs off)                   |
// | eoTrimTrailingSpaces     | ours: a line the user typed on loses its trailing blanks when |
// |                          | the caret leaves it; column blocks are not padded             |
//
// Selection modes: smNormal is Scintilla's stream selection; smLine keeps it and draws and
// hands out whole lines (a background marker on the visible lines of the block); smColumn
// makes every selection a Scintilla rectangle with virtual space. The caret is ours too:
// Scintilla has no horizontal-line or half-block shape, so its own caret is off and the
// four shapes are painted over the text.
// ---------------------------------------------------------------------------------------

#include <QAccessible>

#include "platform/editor/TSynEditPrivate.h"

namespace platform {
using namespace detail;

// --- set-up ---

void TSynEdit::initView()
{
    m_gutter = new TSynGutter(this);
    for (int margin = 0; margin < 5; ++margin) SendScintilla(SCI_SETMARGINWIDTHN, margin, 0);
    SendScintilla(SCI_SETCARETSTYLE, CARETSTYLE_INVISIBLE);
    // Scintilla's own blink would repaint the caret's whole line twice a second; ours
    // repaints nothing at all (see blinkInPlace), so the line may be megabytes long.
    SendScintilla(SCI_SETCARETPERIOD, 0);
    // Scintilla paints every pixel it is asked for: nothing needs erasing first, and the
    // pixels of the last paint stay for the caret to be inverted in place.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    SendScintilla(SCI_SETCARETLINEVISIBLEALWAYS, 1);
    SendScintilla(SCI_MARKERDEFINE, kLineModeMarker, SC_MARK_BACKGROUND);

    m_caretTimer = new QTimer(this);
    connect(m_caretTimer, &QTimer::timeout, this, [this] {
        m_caretOn = !m_caretOn;
        m_blinkPending = true;
        viewport()->update(m_caretShown.isValid() ? m_caretShown : CaretRect());
    });
    connect(m_view, &ScintillaEditBase::updateUi, this, [this](Scintilla::Update u) { onUpdateUi(int(u)); });
    connect(m_view, &ScintillaEditBase::modified, this,
            [this](Scintilla::ModificationFlags type, Scintilla::Position position, Scintilla::Position,
                   Scintilla::Position, const QByteArray& text) { onModified(int(type), position, text); });
    connect(m_view, &ScintillaEditBase::charAdded, this, [this](int ch) { onCharAdded(ch); });
    connect(m_view, &ScintillaEditBase::styleNeeded, this, [this] { keepPlainStyled(); });

    QScrollBar* vsb = verticalScrollBar();
    connect(vsb, &QScrollBar::sliderPressed, this, [this] { showScrollHint(); });
    connect(vsb, &QScrollBar::sliderMoved, this, [this](int value) {
        if (m_scrollHint && m_scrollHint->isVisible()) {
            static_cast<QLabel*>(m_scrollHint)->setText(ScrollHintText(value));
            showScrollHint();
        }
    });
    connect(vsb, &QScrollBar::sliderReleased, this, [this] {
        if (m_scrollHint) m_scrollHint->hide();
    });
    for (QScrollBar* sb : {verticalScrollBar(), horizontalScrollBar()})
        connect(sb, &QScrollBar::rangeChanged, this, [this, sb](int min, int max) {
            sb->setEnabled(!HasOption(eoDisableScrollArrows) || max > min);
        });

    SetOptions(OptionBit(eoAutoIndent) | OptionBit(eoDisableScrollArrows) | OptionBit(eoDragDropEditing) |
               OptionBit(eoEnhanceEndKey) | OptionBit(eoGroupUndo) | OptionBit(eoHideShowScrollbars) |
               OptionBit(eoRightMouseMovesCursor) | OptionBit(eoScrollHintFollows) |
               OptionBit(eoShowScrollHint) | OptionBit(eoSmartTabDelete) | OptionBit(eoSmartTabs) |
               OptionBit(eoTrimTrailingSpaces));
    SetRightEdge(m_rightEdge);
    applyFont();
    restartCaret();
}

void TSynEdit::applyDocumentView()
{
    // Tab width and tabs-or-spaces belong to Scintilla's document, so a new one needs them.
    SendScintilla(SCI_SETTABWIDTH, std::uintptr_t(m_tabWidth));
    SendScintilla(SCI_SETINDENT, 0);
    SendScintilla(SCI_SETUSETABS, HasOption(eoTabsToSpaces) ? 0 : 1);
    m_undone = 0;
    m_editedLines.clear();
    m_markFirst = m_markLast = -1;
    if (m_gutter) updateGutterGeometry();
}

void TSynEdit::SetOptions(TSynEditorOptions options)
{
    m_options = options & ((TSynEditorOptions(1) << 27) - 1);
    SendScintilla(SCI_SETENDATLASTLINE, HasOption(eoScrollPastEof) ? 0 : 1);
    SendScintilla(SCI_SETVIEWWS, HasOption(eoShowSpecialChars) ? SCWS_VISIBLEALWAYS : SCWS_INVISIBLE);
    SendScintilla(SCI_SETVIEWEOL, HasOption(eoShowSpecialChars) ? 1 : 0);
    SendScintilla(SCI_SETUSETABS, HasOption(eoTabsToSpaces) ? 0 : 1);
    applyVirtualSpace();
    applyScrollWidth();
    applyScrollBars();
    // Scintilla's widget makes a rectangle while its modifier is held: Alt, or with the
    // option off a key no desktop leaves to a program's mouse (Super).
    SendScintilla(SCI_SETRECTANGULARSELECTIONMODIFIER,
                  HasOption(eoAltSetsColumnMode) ? SCMOD_ALT : SCMOD_SUPER);
    if (HasOption(eoNoSelection) && SendScintilla(SCI_GETSELECTIONEMPTY) == 0)
        SendScintilla(SCI_SETEMPTYSELECTION, SendScintilla(SCI_GETCURRENTPOS));
    restartCaret();
}

void TSynEdit::SetOption(TSynEditorOption o, bool on)
{
    SetOptions(on ? (m_options | OptionBit(o)) : (m_options & ~OptionBit(o)));
}

void TSynEdit::applyVirtualSpace()
{
    SendScintilla(SCI_SETVIRTUALSPACEOPTIONS,
                  SCVS_RECTANGULARSELECTION | (HasOption(eoScrollPastEol) ? SCVS_USERACCESSIBLE : 0));
}

void TSynEdit::applyScrollBars()
{
    const Qt::ScrollBarPolicy policy =
        HasOption(eoHideShowScrollbars) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn;
    m_view->setVerticalScrollBarPolicy(policy);
    m_view->setHorizontalScrollBarPolicy(policy);
    for (QScrollBar* sb : {verticalScrollBar(), horizontalScrollBar()})
        sb->setEnabled(!HasOption(eoDisableScrollArrows) || sb->maximum() > sb->minimum());
}

int TSynEdit::charWidth() const
{
    return std::max(1, int(SendScintilla(SCI_TEXTWIDTH, STYLE_DEFAULT, "0")));
}

void TSynEdit::applyScrollWidth()
{
    const qint64 pixels = qint64(std::max(m_maxScrollWidth, 1)) * charWidth();
    SendScintilla(SCI_SETSCROLLWIDTH, std::uintptr_t(std::min<qint64>(pixels, 1 << 24)));
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, HasOption(eoAutoSizeMaxScrollWidth) ? 1 : 0);
}

// The gutter stands left of the Scintilla view, not in a margin of its viewport: Scintilla's
// Qt widget takes the viewport's position in its parent for the origin of its text.
void TSynEdit::updateGutterGeometry()
{
    if (!m_gutter) return;
    const int w = std::min(m_gutter->RealWidth(), std::max(0, width() - 1));
    m_gutter->setGeometry(0, 0, w, height());
    m_gutter->QWidget::setVisible(w > 0);
    const QRect rest(w, 0, width() - w, height());
    if (m_view->geometry() != rest) m_view->setGeometry(rest);
}

void TSynEdit::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    updateGutterGeometry();
}

// --- properties ---

void TSynEdit::SetSelectionMode(TSynSelectionMode mode)
{
    if (mode < smNormal || mode > smColumn) mode = smNormal;
    const bool rect = SendScintilla(SCI_SELECTIONISRECTANGLE) != 0;
    if (mode == smColumn && !rect && SendScintilla(SCI_GETSELECTIONEMPTY) == 0) {
        const long anchor = SendScintilla(SCI_GETANCHOR), caret = SendScintilla(SCI_GETCURRENTPOS);
        SendScintilla(SCI_SETRECTANGULARSELECTIONANCHOR, anchor);
        SendScintilla(SCI_SETRECTANGULARSELECTIONCARET, caret);
    } else if (mode != smColumn && rect) {
        const long anchor = SendScintilla(SCI_GETRECTANGULARSELECTIONANCHOR);
        const long caret = SendScintilla(SCI_GETRECTANGULARSELECTIONCARET);
        SendScintilla(SCI_SETSEL, anchor, caret);
    }
    m_selectionMode = mode;
    applyColors();
    updateLineModeMarks();
    viewport()->update();
}

void TSynEdit::SetInsertCaret(TSynEditCaretType type)
{
    m_insertCaret = std::clamp(type, ctVerticalLine, ctBlock);
    restartCaret();
}

void TSynEdit::SetOverwriteCaret(TSynEditCaretType type)
{
    m_overwriteCaret = std::clamp(type, ctVerticalLine, ctBlock);
    restartCaret();
}

void TSynEdit::SetExtraLineSpacing(int pixels)
{
    m_extraLineSpacing = pixels;
    // Half above, half below, so the text stays centred in its taller line.
    SendScintilla(SCI_SETEXTRAASCENT, std::uintptr_t(pixels / 2));
    SendScintilla(SCI_SETEXTRADESCENT, std::uintptr_t(pixels - pixels / 2));
    m_gutter->update();
    restartCaret();
}

void TSynEdit::SetMaxScrollWidth(int columns)
{
    m_maxScrollWidth = std::max(columns, 1);
    applyScrollWidth();
}

void TSynEdit::SetMaxUndo(int steps)
{
    m_maxUndo = std::max(steps, 0);
}

void TSynEdit::SetRightEdge(int column)
{
    m_rightEdge = column;
    SendScintilla(SCI_SETEDGEMODE, column > 0 ? EDGE_LINE : EDGE_NONE);
    SendScintilla(SCI_SETEDGECOLUMN, std::uintptr_t(std::max(column, 0)));
}

void TSynEdit::SetRightEdgeColor(TColor color)
{
    m_rightEdgeColor = color;
    applyColors();
}

void TSynEdit::SetScrollHintColor(TColor color)
{
    m_scrollHintColor = color;
    applyColors();
}

void TSynEdit::SetScrollHintFormat(TScrollHintFormat format)
{
    m_scrollHintFormat = format == shfTopToBottom ? shfTopToBottom : shfTopLineOnly;
}

void TSynEdit::SetTabWidth(int columns)
{
    m_tabWidth = std::clamp(columns, 1, 256);
    SendScintilla(SCI_SETTABWIDTH, std::uintptr_t(m_tabWidth));
    restartCaret();
}

void TSynEdit::SetWordWrap(bool wrap)
{
    m_wordWrap = wrap;
    SendScintilla(SCI_SETWRAPMODE, wrap ? SC_WRAP_WORD : SC_WRAP_NONE);
    m_gutter->update();
}

void TSynEdit::SetWordWrapGlyphVisible(bool visible)
{
    m_glyphVisible = visible;
    SendScintilla(SCI_SETWRAPVISUALFLAGS, visible ? SC_WRAPVISUALFLAG_END : SC_WRAPVISUALFLAG_NONE);
}

void TSynEdit::SetActiveLineColor(TColor color)
{
    m_activeLineColor = color;
    applyColors();
}

void TSynEdit::SetColor(TColor color)
{
    m_color = color;
    applyFont();
}

void TSynEdit::SetSelectedColor(TColor background, TColor foreground)
{
    m_selBack = background;
    m_selFore = foreground;
    applyColors();
}

void TSynEdit::SetFont(const TFont& font)
{
    m_font = font;
    applyFont();
}

QColor TSynEdit::TextColor() const
{
    const QColor c = ResolveColor(m_font.Color, palette());
    return c.isValid() ? c : palette().color(QPalette::Text);
}

QColor TSynEdit::BackgroundColor() const
{
    const QColor c = ResolveColor(m_color, palette());
    return c.isValid() ? c : palette().color(QPalette::Base);
}

void TSynEdit::applyFont()
{
    const QFont qf = m_font.ToQFont();
    // Scintilla builds its own QFont from a family name without our fallback hint, so it
    // gets the family that font matching actually chose.
    const QByteArray family = QFontInfo(qf).family().toUtf8();
    const double points = qf.pixelSize() * 72.0 / std::max(1, logicalDpiY());
    SendScintilla(SCI_STYLESETFONT, STYLE_DEFAULT, family.constData());
    SendScintilla(SCI_STYLESETSIZEFRACTIONAL, STYLE_DEFAULT,
                  long(std::lround(points * int(SC_FONT_SIZE_MULTIPLIER))));
    SendScintilla(SCI_STYLESETBOLD, STYLE_DEFAULT, (m_font.Style & 1) ? 1L : 0L);
    SendScintilla(SCI_STYLESETITALIC, STYLE_DEFAULT, (m_font.Style & 2) ? 1L : 0L);
    SendScintilla(SCI_STYLESETUNDERLINE, STYLE_DEFAULT, (m_font.Style & 4) ? 1L : 0L);
    SendScintilla(SCI_STYLESETFORE, STYLE_DEFAULT, TextColor());
    SendScintilla(SCI_STYLESETBACK, STYLE_DEFAULT, BackgroundColor());
    // Scintilla measures ASCII once per style when told the font may be fixed-pitch, and
    // then lays out long lines without asking Qt for every run of text.
    SendScintilla(SCI_STYLESETCHECKMONOSPACED, STYLE_DEFAULT, 1);
    SendScintilla(SCI_STYLECLEARALL);
    applyColors();
    applyScrollWidth();
    updateGutterGeometry();
    m_gutter->update();
    restartCaret();
    emit viewChanged();
}

void TSynEdit::applyColors()
{
    const QPalette& pal = palette();
    const QColor active = ResolveColor(m_activeLineColor, pal);
    const bool lineBlock = m_selectionMode == smLine && SendScintilla(SCI_GETSELECTIONEMPTY) == 0;
    SendScintilla(SCI_SETCARETLINEVISIBLE, active.isValid() && !lineBlock ? 1 : 0);
    if (active.isValid()) SendScintilla(SCI_SETCARETLINEBACK, active);
    const QColor back = ResolveColor(m_selBack, pal), fore = ResolveColor(m_selFore, pal);
    SendScintilla(SCI_SETSELBACK, back.isValid() ? 1 : 0,
                  back.isValid() ? back : pal.color(QPalette::Highlight));
    // Whole lines keep their text colours: the part Scintilla selects must look the same.
    const bool useFore = fore.isValid() && m_selectionMode != smLine;
    SendScintilla(SCI_SETSELFORE, useFore ? 1 : 0,
                  fore.isValid() ? fore : pal.color(QPalette::HighlightedText));
    SendScintilla(SCI_MARKERSETBACK, kLineModeMarker, back.isValid() ? back : pal.color(QPalette::Highlight));
    const QColor edge = ResolveColor(m_rightEdgeColor, pal);
    SendScintilla(SCI_SETEDGECOLOUR, edge.isValid() ? edge : pal.color(QPalette::Mid));
    if (m_gutter) m_gutter->update();
}

void TSynEdit::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::StyleChange) applyFont();
    // Selection colours follow the window's active or inactive colour group.
    else if (e->type() == QEvent::ActivationChange || e->type() == QEvent::EnabledChange)
        applyColors();
}

// --- notifications ---

void TSynEdit::onModified(int type, long position, const QByteArray& text)
{
    if (!(type & (SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT))) return;
    forgetUnitsFrom(position);
    keepPlainStyled();
    if (QAccessible::isActive()) accessibleTextChanged(type & SC_MOD_INSERTTEXT, position, text);
    if (m_trimming || !(type & SC_PERFORMED_USER) || !m_userInput) return;
    m_typed = true;
    const long line = SendScintilla(SCI_LINEFROMPOSITION, std::uintptr_t(position));
    if (std::find(m_editedLines.begin(), m_editedLines.end(), line) == m_editedLines.end())
        m_editedLines.push_back(line);
}

// A document without styles is never styled, so Scintilla would ask for styles before every
// paint after an edit, and count each asking as a change of styles: every cached line layout
// would then be compared anew with the text, a whole line of megabytes included. Its text
// counts as styled to its end instead.
void TSynEdit::keepPlainStyled()
{
    if (SendScintilla(SCI_GETDOCUMENTOPTIONS) & SC_DOCUMENTOPTION_STYLES_NONE)
        SendScintilla(SCI_STARTSTYLING, SendScintilla(SCI_GETLENGTH));
}

// Enter with eoAutoIndent: the new line starts with the indentation of the one before it.
void TSynEdit::onCharAdded(int ch)
{
    if (!HasOption(eoAutoIndent) || (ch != '\n' && ch != '\r')) return;
    const long pos = SendScintilla(SCI_GETCURRENTPOS);
    const long line = SendScintilla(SCI_LINEFROMPOSITION, pos);
    if (line == 0 || pos != SendScintilla(SCI_POSITIONFROMLINE, line)) return;  // CR of a CR LF
    const long prevStart = SendScintilla(SCI_POSITIONFROMLINE, line - 1);
    const long indentEnd = SendScintilla(SCI_GETLINEINDENTPOSITION, line - 1);
    if (indentEnd <= prevStart) return;
    const std::string indent(bytesIn(prevStart, indentEnd));
    SendScintilla(SCI_REPLACESEL, 0, indent.c_str());
}

void TSynEdit::onUpdateUi(int updated)
{
    if (updated & SC_UPDATE_SELECTION) {
        if (HasOption(eoNoSelection) && SendScintilla(SCI_GETSELECTIONEMPTY) == 0)
            SendScintilla(SCI_SETEMPTYSELECTION, SendScintilla(SCI_GETCURRENTPOS));
        else if (m_selectionMode == smColumn && SendScintilla(SCI_SELECTIONISRECTANGLE) == 0 &&
                 SendScintilla(SCI_GETSELECTIONEMPTY) == 0)
            SetSelectionMode(smColumn);  // a stream selection made by a command becomes a block
        restartCaret();
        if (QAccessible::isActive()) accessibleCaretMoved();
    }
    if (updated & (SC_UPDATE_V_SCROLL | SC_UPDATE_H_SCROLL))
        updateUnpainted(viewport()->rect());  // the caret moved with the text
    if (updated & SC_UPDATE_CONTENT) updateGutterGeometry();
    if (m_selectionMode == smLine) {
        updateLineModeMarks();
        applyColors();
    }
    m_gutter->update();
}

void TSynEdit::updateLineModeMarks()
{
    long first = -1, last = -1;
    if (m_selectionMode == smLine && SendScintilla(SCI_GETSELECTIONEMPTY) == 0) {
        first = SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETSELECTIONSTART));
        last = SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETSELECTIONEND));
        // Only the lines on screen carry the mark, so a huge block costs nothing.
        const long top = SendScintilla(SCI_GETFIRSTVISIBLELINE);
        const long vFirst = SendScintilla(SCI_DOCLINEFROMVISIBLE, top);
        const long vLast = SendScintilla(SCI_DOCLINEFROMVISIBLE, top + SendScintilla(SCI_LINESONSCREEN) + 1);
        first = std::max(first, vFirst);
        last = std::min(last, vLast);
        if (first > last) first = last = -1;
    }
    if (first == m_markFirst && last == m_markLast) return;
    for (long l = m_markFirst; l >= 0 && l <= m_markLast; ++l)
        SendScintilla(SCI_MARKERDELETE, l, kLineModeMarker);
    for (long l = first; l >= 0 && l <= last; ++l) SendScintilla(SCI_MARKERADD, l, kLineModeMarker);
    m_markFirst = first;
    m_markLast = last;
}

void TSynEdit::trimEditedLines()
{
    if (m_editedLines.empty()) return;
    const long caretLine = SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETCURRENTPOS));
    std::vector<long> keep;
    std::sort(m_editedLines.begin(), m_editedLines.end(), std::greater<>());
    const long lines = SendScintilla(SCI_GETLINECOUNT);
    for (long line : m_editedLines) {
        if (line == caretLine) {
            keep.push_back(line);
            continue;
        }
        if (line >= lines || !HasOption(eoTrimTrailingSpaces) || ReadOnly()) continue;
        const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
        const long end = SendScintilla(SCI_GETLINEENDPOSITION, line);
        long p = end;
        while (p > start && isBlank(char(SendScintilla(SCI_GETCHARAT, p - 1)))) --p;
        if (p == end) continue;
        m_trimming = true;
        SendScintilla(SCI_DELETERANGE, p, end - p);
        m_trimming = false;
    }
    m_editedLines = keep;
}

// After a key or a click of the user: what the options ask once the editor has acted.
void TSynEdit::afterUserAction(bool verticalMove)
{
    if (verticalMove && !HasOption(eoKeepCaretX)) SendScintilla(SCI_CHOOSECARETX);
    if (m_typed && !HasOption(eoGroupUndo)) {
        // An empty undo group closes the step, so the next key starts a new one.
        SendScintilla(SCI_BEGINUNDOACTION);
        SendScintilla(SCI_ENDUNDOACTION);
    }
    m_typed = false;
    trimEditedLines();
    if (HasOption(eoNoSelection) && SendScintilla(SCI_GETSELECTIONEMPTY) == 0)
        SendScintilla(SCI_SETEMPTYSELECTION, SendScintilla(SCI_GETCURRENTPOS));
    if (m_selectionMode == smColumn && SendScintilla(SCI_SELECTIONISRECTANGLE) == 0 &&
        SendScintilla(SCI_GETSELECTIONEMPTY) == 0)
        SetSelectionMode(smColumn);
    if (m_selectionMode == smLine) {
        updateLineModeMarks();
        applyColors();
    }
    restartCaret();
}

}  // namespace platform
