#include "platform/editor/TSynEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDragEnterEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>
#include <QRegularExpression>
#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <algorithm>
#include <cmath>

#include <new>

namespace platform {

// Scintilla's document loader interface; QScintilla does not install its header. It must
// not sit in an anonymous namespace: the compiler would then know that nothing in the
// program derives from it and turn every call into a pure-virtual trap.
class ILoader {
public:
    virtual int Release() = 0;
    virtual int AddData(const char* data, ptrdiff_t length) = 0;
    virtual void* ConvertToDocument() = 0;

protected:
    ~ILoader() = default;
};

namespace {

using Sci = QsciScintillaBase;

class ScintillaLoader final : public DocumentLoader {
public:
    ScintillaLoader(TSynEdit* edit, ILoader* loader, std::function<void()> afterSwap)
        : m_edit(edit), m_loader(loader), m_afterSwap(std::move(afterSwap)) {}
    ~ScintillaLoader() override
    {
        if (m_loader) m_loader->Release();
    }
    bool addData(const char* utf8, qint64 n) override
    {
        return m_loader && m_loader->AddData(utf8, n) == Sci::SC_STATUS_OK;
    }
    bool commit() override
    {
        if (!m_loader) return false;
        void* doc = m_loader->ConvertToDocument();  // consumes the loader
        m_loader = nullptr;
        if (!doc) return false;
        m_edit->SendScintilla(Sci::SCI_SETDOCPOINTER, 0UL, doc);
        m_edit->SendScintilla(Sci::SCI_RELEASEDOCUMENT, 0UL, doc);
        m_afterSwap();
        return true;
    }

private:
    TSynEdit* m_edit;
    ILoader* m_loader;
    std::function<void()> m_afterSwap;
};

QByteArray withCrLf(const QString& text)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    QString t = text;
    t.replace(breaks, QStringLiteral("\r\n"));
    return t.toUtf8();
}

}  // namespace

TSynEdit::TSynEdit(QWidget* parent) : QsciScintilla(parent)
{
    prepareDocument();
    RemoveCharacterChords();
    // Asking the X clipboard's owner is a round trip to another program; the refresh asks
    // ten times a second, so the answer is kept until the clipboard changes.
    QClipboard* clipboard = QApplication::clipboard();
    auto update = [this, clipboard] {
        const QMimeData* mime = clipboard->mimeData();
        m_clipboardHasText = mime && mime->hasText();
    };
    connect(clipboard, &QClipboard::dataChanged, this, update);
    update();
    initView();
}

TSynEdit::~TSynEdit() = default;

void TSynEdit::prepareDocument()
{
    // Code page and line-end mode belong to the document, so a swapped-in document needs them.
    setUtf8(true);
    setEolMode(EolWindows);
    SendScintilla(SCI_SETPASTECONVERTENDINGS, 1UL);
    // A loaded document comes with undo collection off; without it no edit would ever
    // leave the save point, so the document would never count as modified.
    SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_SETSAVEPOINT);
    // Not SCI_GOTOPOS: scrolling the caret into view lays out the whole first line, which
    // for a file of one huge line costs seconds before anything is shown.
    SendScintilla(SCI_SETEMPTYSELECTION, 0UL);
    m_forcedModified = false;
    applyDocumentView();
}

int TSynEdit::LinesCount() const
{
    const long len = SendScintilla(SCI_GETLENGTH);
    if (len == 0) return 0;
    const int lines = static_cast<int>(SendScintilla(SCI_GETLINECOUNT));
    const char last = static_cast<char>(SendScintilla(SCI_GETCHARAT, len - 1));
    return (last == '\n' || last == '\r') ? lines - 1 : lines;
}

QString TSynEdit::Line(int index) const
{
    const long start = SendScintilla(SCI_POSITIONFROMLINE, index);
    const long end = SendScintilla(SCI_GETLINEENDPOSITION, index);
    if (start < 0 || end <= start) return {};
    auto* p = reinterpret_cast<const char*>(SendScintilla(SCI_GETRANGEPOINTER, start, end - start));
    return QString::fromUtf8(p, end - start);
}

QStringList TSynEdit::Lines() const
{
    QStringList out;
    const int n = LinesCount();
    out.reserve(n);
    for (int i = 0; i < n; ++i) out << Line(i);
    return out;
}

void TSynEdit::LinesClear()
{
    SendScintilla(SCI_CLEARALL);
}

void TSynEdit::LinesAddBatch(const QStringList& lines)
{
    if (lines.isEmpty()) return;
    QByteArray bytes;
    const long len = SendScintilla(SCI_GETLENGTH);
    if (len > 0) {
        const char last = static_cast<char>(SendScintilla(SCI_GETCHARAT, len - 1));
        if (last != '\n') bytes += "\r\n";
    }
    bytes += withCrLf(lines.join(QStringLiteral("\r\n")));
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(bytes.size()), bytes.constData());
    SendScintilla(SCI_ENDUNDOACTION);
}

void TSynEdit::ClearAll()
{
    const bool ro = isReadOnly();
    setReadOnly(false);
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_MARKERDELETEALL, -1);
    setReadOnly(ro);
    prepareDocument();
}

std::string_view TSynEdit::TextView()
{
    const long len = SendScintilla(SCI_GETLENGTH);
    auto* p = reinterpret_cast<const char*>(SendScintilla(SCI_GETCHARACTERPOINTER));
    return {p, static_cast<size_t>(len)};
}

