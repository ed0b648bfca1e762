// Keys, mouse, drops, the caret and the scroll hint of the editor control.
#include "platform/editor/TSynEditPrivate.h"

namespace platform {
using namespace detail;

// --- keys ---

bool TSynEdit::event(QEvent* e)
{
    // QWidget would turn Tab into a focus move before the key reached the editor.
    if (e->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return e->isAccepted();
    }
    return QWidget::event(e);
}

// Keys sent to the control itself rather than to the view inside it.
void TSynEdit::keyPressEvent(QKeyEvent* e)
{
    handleKey(e);
}

void TSynEdit::handleKey(QKeyEvent* e)
{
    const Qt::KeyboardModifiers mods =
        e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const int key = e->key();
    const bool shift = mods & Qt::ShiftModifier;
    const bool alt = mods & Qt::AltModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    const bool nav = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up ||
                     key == Qt::Key_Down || key == Qt::Key_Home || key == Qt::Key_End ||
                     key == Qt::Key_PageUp || key == Qt::Key_PageDown;
    m_userInput = true;
    bool vertical =
        key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
    bool handled = false;
    if (nav && !ctrl) {
        // none, stream or rectangle extension of the selection
        enum { Move, Stream, Rect } how = Move;
        if (shift)
            how = (m_selectionMode == smColumn || (alt && HasOption(eoAltSetsColumnMode))) ? Rect : Stream;
        else if (alt)
            how = Rect;  // Alt alone: leave it to Scintilla
        if (!(alt && !shift)) {
            handled = true;
            auto pick = [&](long move, long stream, long rect) {
                SendScintilla(how == Move ? move : how == Stream ? stream : rect);
            };
            switch (key) {
                case Qt::Key_Left:
                    pick(SCI_CHARLEFT, SCI_CHARLEFTEXTEND, SCI_CHARLEFTRECTEXTEND);
                    break;
                case Qt::Key_Right:
                    pick(SCI_CHARRIGHT, SCI_CHARRIGHTEXTEND, SCI_CHARRIGHTRECTEXTEND);
                    break;
                case Qt::Key_Up:
                    pick(SCI_LINEUP, SCI_LINEUPEXTEND, SCI_LINEUPRECTEXTEND);
                    break;
                case Qt::Key_Down:
                    pick(SCI_LINEDOWN, SCI_LINEDOWNEXTEND, SCI_LINEDOWNRECTEXTEND);
                    break;
                case Qt::Key_Home:
                    if (HasOption(eoEnhanceHomeKey))
                        pick(SCI_VCHOME, SCI_VCHOMEEXTEND, SCI_VCHOMERECTEXTEND);
                    else
                        pick(SCI_HOME, SCI_HOMEEXTEND, SCI_HOMERECTEXTEND);
                    break;
                case Qt::Key_End:
                    if (HasOption(eoEnhanceEndKey))
                        enhancedEnd(how != Move);
                    else
                        pick(SCI_LINEEND, SCI_LINEENDEXTEND, SCI_LINEENDRECTEXTEND);
                    break;
                case Qt::Key_PageUp:
                    pageMove(-1, how != Move);
                    break;
                case Qt::Key_PageDown:
                    pageMove(1, how != Move);
                    break;
                default:
                    handled = false;
            }
        }
    } else if (key == Qt::Key_Backspace && mods == Qt::NoModifier && HasOption(eoSmartTabDelete) &&
               !ReadOnly()) {
        handled = smartTabDelete();
    } else if ((key == Qt::Key_Insert && mods == Qt::ControlModifier) ||
               (key == Qt::Key_Delete && mods == Qt::ShiftModifier)) {
        // Scintilla's own copy would hand out the document's breaks, not LF.
        key == Qt::Key_Insert ? copy() : cut();
        handled = true;
    }
    if (!handled)
        m_view->baseKeyPress(e);
    else
        e->accept();
    m_userInput = false;
    afterUserAction(vertical);
}

void TSynEdit::handleInputMethod(QInputMethodEvent* e)
{
    m_userInput = true;
    m_view->baseInputMethod(e);
    m_userInput = false;
    afterUserAction(false);
}

void TSynEdit::enhancedEnd(bool extend)
{
    const long pos = SendScintilla(SCI_GETCURRENTPOS);
    const long line = SendScintilla(SCI_LINEFROMPOSITION, pos);
    const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
    const long end = SendScintilla(SCI_GETLINEENDPOSITION, line);
    long lastChar = end;
    while (lastChar > start && isBlank(char(SendScintilla(SCI_GETCHARAT, lastChar - 1)))) --lastChar;
    const bool inVirtual =
        SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE, SendScintilla(SCI_GETMAINSELECTION)) > 0;
    const long target = (lastChar > start && (pos != lastChar || inVirtual)) ? lastChar : end;
    if (!extend)
        SendScintilla(SCI_GOTOPOS, target);
    else if (m_selectionMode == smColumn || SendScintilla(SCI_SELECTIONISRECTANGLE)) {
        if (!SendScintilla(SCI_SELECTIONISRECTANGLE)) SendScintilla(SCI_SETRECTANGULARSELECTIONANCHOR, pos);
        SendScintilla(SCI_SETRECTANGULARSELECTIONCARET, target);
    } else {
        SendScintilla(SCI_SETCURRENTPOS, target);
    }
    SendScintilla(SCI_CHOOSECARETX);
    SendScintilla(SCI_SCROLLCARET);
}