qint64 TSynEdit::TextLength() const
{
    return SendScintilla(SCI_GETLENGTH);
}

std::unique_ptr<DocumentLoader> TSynEdit::BeginLoad(qint64 sizeHint, bool styled)
{
    long options = styled ? SC_DOCUMENTOPTION_DEFAULT : SC_DOCUMENTOPTION_STYLES_NONE;
    if (sizeHint >= (qint64(1) << 31) - (qint64(1) << 24)) options |= SC_DOCUMENTOPTION_TEXT_LARGE;
    ILoader* loader = nullptr;
    try {  // Scintilla allocates the whole buffer here; too big a file must not end the program
        loader = reinterpret_cast<ILoader*>(
            SendScintilla(SCI_CREATELOADER, static_cast<unsigned long>(std::max<qint64>(sizeHint, 0)), options));
    } catch (const std::bad_alloc&) {
        loader = nullptr;
    }
    if (!loader) return nullptr;
    return std::make_unique<ScintillaLoader>(this, loader, [this] {
        const bool ro = isReadOnly();
        prepareDocument();
        setReadOnly(ro);
        emit documentReplaced();
    });
}

bool TSynEdit::Modified() const
{
    return m_forcedModified || SendScintilla(SCI_GETMODIFY) != 0;
}

void TSynEdit::SetModified(bool modified)
{
    if (modified) {
        m_forcedModified = true;
    } else {
        m_forcedModified = false;
        SendScintilla(SCI_SETSAVEPOINT);
    }
}

bool TSynEdit::InsertMode() const
{
    return SendScintilla(SCI_GETOVERTYPE) == 0;
}

void TSynEdit::SetInsertMode(bool insert)
{
    SendScintilla(SCI_SETOVERTYPE, insert ? 0UL : 1UL);
    restartCaret();  // the caret's shape follows the mode
}

BufferCoord TSynEdit::coordOf(long pos) const
{
    const long line = SendScintilla(SCI_LINEFROMPOSITION, pos);
    const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
    const long units = SendScintilla(SCI_COUNTCODEUNITS, start, pos);
    return {static_cast<int>(units) + 1, static_cast<int>(line) + 1};
}

long TSynEdit::positionOf(BufferCoord c) const
{
    const long lines = SendScintilla(SCI_GETLINECOUNT);
    const long line = std::clamp<long>(c.Line - 1, 0, lines - 1);
    const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
    const long end = SendScintilla(SCI_GETLINEENDPOSITION, line);
    long pos = SendScintilla(SCI_POSITIONRELATIVECODEUNITS, start, std::max(c.Char - 1, 0));
    if (pos <= 0 && c.Char > 1) pos = end;  // past the end of the text
    return std::clamp(pos, start, end);
}

BufferCoord TSynEdit::CaretXY() const
{
    return coordOf(SendScintilla(SCI_GETCURRENTPOS));
}

void TSynEdit::SetCaretXY(BufferCoord c)
{
    SendScintilla(SCI_GOTOPOS, positionOf(c));
    SendScintilla(SCI_CHOOSECARETX);  // Up and Down start from here, not from an older column
}

BufferCoord TSynEdit::BlockBegin() const
{
    return coordOf(SendScintilla(SCI_GETSELECTIONSTART));
}

BufferCoord TSynEdit::BlockEnd() const
{
    return coordOf(SendScintilla(SCI_GETSELECTIONEND));
}

bool TSynEdit::SelAvail() const
{
    if (SendScintilla(SCI_GETSELECTIONEMPTY) != 0) return false;
    // A column block whose two ends share a column holds nothing, whatever lines it spans.
    if (m_selectionMode == smColumn) {
        const ColumnBlock block = columnBlock();
        return block.right > block.left;
    }
    return true;
}

QString TSynEdit::SelText() const
{
    if (m_selectionMode == smLine) return lineText();
    if (m_selectionMode == smColumn) return SelAvail() ? columnText(HasOption(eoTrimTrailingSpaces)) : QString();
    const long start = SendScintilla(SCI_GETSELECTIONSTART);
    const long end = SendScintilla(SCI_GETSELECTIONEND);
    if (end <= start) return {};
    auto* p = reinterpret_cast<const char*>(SendScintilla(SCI_GETRANGEPOINTER, start, end - start));
    return QString::fromUtf8(p, end - start);
}

void TSynEdit::SetSelText(const QString& text)
{
    if (m_selectionMode == smLine && SelAvail()) selectWholeLines();
    const QByteArray bytes = withCrLf(text);
    SendScintilla(SCI_REPLACESEL, 0UL, bytes.constData());
}

void TSynEdit::SelectWordAtCaret()
{
    const long pos = SendScintilla(SCI_GETCURRENTPOS);
    const long start = SendScintilla(SCI_WORDSTARTPOSITION, pos, 1L);
    const long end = SendScintilla(SCI_WORDENDPOSITION, pos, 1L);
    if (end > start) SendScintilla(SCI_SETSEL, start, end);
}

bool TSynEdit::CanUndo() const
{
    if (isReadOnly() || SendScintilla(SCI_CANUNDO) == 0) return false;
    const int undone = SendScintilla(SCI_CANREDO) != 0 ? m_undone : 0;
    return undone < m_maxUndo;
}