void TSynEdit::pageMove(int direction, bool extend)
{
    int counter = int(SendScintilla(SCI_LINESONSCREEN));
    if (HasOption(eoHalfPageScroll)) counter >>= 1;
    if (HasOption(eoScrollByOneLess)) --counter;
    counter = std::max(counter, 1);
    const bool rect = extend && (m_selectionMode == smColumn || SendScintilla(SCI_SELECTIONISRECTANGLE));
    const long msg = direction > 0 ? (!extend ? SCI_LINEDOWN
                                      : rect  ? SCI_LINEDOWNRECTEXTEND
                                              : SCI_LINEDOWNEXTEND)
                                   : (!extend ? SCI_LINEUP
                                      : rect  ? SCI_LINEUPRECTEXTEND
                                              : SCI_LINEUPEXTEND);
    // The view scrolls by as many lines as the caret moves, so the caret keeps its row.
    const long top = SendScintilla(SCI_GETFIRSTVISIBLELINE);
    for (int i = 0; i < counter; ++i) SendScintilla(msg);
    SendScintilla(SCI_SETFIRSTVISIBLELINE, std::max(0L, top + long(direction) * counter));
    SendScintilla(SCI_SCROLLCARET);
}

// Columns of the leading blanks of text (tabs at the tab width); -1 when a non-blank ends it
// before `upTo` bytes.
namespace {
int displayColumn(const QByteArray& line, qsizetype bytes, int tabWidth)
{
    int col = 0;
    for (qsizetype i = 0; i < bytes && i < line.size(); ++i) {
        if (line[i] == '\t')
            col += tabWidth - col % tabWidth;
        else if ((uchar(line[i]) & 0xC0) != 0x80)
            ++col;
    }
    return col;
}
}  // namespace

bool TSynEdit::smartTab()
{
    const long pos = SendScintilla(SCI_GETCURRENTPOS);
    const long line = SendScintilla(SCI_LINEFROMPOSITION, pos);
    const long col = SendScintilla(SCI_GETCOLUMN, pos) +
                     SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE, SendScintilla(SCI_GETMAINSELECTION));
    // The nearest line above that reaches past the caret's column.
    for (long l = line - 1; l >= 0; --l) {
        const QByteArray text = this->Line(int(l)).toUtf8();
        if (text.trimmed().isEmpty()) continue;
        // Walk the line by display column: past the word under the caret column, then past blanks.
        int c = 0;
        qsizetype i = 0;
        while (i < text.size() && c < col) {
            c = displayColumn(text, i + 1, m_tabWidth);
            ++i;
        }
        if (c < col || i >= text.size()) return false;
        while (i < text.size() && !isBlank(text[i])) ++i;
        while (i < text.size() && isBlank(text[i])) ++i;
        if (i >= text.size()) return false;
        const int target = displayColumn(text, i, m_tabWidth);
        if (target <= col) return false;
        const QByteArray spaces(target - int(col), ' ');
        SendScintilla(SCI_REPLACESEL, 0, spaces.constData());
        return true;
    }
    return false;
}

bool TSynEdit::smartTabDelete()
{
    if (SendScintilla(SCI_GETSELECTIONEMPTY) == 0) return false;
    const long pos = SendScintilla(SCI_GETCURRENTPOS);
    if (SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE, SendScintilla(SCI_GETMAINSELECTION)) > 0)
        return false;
    const long line = SendScintilla(SCI_LINEFROMPOSITION, pos);
    const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
    if (pos == start) return false;
    for (long p = start; p < pos; ++p)
        if (!isBlank(char(SendScintilla(SCI_GETCHARAT, p)))) return false;
    const long col = SendScintilla(SCI_GETCOLUMN, pos);
    long target = 0;
    for (long l = line - 1; l >= 0; --l) {
        if (SendScintilla(SCI_GETLINEINDENTPOSITION, l) == SendScintilla(SCI_GETLINEENDPOSITION, l)) continue;
        const long indent = SendScintilla(SCI_GETLINEINDENTATION, l);
        if (indent < col) {
            target = indent;
            break;
        }
    }
    QByteArray blanks;
    if (SendScintilla(SCI_GETUSETABS))
        blanks = QByteArray(int(target / m_tabWidth), '\t') + QByteArray(int(target % m_tabWidth), ' ');
    else
        blanks = QByteArray(int(target), ' ');
    SendScintilla(SCI_SETTARGETRANGE, start, pos);
    SendScintilla(SCI_REPLACETARGET, std::uintptr_t(blanks.size()), blanks.constData());
    SendScintilla(SCI_GOTOPOS, std::uintptr_t(start + blanks.size()));
    return true;
}

// --- mouse, drops ---

void TSynEdit::handleMousePress(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    const long pos = SendScintilla(SCI_POSITIONFROMPOINT, std::uintptr_t(at.x()), at.y());
    const long selStart = SendScintilla(SCI_GETSELECTIONSTART), selEnd = SendScintilla(SCI_GETSELECTIONEND);
    const bool inSelection = SendScintilla(SCI_GETSELECTIONEMPTY) == 0 && pos >= selStart && pos < selEnd;
    if (e->button() == Qt::RightButton) {
        setFocus(Qt::MouseFocusReason);
        if (HasOption(eoRightMouseMovesCursor) && !inSelection) SendScintilla(SCI_GOTOPOS, pos);
        e->accept();
        afterUserAction(false);
        return;
    }
    if (e->button() == Qt::LeftButton) {
        // Scintilla's widget reads the keyboard's modifiers, not the event's: Alt makes a
        // rectangle exactly when eoAltSetsColumnMode allows it (the modifier it watches is
        // switched with the option), and column mode makes one without Alt.
        const bool shift = e->modifiers() & Qt::ShiftModifier;
        const bool altBlock = (e->modifiers() & Qt::AltModifier) && HasOption(eoAltSetsColumnMode);
        // Without drag-and-drop editing a press in the selection is a plain click.
        if (!HasOption(eoDragDropEditing) && inSelection && !shift) SendScintilla(SCI_SETEMPTYSELECTION, pos);
        const bool dragging = inSelection && HasOption(eoDragDropEditing);
        m_view->baseMousePress(e);
        if (m_selectionMode == smColumn && !altBlock && !shift && !dragging &&
            e->type() == QEvent::MouseButtonPress)
            startBlockAtPoint(at);
        afterUserAction(false);
        return;
    }
    m_view->baseMousePress(e);
}

// A press in column mode starts an empty rectangle where the mouse is, virtual space
// included, so that dragging from it selects a block.
void TSynEdit::startBlockAtPoint(QPoint at)
{
    const long pos = SendScintilla(SCI_POSITIONFROMPOINT, std::uintptr_t(at.x()), at.y());
    const long line = SendScintilla(SCI_LINEFROMPOSITION, pos);
    long virtualSpace = 0;
    if (pos == SendScintilla(SCI_GETLINEENDPOSITION, line)) {
        const int space = std::max(1, int(SendScintilla(SCI_TEXTWIDTH, STYLE_DEFAULT, " ")));
        const int endX = int(SendScintilla(SCI_POINTXFROMPOSITION, 0, pos));
        virtualSpace = std::max(0, (at.x() - endX + space / 2) / space);
    }
    SendScintilla(SCI_SETRECTANGULARSELECTIONANCHOR, pos);
    SendScintilla(SCI_SETRECTANGULARSELECTIONCARET, pos);
    SendScintilla(SCI_SETRECTANGULARSELECTIONANCHORVIRTUALSPACE, virtualSpace);
    SendScintilla(SCI_SETRECTANGULARSELECTIONCARETVIRTUALSPACE, virtualSpace);
}