bool TSynEdit::CanRedo() const
{
    return !isReadOnly() && SendScintilla(SCI_CANREDO) != 0;
}

bool TSynEdit::CanPaste() const
{
    return !isReadOnly() && m_clipboardHasText;
}

void TSynEdit::RemoveCharacterChords()
{
    auto isChord = [](int combined) {
        if (combined == 0) return false;
        const int key = combined & ~int(Qt::KeyboardModifierMask);
        const bool ctrlOrAlt = combined & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        return ctrlOrAlt && key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde;
    };
    for (QsciCommand* cmd : standardCommands()->commands()) {
        if (isChord(cmd->key())) cmd->setKey(0);
        if (isChord(cmd->alternateKey())) cmd->setAlternateKey(0);
    }
}

void TSynEdit::RemoveKeyBinding(const QKeySequence& key)
{
    if (key.isEmpty()) return;
    const int combined = key[0].toCombined();
    for (QsciCommand* cmd : standardCommands()->commands()) {
        if (cmd->key() == combined) cmd->setKey(0);
        if (cmd->alternateKey() == combined) cmd->setAlternateKey(0);
    }
}

}  // namespace platform

namespace platform {

namespace {
// Lines a block touches: a block ending at the very start of a line leaves that line out.
std::pair<long, long> blockLines(const TSynEdit* e)
{
    using Sci = QsciScintillaBase;
    const long start = e->SendScintilla(Sci::SCI_GETSELECTIONSTART);
    const long end = e->SendScintilla(Sci::SCI_GETSELECTIONEND);
    const long first = e->SendScintilla(Sci::SCI_LINEFROMPOSITION, start);
    long last = e->SendScintilla(Sci::SCI_LINEFROMPOSITION, end);
    if (last > first && e->SendScintilla(Sci::SCI_POSITIONFROMLINE, last) == end) --last;
    return {first, last};
}
}  // namespace

void TSynEdit::TabKey()
{
    if (isReadOnly()) return;
    if (SelAvail()) {
        if (HasOption(eoTabIndent)) BlockIndent();
        else SetSelText(SendScintilla(SCI_GETUSETABS) ? QStringLiteral("\t") : QString(m_tabWidth, u' '));
        return;
    }
    if (HasOption(eoSmartTabs) && smartTab()) return;
    // A tab, or spaces to the next tab stop; Scintilla's own Tab would re-indent the line
    // when the caret stands in its leading blanks.
    if (SendScintilla(SCI_GETUSETABS)) {
        SendScintilla(SCI_REPLACESEL, 0UL, "\t");
        return;
    }
    const long pos = SendScintilla(SCI_GETCURRENTPOS);
    const long col = SendScintilla(SCI_GETCOLUMN, pos) +
                     SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE, SendScintilla(SCI_GETMAINSELECTION));
    const QByteArray spaces(int(m_tabWidth - col % m_tabWidth), ' ');
    SendScintilla(SCI_REPLACESEL, 0UL, spaces.constData());
}

void TSynEdit::ShiftTabKey()
{
    if (isReadOnly()) return;
    if (SelAvail() && HasOption(eoTabIndent)) BlockUnindent();
    else SendScintilla(SCI_BACKTAB);
}

void TSynEdit::BlockIndent()
{
    if (isReadOnly()) return;
    const auto [first, last] = blockLines(this);
    const QByteArray unit = SendScintilla(SCI_GETUSETABS) ? QByteArray("\t")
                                                          : QByteArray(int(SendScintilla(SCI_GETTABWIDTH)), ' ');
    const long anchor = SendScintilla(SCI_GETANCHOR);
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    long anchorShift = 0, caretShift = 0;
    SendScintilla(SCI_BEGINUNDOACTION);
    for (long line = first; line <= last; ++line) {
        const long at = SendScintilla(SCI_POSITIONFROMLINE, line);
        SendScintilla(SCI_INSERTTEXT, at, unit.constData());
        if (at <= anchor) anchorShift += unit.size();
        if (at <= caret) caretShift += unit.size();
    }
    SendScintilla(SCI_ENDUNDOACTION);
    SendScintilla(SCI_SETSEL, anchor + anchorShift, caret + caretShift);
}

void TSynEdit::BlockUnindent()
{
    if (isReadOnly()) return;
    const auto [first, last] = blockLines(this);
    const long tabWidth = SendScintilla(SCI_GETTABWIDTH);
    long anchor = SendScintilla(SCI_GETANCHOR);
    long caret = SendScintilla(SCI_GETCURRENTPOS);
    SendScintilla(SCI_BEGINUNDOACTION);
    for (long line = first; line <= last; ++line) {
        const long at = SendScintilla(SCI_POSITIONFROMLINE, line);
        const long end = SendScintilla(SCI_GETLINEENDPOSITION, line);
        long n = 0;
        if (at < end && SendScintilla(SCI_GETCHARAT, at) == '\t') {
            n = 1;
        } else {
            while (n < tabWidth && at + n < end && SendScintilla(SCI_GETCHARAT, at + n) == ' ') ++n;
            if (n < tabWidth && at + n < end && SendScintilla(SCI_GETCHARAT, at + n) == '\t') ++n;
        }
        if (n == 0) continue;
        SendScintilla(SCI_DELETERANGE, at, n);
        auto shift = [&](long& pos) { pos = pos >= at + n ? pos - n : std::min(pos, at); };
        shift(anchor);
        shift(caret);
    }
    SendScintilla(SCI_ENDUNDOACTION);
    SendScintilla(SCI_SETSEL, anchor, caret);
}

}  // namespace platform