namespace {
QStringList localFiles(const QMimeData* mime)
{
    QStringList out;
    if (!mime || !mime->hasUrls()) return out;
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile()) out << url.toLocalFile();
    return out;
}
}  // namespace

void TSynEdit::handleDragEnter(QDragEnterEvent* e)
{
    if (e->mimeData()->hasUrls()) {
        if (HasOption(eoDropFiles) && !localFiles(e->mimeData()).isEmpty())
            e->acceptProposedAction();
        else
            e->ignore();  // the window's own drop target may take them
        return;
    }
    if (!HasOption(eoDragDropEditing) || ReadOnly()) {
        e->ignore();
        return;
    }
    m_view->baseDragEnter(e);
}

void TSynEdit::handleDragMove(QDragMoveEvent* e)
{
    if (e->mimeData()->hasUrls()) {
        if (HasOption(eoDropFiles))
            e->acceptProposedAction();
        else
            e->ignore();
        return;
    }
    if (!HasOption(eoDragDropEditing) || ReadOnly()) {
        e->ignore();
        return;
    }
    m_view->baseDragMove(e);
}

void TSynEdit::handleDrop(QDropEvent* e)
{
    if (e->mimeData()->hasUrls()) {
        const QStringList files = localFiles(e->mimeData());
        if (HasOption(eoDropFiles) && !files.isEmpty()) {
            e->acceptProposedAction();
            emit filesDropped(files);
        } else {
            e->ignore();
        }
        return;
    }
    if (!HasOption(eoDragDropEditing) || ReadOnly()) {
        e->ignore();
        return;
    }
    m_view->baseDrop(e);
}

// --- caret, paint, geometry ---

QRect TSynEdit::CaretRect() const
{
    if (HasOption(eoNoCaret)) return {};
    const long pos = SendScintilla(SCI_GETCURRENTPOS);
    const long vs = SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE, SendScintilla(SCI_GETMAINSELECTION));
    const int space = std::max(1, int(SendScintilla(SCI_TEXTWIDTH, STYLE_DEFAULT, " ")));
    const int x = int(SendScintilla(SCI_POINTXFROMPOSITION, 0, pos)) + int(vs) * space;
    const int y = int(SendScintilla(SCI_POINTYFROMPOSITION, 0, pos));
    const long line = SendScintilla(SCI_LINEFROMPOSITION, pos);
    const int h = std::max(1, int(SendScintilla(SCI_TEXTHEIGHT, std::uintptr_t(line))));
    int cell = space;
    if (vs == 0 && pos < SendScintilla(SCI_GETLINEENDPOSITION, line)) {
        const long next = SendScintilla(SCI_POSITIONAFTER, pos);
        const int w = int(SendScintilla(SCI_POINTXFROMPOSITION, 0, next)) - x;
        if (SendScintilla(SCI_LINEFROMPOSITION, next) == line && w > 0) cell = w;
    }
    switch (InsertMode() ? m_insertCaret : m_overwriteCaret) {
        case ctVerticalLine:
            return QRect(x, y, 2, h);
        case ctHorizontalLine:
            return QRect(x, y + h - 2, cell, 2);
        case ctHalfBlock:
            return QRect(x, y + h / 2, cell, h - h / 2);
        case ctBlock:
            return QRect(x, y, cell, h);
    }
    return {};
}

void TSynEdit::restartCaret()
{
    if (!m_caretTimer) return;
    m_caretOn = true;
    const int flash = QApplication::cursorFlashTime();
    if (flash > 0 && hasFocus())
        m_caretTimer->start(flash / 2);
    else
        m_caretTimer->stop();
    const QRect now = CaretRect();
    if (m_caretShown.isValid()) updateUnpainted(m_caretShown);
    if (now.isValid()) updateUnpainted(now);
}