// ---------------------------------------------------------------------------------------
// The view: options, selection modes, carets, gutter, scroll hint, colours and fonts.
//
// The 27 options, and what each does here ("Scintilla" = a switch of Scintilla's own;
// "ours" = built in this file):
//
// | option                   | effect                                                        |
// |--------------------------|---------------------------------------------------------------|
// | eoAltSetsColumnMode      | ours: Alt+drag and Alt+Shift+keys make a rectangle (through   |
// |                          | QScintilla's Ctrl+drag); off: Alt adds nothing                |
// | eoAutoIndent             | Enter copies the line's indentation (QScintilla autoIndent)   |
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

namespace platform {
namespace {

using Sci = QsciScintillaBase;
constexpr int kLineModeMarker = 24;
constexpr int kGutterLeftOffset = 16, kGutterRightOffset = 2;

long muldiv(long a, long b, long c)  // a * b / c rounded half away from zero
{
    const long long p = (long long)a * b;
    const long long half = c / 2;
    return long(p >= 0 ? (p + half) / c : -((-p + half) / c));
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

}  // namespace

QColor ResolveColor(TColor color, const QPalette& palette)
{
    if (color == clNone) return {};
    const quint32 u = quint32(color);
    if ((u & 0xFF000000u) != 0xFF000000u)
        return QColor(int(u & 0xFF), int((u >> 8) & 0xFF), int((u >> 16) & 0xFF));
    using P = QPalette;
    struct Role {
        P::ColorGroup group;
        P::ColorRole role;
    };
    // The Windows system colour indices 0 to 30, each to the role that plays its part here.
    // clang-format off
    static constexpr Role kSystem[] = {
        {P::Active, P::Button},           // 0 scroll bar
        {P::Active, P::Dark},             // 1 desktop
        {P::Active, P::Highlight},        // 2 active caption
        {P::Active, P::Mid},              // 3 inactive caption
        {P::Active, P::Window},           // 4 menu
        {P::Active, P::Base},             // 5 window background
        {P::Active, P::Shadow},           // 6 window frame
        {P::Active, P::WindowText},       // 7 menu text
        {P::Active, P::Text},             // 8 window text
        {P::Active, P::HighlightedText},  // 9 caption text
        {P::Active, P::Button},           // 10 active border
        {P::Active, P::Button},           // 11 inactive border
        {P::Active, P::Mid},              // 12 application workspace
        {P::Active, P::Highlight},        // 13 highlight
        {P::Active, P::HighlightedText},  // 14 highlighted text
        {P::Active, P::Button},           // 15 button face
        {P::Active, P::Dark},             // 16 button shadow
        {P::Disabled, P::Text},           // 17 grey text
        {P::Active, P::ButtonText},       // 18 button text
        {P::Disabled, P::WindowText},     // 19 inactive caption text
        {P::Active, P::Light},            // 20 button highlight
        {P::Active, P::Shadow},           // 21 3D dark shadow
        {P::Active, P::Midlight},         // 22 3D light
        {P::Active, P::ToolTipText},      // 23 info text
        {P::Active, P::ToolTipBase},      // 24 info background
        {P::Active, P::Window},           // 25 (unused)
        {P::Active, P::Link},             // 26 hot light
        {P::Active, P::Highlight},        // 27 active caption gradient
        {P::Active, P::Mid},              // 28 inactive caption gradient
        {P::Active, P::Highlight},        // 29 menu highlight
        {P::Active, P::Window},           // 30 menu bar
    };
    // clang-format on
    const quint32 index = u & 0xFF;
    if (index >= std::size(kSystem)) return palette.color(P::Window);
    const Role& r = kSystem[index];
    // Active roles follow the widget's own colour group (active or inactive window).
    return r.group == P::Active ? palette.color(r.role) : palette.color(r.group, r.role);
}

void TFont::SetSize(int points)
{
    Size = points;
    Height = -int(muldiv(points, 96, 72));
}

void TFont::SetHeight(int pixels)
{
    Height = pixels;
    Size = -int(muldiv(pixels, 72, 96));
}

QFont TFont::ToQFont() const
{
    QFont f(Name);
    // Fixed or default pitch: a missing face falls back to a monospaced one.
    f.setStyleHint(Pitch == 1 ? QFont::AnyStyle : QFont::TypeWriter);
    if (Pitch == 2) f.setFixedPitch(true);
    int pixels = 0;
    if (Height < 0)
        pixels = -Height;
    else if (Height > 0) {
        // A positive height is the cell height, internal leading included.
        QFont probe = f;
        probe.setPixelSize(100);
        const QFontMetrics m(probe);
        pixels = std::max(1, int(std::lround(Height * 100.0 / std::max(1, m.ascent() + m.descent()))));
    } else
        pixels = int(muldiv(Size > 0 ? Size : 10, 96, 72));
    f.setPixelSize(std::max(1, pixels));
    f.setBold(Style & 1);
    f.setItalic(Style & 2);
    f.setUnderline(Style & 4);
    f.setStrikeOut(Style & 8);
    return f;
}

// --- the gutter ---

TSynGutter::TSynGutter(TSynEdit* edit) : QWidget(edit), m_edit(edit)
{
    setCursor(Qt::ArrowCursor);
}

#define GUTTER_SETTER(Name, member)                \
    void TSynGutter::Set##Name(decltype(member) v) \
    {                                              \
        if (member == v) return;                   \
        member = v;                                \
        changed();                                 \
    }
GUTTER_SETTER(AutoSize, m_autoSize)
GUTTER_SETTER(BorderColor, m_borderColor)
GUTTER_SETTER(BorderStyle, m_borderStyle)
GUTTER_SETTER(Color, m_color)
GUTTER_SETTER(Gradient, m_gradient)
GUTTER_SETTER(GradientEndColor, m_gradientEnd)
GUTTER_SETTER(GradientStartColor, m_gradientStart)
GUTTER_SETTER(LeadingZeros, m_leadingZeros)
GUTTER_SETTER(LineNumberStart, m_lineNumberStart)
GUTTER_SETTER(ShowLineNumbers, m_showLineNumbers)
GUTTER_SETTER(UseFontStyle, m_useFontStyle)
GUTTER_SETTER(Visible, m_visible)
GUTTER_SETTER(ZeroStart, m_zeroStart)
#undef GUTTER_SETTER

void TSynGutter::SetDigitCount(int v)
{
    m_digitCount = std::clamp(v, 1, 32);
    changed();
}

void TSynGutter::SetGradientSteps(int v)
{
    m_gradientSteps = std::max(v, 2);
    changed();
}

void TSynGutter::SetWidth(int v)
{
    m_width = std::clamp(v, 0, 10000);
    changed();
}

void TSynGutter::SetFont(const TFont& f)
{
    m_font = f;
    changed();
}

void TSynGutter::changed()
{
    m_edit->updateGutterGeometry();
    update();
}

int TSynGutter::digits(int lineCount) const
{
    if (!(m_visible && m_autoSize && m_showLineNumbers)) return m_digitCount;
    long n = lineCount;
    if (m_zeroStart)
        --n;
    else if (m_lineNumberStart > 1)
        n += m_lineNumberStart - 1;
    return std::max(int(QString::number(n).size()), m_digitCount);
}

QString TSynGutter::FormatLineNumber(int line, int lineCount) const
{
    long n = line;
    if (m_zeroStart)
        --n;
    else if (m_lineNumberStart > 1)
        n += m_lineNumberStart - 1;
    const int width = digits(lineCount);
    QString s = QStringLiteral("%1").arg(n, width);
    if (m_leadingZeros)
        for (int i = 0; i < width - 1 && s[i] == u' '; ++i) s[i] = u'0';
    return s;
}

QFont TSynGutter::paintFont() const
{
    return m_useFontStyle ? m_font.ToQFont() : m_edit->m_font.ToQFont();
}

int TSynGutter::RealWidth() const
{
    if (!m_visible) return 0;
    if (!m_showLineNumbers) return m_width;
    const int cw = QFontMetrics(paintFont()).horizontalAdvance(u'0');
    return kGutterLeftOffset + kGutterRightOffset + digits(std::max(1, m_edit->LinesCount())) * cw + 2;
}

void TSynGutter::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& pal = m_edit->palette();
    const int w = width(), h = height();
    const QColor face =
        ResolveColor(m_color, pal).isValid() ? ResolveColor(m_color, pal) : pal.color(QPalette::Button);
    if (m_gradient) {
        const QColor a = ResolveColor(m_gradientStart, pal), b = ResolveColor(m_gradientEnd, pal);
        const int steps = std::max(2, std::min(m_gradientSteps, std::max(w, 2)));
        for (int i = 0; i < steps; ++i) {
            const double t = double(i) / (steps - 1);
            const QColor c = QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                                              float(a.greenF() + (b.greenF() - a.greenF()) * t),
                                              float(a.blueF() + (b.blueF() - a.blueF()) * t));
            const int x0 = int(qint64(w) * i / steps), x1 = int(qint64(w) * (i + 1) / steps);
            p.fillRect(x0, 0, x1 - x0, h, c);
        }
    } else {
        p.fillRect(rect(), face);
    }
    if (m_showLineNumbers) {
        const QFont font = paintFont();
        p.setFont(font);
        const TColor textColor = m_useFontStyle ? m_font.Color : m_edit->m_font.Color;
        const QColor pen = ResolveColor(textColor, pal);
        p.setPen(pen.isValid() ? pen : pal.color(QPalette::Text));
        const long first = m_edit->SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE);
        const int lh = std::max(1, int(m_edit->SendScintilla(Sci::SCI_TEXTHEIGHT, 0UL)));
        const long lines = m_edit->SendScintilla(Sci::SCI_GETLINECOUNT);
        const int count = std::max(1, m_edit->LinesCount());
        for (long v = first, y = 0; y < h; ++v, y += lh) {
            const long doc = m_edit->SendScintilla(Sci::SCI_DOCLINEFROMVISIBLE, v);
            if (doc >= lines) break;
            if (m_edit->SendScintilla(Sci::SCI_VISIBLEFROMDOCLINE, doc) != v) continue;  // a wrapped row
            p.drawText(QRect(0, int(y), w - kGutterRightOffset - 2, lh), Qt::AlignRight | Qt::AlignVCenter,
                       FormatLineNumber(int(doc) + 1, count));
        }
    }
    if (m_borderStyle != gbsNone) {
        const QColor border = ResolveColor(m_borderColor, pal);
        if (m_borderStyle == gbsMiddle) {
            p.fillRect(w - 2, 0, 1, h, border);
            p.fillRect(w - 1, 0, 1, h, face);
        } else {
            p.fillRect(w - 1, 0, 1, h, border);
        }
    }
}

void TSynGutter::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    const long line = m_edit->SendScintilla(
        Sci::SCI_LINEFROMPOSITION,
        m_edit->SendScintilla(Sci::SCI_POSITIONFROMPOINT, 0UL, long(e->position().y())));
    m_dragAnchorLine = int(line);
    m_edit->SendScintilla(Sci::SCI_SETSEL, m_edit->SendScintilla(Sci::SCI_POSITIONFROMLINE, line),
                          m_edit->SendScintilla(Sci::SCI_POSITIONFROMLINE, line + 1));
    m_edit->setFocus(Qt::MouseFocusReason);
}

void TSynGutter::mouseMoveEvent(QMouseEvent* e)
{
    if (!(e->buttons() & Qt::LeftButton) || m_dragAnchorLine < 0) return;
    const long line = m_edit->SendScintilla(
        Sci::SCI_LINEFROMPOSITION,
        m_edit->SendScintilla(Sci::SCI_POSITIONFROMPOINT, 0UL, long(e->position().y())));
    auto start = [this](long l) { return m_edit->SendScintilla(Sci::SCI_POSITIONFROMLINE, l); };
    if (line >= m_dragAnchorLine)
        m_edit->SendScintilla(Sci::SCI_SETSEL, start(m_dragAnchorLine), start(line + 1));
    else
        m_edit->SendScintilla(Sci::SCI_SETSEL, start(m_dragAnchorLine + 1), start(line));
}