// Scintilla reports caret moves and scrolls from inside its paint. What that paint covers is
// drawn anew anyway, the caret after it: asking again would paint the caret's line a second
// time, and the paint of a line of megabytes walks the whole line.
void TSynEdit::updateUnpainted(const QRect& r)
{
    if (!m_painting.isEmpty() && (QRegion(r & viewport()->rect()) - m_painting).isEmpty()) return;
    viewport()->update(r);
}

void TSynEdit::paintCaret(QPaintEvent* e)
{
    m_caretShown = CaretRect();
    m_caretPainted = m_caretOn && hasFocus() && m_caretShown.isValid();
    if (m_caretPainted) invertCaret(e->region());
}

void TSynEdit::invertCaret(const QRegion& clip)
{
    QPainter p(viewport());
    p.setClipRegion(clip);
    // Inverting what is under it keeps the caret visible on any colour, as a block must.
    p.setCompositionMode(QPainter::CompositionMode_Difference);
    p.fillRect(m_caretShown, Qt::white);
}

// A blink alone repaints nothing of the text: the caret is an inversion, so inverting its
// rectangle again takes it away. Scintilla's paint of a line walks the whole line, which on
// a line of megabytes would cost a tenth of a second twice a second while the window idles.
// Any other change in the same paint, or a caret that moved, takes the full way.
bool TSynEdit::blinkInPlace(QPaintEvent* e)
{
    const bool blink = std::exchange(m_blinkPending, false);
    if (!blink || !m_caretShown.isValid() || CaretRect() != m_caretShown ||
        e->region() != QRegion(m_caretShown & viewport()->rect()))
        return false;
    const bool wanted = m_caretOn && hasFocus();
    if (wanted != m_caretPainted) {
        invertCaret(e->region());
        m_caretPainted = wanted;
    }
    return true;
}

void TSynEdit::handleFocus(bool in)
{
    restartCaret();
    if (!in && m_scrollHint) m_scrollHint->hide();
}

// --- scroll hint ---

QString TSynEdit::ScrollHintText(int topDisplayLine) const
{
    const long top = topDisplayLine >= 0 ? topDisplayLine : SendScintilla(SCI_GETFIRSTVISIBLELINE);
    const long lines = std::max(1L, SendScintilla(SCI_GETLINECOUNT));
    const long first = std::min(SendScintilla(SCI_DOCLINEFROMVISIBLE, top), lines - 1) + 1;
    if (m_scrollHintFormat == shfTopLineOnly) return QStringLiteral("Top Line: %1").arg(first);
    const long bottomRow = top + std::max(1L, SendScintilla(SCI_LINESONSCREEN)) - 1;
    const long last = std::min(SendScintilla(SCI_DOCLINEFROMVISIBLE, bottomRow), lines - 1) + 1;
    return QStringLiteral("%1 - %2").arg(first).arg(last);
}

void TSynEdit::showScrollHint()
{
    if (!HasOption(eoShowScrollHint)) return;
    if (!m_scrollHint) {
        auto* label = new QLabel(this, Qt::ToolTip);
        label->setMargin(2);
        label->setAutoFillBackground(true);
        m_scrollHint = label;
    }
    auto* label = static_cast<QLabel*>(m_scrollHint);
    if (label->text().isEmpty() || !label->isVisible()) label->setText(ScrollHintText());
    QPalette pal = label->palette();
    const QColor back = ResolveColor(m_scrollHintColor, palette());
    pal.setColor(QPalette::Window, back.isValid() ? back : palette().color(QPalette::ToolTipBase));
    pal.setColor(QPalette::WindowText, palette().color(QPalette::ToolTipText));
    label->setPalette(pal);
    label->adjustSize();
    const QScrollBar* vsb = verticalScrollBar();
    QPoint at;
    if (HasOption(eoScrollHintFollows))
        at = QPoint(vsb->mapToGlobal(QPoint(0, 0)).x() - label->width() - 4,
                    QCursor::pos().y() - label->height() / 2);
    else
        at = viewport()->mapToGlobal(QPoint(viewport()->width() - label->width() - 4, 10));
    label->move(at);
    label->show();
}

}  // namespace platform