// --- set-up ---

void TSynEdit::initView()
{
    m_gutter = new TSynGutter(this);
    for (unsigned long margin = 0; margin < 5; ++margin) SendScintilla(SCI_SETMARGINWIDTHN, margin, 0L);
    SendScintilla(SCI_SETCARETSTYLE, CARETSTYLE_INVISIBLE);
    SendScintilla(SCI_SETCARETLINEVISIBLEALWAYS, 1UL);
    SendScintilla(SCI_MARKERDEFINE, kLineModeMarker, SC_MARK_BACKGROUND);

    m_caretTimer = new QTimer(this);
    connect(m_caretTimer, &QTimer::timeout, this, [this] {
        m_caretOn = !m_caretOn;
        viewport()->update(m_caretShown.isValid() ? m_caretShown : CaretRect());
    });
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, &TSynEdit::onUpdateUi);
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type) { onModified(position, type); });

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
    SendScintilla(SCI_SETTABWIDTH, static_cast<unsigned long>(m_tabWidth));
    SendScintilla(SCI_SETINDENT, 0UL);
    SendScintilla(SCI_SETUSETABS, HasOption(eoTabsToSpaces) ? 0UL : 1UL);
    m_undone = 0;
    m_editedLines.clear();
    m_markFirst = m_markLast = -1;
    if (m_gutter) updateGutterGeometry();
}

void TSynEdit::SetOptions(TSynEditorOptions options)
{
    m_options = options & ((TSynEditorOptions(1) << 27) - 1);
    setAutoIndent(HasOption(eoAutoIndent));
    SendScintilla(SCI_SETENDATLASTLINE, HasOption(eoScrollPastEof) ? 0UL : 1UL);
    SendScintilla(SCI_SETVIEWWS, HasOption(eoShowSpecialChars) ? SCWS_VISIBLEALWAYS : SCWS_INVISIBLE);
    SendScintilla(SCI_SETVIEWEOL, HasOption(eoShowSpecialChars) ? 1UL : 0UL);
    SendScintilla(SCI_SETUSETABS, HasOption(eoTabsToSpaces) ? 0UL : 1UL);
    applyVirtualSpace();
    applyScrollWidth();
    applyScrollBars();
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
    setVerticalScrollBarPolicy(policy);
    setHorizontalScrollBarPolicy(policy);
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
    SendScintilla(SCI_SETSCROLLWIDTH, static_cast<unsigned long>(std::min<qint64>(pixels, 1 << 24)));
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, HasOption(eoAutoSizeMaxScrollWidth) ? 1UL : 0UL);
}

void TSynEdit::updateGutterGeometry()
{
    if (!m_gutter) return;
    const int w = m_gutter->RealWidth();
    if (viewportMargins().left() != w) setViewportMargins(w, 0, 0, 0);
    const QRect cr = contentsRect();
    m_gutter->setGeometry(cr.left(), cr.top(), w, viewport()->height());
    m_gutter->QWidget::setVisible(w > 0);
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
    SendScintilla(SCI_SETEXTRAASCENT, static_cast<unsigned long>(pixels / 2));
    SendScintilla(SCI_SETEXTRADESCENT, static_cast<unsigned long>(pixels - pixels / 2));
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
    SendScintilla(SCI_SETEDGECOLUMN, static_cast<unsigned long>(std::max(column, 0)));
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
    SendScintilla(SCI_SETTABWIDTH, static_cast<unsigned long>(m_tabWidth));
    restartCaret();
}

void TSynEdit::SetWordWrap(bool wrap)
{
    m_wordWrap = wrap;
    setWrapMode(wrap ? WrapWord : WrapNone);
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
    if (!lexer()) SendScintilla(SCI_STYLECLEARALL);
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
    SendScintilla(SCI_SETCARETLINEVISIBLE, active.isValid() && !lineBlock ? 1UL : 0UL);
    if (active.isValid()) SendScintilla(SCI_SETCARETLINEBACK, active);
    const QColor back = ResolveColor(m_selBack, pal), fore = ResolveColor(m_selFore, pal);
    SendScintilla(SCI_SETSELBACK, back.isValid() ? 1UL : 0UL,
                  back.isValid() ? back : pal.color(QPalette::Highlight));
    // Whole lines keep their text colours: the part Scintilla selects must look the same.
    const bool useFore = fore.isValid() && m_selectionMode != smLine;
    SendScintilla(SCI_SETSELFORE, useFore ? 1UL : 0UL,
                  fore.isValid() ? fore : pal.color(QPalette::HighlightedText));
    SendScintilla(SCI_MARKERSETBACK, kLineModeMarker, back.isValid() ? back : pal.color(QPalette::Highlight));
    const QColor edge = ResolveColor(m_rightEdgeColor, pal);
    SendScintilla(SCI_SETEDGECOLOUR, edge.isValid() ? edge : pal.color(QPalette::Mid));
    if (m_gutter) m_gutter->update();
}

void TSynEdit::changeEvent(QEvent* e)
{
    QsciScintilla::changeEvent(e);
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::StyleChange) applyFont();
    // QScintilla puts the palette's selection colours back when the window (de)activates.
    else if (e->type() == QEvent::ActivationChange || e->type() == QEvent::EnabledChange)
        applyColors();
}

// --- notifications ---

void TSynEdit::onModified(int position, int type)
{
    if (m_trimming || !(type & (SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT)) || !(type & SC_PERFORMED_USER))
        return;
    if (!m_userInput) return;
    m_typed = true;
    const long line = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    if (std::find(m_editedLines.begin(), m_editedLines.end(), line) == m_editedLines.end())
        m_editedLines.push_back(line);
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
    }
    if (updated & (SC_UPDATE_V_SCROLL | SC_UPDATE_H_SCROLL))
        viewport()->update();  // the caret moved with the text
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
        if (line >= lines || !HasOption(eoTrimTrailingSpaces) || isReadOnly()) continue;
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

// --- keys ---

void TSynEdit::keyPressEvent(QKeyEvent* e)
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
               !isReadOnly()) {
        handled = smartTabDelete();
    }
    if (!handled)
        QsciScintilla::keyPressEvent(e);
    else
        e->accept();
    m_userInput = false;
    afterUserAction(vertical);
}

void TSynEdit::inputMethodEvent(QInputMethodEvent* e)
{
    m_userInput = true;
    QsciScintilla::inputMethodEvent(e);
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
        SendScintilla(SCI_REPLACESEL, 0UL, spaces.constData());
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
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(blanks.size()), blanks.constData());
    SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(start + blanks.size()));
    return true;
}

// --- mouse, drops ---

void TSynEdit::mousePressEvent(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    const long pos = SendScintilla(SCI_POSITIONFROMPOINT, static_cast<unsigned long>(at.x()), long(at.y()));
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
        // On X11 QScintilla starts a rectangle on Ctrl (window managers keep Alt+drag for
        // themselves): Ctrl goes to it exactly when a block is wanted.
        const Qt::KeyboardModifiers given = e->modifiers();
        const bool block =
            m_selectionMode == smColumn || ((given & Qt::AltModifier) && HasOption(eoAltSetsColumnMode));
        Qt::KeyboardModifiers mods = given & ~(Qt::AltModifier | Qt::ControlModifier);
        if (block) mods |= Qt::ControlModifier;
        // Without drag-and-drop editing a press in the selection is a plain click.
        if (!HasOption(eoDragDropEditing) && inSelection && !(mods & Qt::ShiftModifier))
            SendScintilla(SCI_SETEMPTYSELECTION, pos);
        if (mods != e->modifiers()) {
            QMouseEvent copy(e->type(), e->position(), e->scenePosition(), e->globalPosition(), e->button(),
                             e->buttons(), mods, e->pointingDevice());
            QsciScintilla::mousePressEvent(&copy);
        } else {
            QsciScintilla::mousePressEvent(e);
        }
        afterUserAction(false);
        return;
    }
    QsciScintilla::mousePressEvent(e);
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

void TSynEdit::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasUrls()) {
        if (HasOption(eoDropFiles) && !localFiles(e->mimeData()).isEmpty())
            e->acceptProposedAction();
        else
            e->ignore();  // the window's own drop target may take them
        return;
    }
    if (!HasOption(eoDragDropEditing) || isReadOnly()) {
        e->ignore();
        return;
    }
    QsciScintilla::dragEnterEvent(e);
}

void TSynEdit::dragMoveEvent(QDragMoveEvent* e)
{
    if (e->mimeData()->hasUrls()) {
        if (HasOption(eoDropFiles))
            e->acceptProposedAction();
        else
            e->ignore();
        return;
    }
    if (!HasOption(eoDragDropEditing) || isReadOnly()) {
        e->ignore();
        return;
    }
    QsciScintilla::dragMoveEvent(e);
}

void TSynEdit::dropEvent(QDropEvent* e)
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
    if (!HasOption(eoDragDropEditing) || isReadOnly()) {
        e->ignore();
        return;
    }
    QsciScintilla::dropEvent(e);
}

// --- caret, paint, geometry ---

QRect TSynEdit::CaretRect() const
{
    if (HasOption(eoNoCaret)) return {};
    const long pos = SendScintilla(SCI_GETCURRENTPOS);
    const long vs = SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE, SendScintilla(SCI_GETMAINSELECTION));
    const int space = std::max(1, int(SendScintilla(SCI_TEXTWIDTH, STYLE_DEFAULT, " ")));
    const int x = int(SendScintilla(SCI_POINTXFROMPOSITION, 0UL, pos)) + int(vs) * space;
    const int y = int(SendScintilla(SCI_POINTYFROMPOSITION, 0UL, pos));
    const long line = SendScintilla(SCI_LINEFROMPOSITION, pos);
    const int h = std::max(1, int(SendScintilla(SCI_TEXTHEIGHT, static_cast<unsigned long>(line))));
    int cell = space;
    if (vs == 0 && pos < SendScintilla(SCI_GETLINEENDPOSITION, line)) {
        const long next = SendScintilla(SCI_POSITIONAFTER, pos);
        const int w = int(SendScintilla(SCI_POINTXFROMPOSITION, 0UL, next)) - x;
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
    if (m_caretShown.isValid()) viewport()->update(m_caretShown);
    if (now.isValid()) viewport()->update(now);
}

void TSynEdit::paintEvent(QPaintEvent* e)
{
    QsciScintilla::paintEvent(e);
    m_caretShown = CaretRect();
    if (!m_caretOn || !hasFocus() || !m_caretShown.isValid()) return;
    QPainter p(viewport());
    p.setClipRegion(e->region());
    // Inverting what is under it keeps the caret visible on any colour, as a block must.
    p.setCompositionMode(QPainter::CompositionMode_Difference);
    p.fillRect(m_caretShown, Qt::white);
}

void TSynEdit::focusInEvent(QFocusEvent* e)
{
    QsciScintilla::focusInEvent(e);
    restartCaret();
}

void TSynEdit::focusOutEvent(QFocusEvent* e)
{
    QsciScintilla::focusOutEvent(e);
    restartCaret();
    if (m_scrollHint) m_scrollHint->hide();
}

void TSynEdit::resizeEvent(QResizeEvent* e)
{
    QsciScintilla::resizeEvent(e);
    updateGutterGeometry();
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

// --- selection text and whole-line work ---

TSynEdit::ColumnBlock TSynEdit::columnBlock() const
{
    long anchor, caret, avs, cvs;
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
    const long colA = SendScintilla(SCI_GETCOLUMN, anchor) + avs,
               colC = SendScintilla(SCI_GETCOLUMN, caret) + cvs;
    const long lineA = SendScintilla(SCI_LINEFROMPOSITION, anchor),
               lineC = SendScintilla(SCI_LINEFROMPOSITION, caret);
    return {std::min(lineA, lineC), std::max(lineA, lineC), std::min(colA, colC), std::max(colA, colC)};
}

QString TSynEdit::columnText(bool trim) const
{
    const ColumnBlock b = columnBlock();
    QStringList rows;
    for (long line = b.firstLine; line <= b.lastLine; ++line) {
        const long posL = SendScintilla(SCI_FINDCOLUMN, line, b.left);
        const long posR = SendScintilla(SCI_FINDCOLUMN, line, b.right);
        const long colR = SendScintilla(SCI_GETCOLUMN, posR);
        QString row;
        if (posR > posL) {
            auto* p = reinterpret_cast<const char*>(SendScintilla(SCI_GETRANGEPOINTER, posL, posR - posL));
            row = QString::fromUtf8(p, posR - posL);
        }
        if (!trim && colR < b.right) row += QString(int(b.right - std::max(colR, b.left)), u' ');
        rows << row;
    }
    return rows.join(QStringLiteral("\r\n"));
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
    QString text = lines.join(QStringLiteral("\r\n"));
    if (last < count - 1) text += QStringLiteral("\r\n");
    return text;
}

void TSynEdit::selectWholeLines()
{
    const long first = SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETSELECTIONSTART));
    const long last = SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETSELECTIONEND));
    const long lines = SendScintilla(SCI_GETLINECOUNT);
    const long end =
        last + 1 < lines ? SendScintilla(SCI_POSITIONFROMLINE, last + 1) : SendScintilla(SCI_GETLENGTH);
    SendScintilla(SCI_SETSEL, SendScintilla(SCI_POSITIONFROMLINE, first), end);
}

void TSynEdit::copy()
{
    if (m_selectionMode == smNormal) {
        QsciScintilla::copy();
        return;
    }
    if (SelAvail()) QApplication::clipboard()->setText(SelText());
}

void TSynEdit::cut()
{
    if (m_selectionMode == smNormal) {
        QsciScintilla::cut();
        return;
    }
    if (isReadOnly() || !SelAvail()) return;
    copy();
    SetSelText(QString());
}

void TSynEdit::Undo()
{
    if (SendScintilla(SCI_CANREDO) == 0) m_undone = 0;  // an edit since the last undo
    if (m_undone >= m_maxUndo || SendScintilla(SCI_CANUNDO) == 0) return;
    undo();
    ++m_undone;
}

void TSynEdit::Redo()
{
    if (SendScintilla(SCI_CANREDO) == 0) return;
    redo();
    if (m_undone > 0) --m_undone;
}

}  // namespace platform
