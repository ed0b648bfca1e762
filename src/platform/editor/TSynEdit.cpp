// The editor control's document: lines, text, loading, state, caret and selection, keys.
#include <ILoader.h>

#include <QRegularExpression>
#include <new>

#include "platform/editor/TSynEditPrivate.h"

namespace platform {
using namespace detail;

namespace {

class ScintillaLoader final : public DocumentLoader {
public:
    ScintillaLoader(TSynEdit* edit, Scintilla::ILoader* loader, std::function<void(void*)> swapIn)
        : m_edit(edit), m_loader(loader), m_swapIn(std::move(swapIn))
    {
    }
    ~ScintillaLoader() override
    {
        if (m_loader) m_loader->Release();
    }
    bool addData(const char* utf8, qint64 n) override
    {
        return m_loader && m_loader->AddData(utf8, n) == SC_STATUS_OK;
    }
    bool commit() override
    {
        if (!m_loader) return false;
        void* doc = m_loader->ConvertToDocument();  // consumes the loader
        m_loader = nullptr;
        if (!doc) return false;
        m_swapIn(doc);
        return true;
    }

private:
    TSynEdit* m_edit;
    Scintilla::ILoader* m_loader;
    std::function<void(void*)> m_swapIn;
};

}  // namespace

TSynEdit::TSynEdit(QWidget* parent) : QWidget(parent), m_view(new ScintillaView(*this, this))
{
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_view);
    // Right clicks ask this widget for its context menu, as the window expects.
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    installAccessibility();
    // Only text changes are wanted: a style or line-state change would otherwise come with
    // SC_PERFORMED_USER, which lets any notification through a mask that holds it.
    // (Container actions carry the selections that undo steps put back.)
    SendScintilla(SCI_SETMODEVENTMASK, SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT | SC_MOD_BEFOREINSERT |
                                           SC_MOD_BEFOREDELETE | SC_MOD_CONTAINER);
    SendScintilla(SCI_SETCODEPAGE, SC_CP_UTF8);
    prepareDocument();
    initKeyMap();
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

TSynEdit::~TSynEdit()
{
    // The view goes while this object is whole: its last signals must not reach a half-
    // destroyed control (QWidget deletes children after the members are gone).
    disconnect(m_view, nullptr, this, nullptr);
    delete m_view;
    m_view = nullptr;
}

std::intptr_t TSynEdit::sendRaw(unsigned msg, std::uintptr_t w, std::intptr_t l) const
{
    return m_view->send(msg, w, l);
}

std::intptr_t TSynEdit::SendScintilla(unsigned msg, std::uintptr_t w, const char* l) const
{
    return m_view->sends(msg, w, l);
}

std::intptr_t TSynEdit::SendScintilla(unsigned msg, std::uintptr_t w, const QColor& c) const
{
    return m_view->send(msg, w, bgr(c));
}

std::intptr_t TSynEdit::SendScintilla(unsigned msg, const QColor& c) const
{
    return m_view->send(msg, std::uintptr_t(bgr(c)));
}

QWidget* TSynEdit::viewport() const
{
    return m_view->viewport();
}

QScrollBar* TSynEdit::verticalScrollBar() const
{
    return m_view->verticalScrollBar();
}

QScrollBar* TSynEdit::horizontalScrollBar() const
{
    return m_view->horizontalScrollBar();
}

void TSynEdit::prepareDocument()
{
    // The line-end mode belongs to the document, so a swapped-in document needs it.
    SendScintilla(SCI_SETEOLMODE, m_eolMode);
    SendScintilla(SCI_SETPASTECONVERTENDINGS, 1);
    // A loaded document comes with undo collection off; without it no edit would ever
    // leave the save point, so the document would never count as modified.
    SendScintilla(SCI_SETUNDOCOLLECTION, 1);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_SETSAVEPOINT);
    // Not SCI_GOTOPOS: scrolling the caret into view lays out the whole first line, which
    // for a file of one huge line costs seconds before anything is shown.
    SendScintilla(SCI_SETEMPTYSELECTION, 0);
    m_forcedModified = false;
    m_unitsLine = -1;
    if (m_accessibilityIndex) SendScintilla(SCI_ALLOCATELINECHARACTERINDEX, SC_LINECHARACTERINDEX_UTF16);
    applyDocumentView();
}

int TSynEdit::LinesCount() const
{
    if (SendScintilla(SCI_GETLENGTH) == 0) return m_finalBreak.isEmpty() ? 0 : 1;
    return static_cast<int>(SendScintilla(SCI_GETLINECOUNT));
}

void TSynEdit::SetLineBreaks(QByteArrayView added, QByteArrayView final)
{
    m_eolMode = added == "\r\n" ? SC_EOL_CRLF : added == "\r" ? SC_EOL_CR : SC_EOL_LF;
    SendScintilla(SCI_SETEOLMODE, m_eolMode);
    m_finalBreak = final.toByteArray();
}

QByteArray TSynEdit::LineBreak() const
{
    return m_eolMode == SC_EOL_CRLF ? "\r\n" : m_eolMode == SC_EOL_CR ? "\r" : "\n";
}

QByteArray TSynEdit::ClosingBreak() const
{
    if (!m_finalBreak.isEmpty()) return m_finalBreak;
    return SendScintilla(SCI_GETLENGTH) > 0 ? LineBreak() : QByteArray();
}

QString TSynEdit::Line(int index) const
{
    const long start = SendScintilla(SCI_POSITIONFROMLINE, index);
    const long end = SendScintilla(SCI_GETLINEENDPOSITION, index);
    if (start < 0) return {};
    return QString::fromUtf8(QByteArrayView(bytesIn(start, end)));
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
    m_finalBreak.clear();
}

void TSynEdit::LinesAddBatch(const QStringList& lines)
{
    if (lines.isEmpty()) return;
    QByteArray bytes;
    if (LinesCount() > 0) bytes += LineBreak();
    bytes += documentBytes(lines.join(u'\n'));
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_APPENDTEXT, std::uintptr_t(bytes.size()), bytes.constData());
    SendScintilla(SCI_ENDUNDOACTION);
}

void TSynEdit::ClearAll()
{
    SendScintilla(SCI_SETREADONLY, 0);
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_MARKERDELETEALL, -1);
    SendScintilla(SCI_SETREADONLY, m_readOnly ? 1 : 0);
    m_eolMode = SC_EOL_LF;
    m_finalBreak.clear();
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
    sizeHint = std::max<qint64>(sizeHint, 0);
    // Room for the first edits: a buffer sized to the file exactly would be copied whole by
    // the first key typed into it. A megabyte is a long while of typing; more would only
    // be memory the window holds for nothing (Scintilla grows the buffer itself after that).
    const qint64 room = std::clamp<qint64>(sizeHint / 16, 1 << 16, 1 << 20);
    long options = styled ? SC_DOCUMENTOPTION_DEFAULT : SC_DOCUMENTOPTION_STYLES_NONE;
    if (sizeHint + room >= (qint64(1) << 31) - (qint64(1) << 24)) options |= SC_DOCUMENTOPTION_TEXT_LARGE;
    Scintilla::ILoader* loader = nullptr;
    try {  // Scintilla allocates the whole buffer here; too big a file must not end the program
        loader = reinterpret_cast<Scintilla::ILoader*>(
            SendScintilla(SCI_CREATELOADER, static_cast<std::uintptr_t>(sizeHint + room), options));
    } catch (const std::bad_alloc&) {
        loader = nullptr;
    }
    if (!loader) return nullptr;
    return std::make_unique<ScintillaLoader>(this, loader, [this](void* doc) {
        SendScintilla(SCI_SETDOCPOINTER, 0, reinterpret_cast<std::intptr_t>(doc));
        SendScintilla(SCI_RELEASEDOCUMENT, 0, reinterpret_cast<std::intptr_t>(doc));
        prepareDocument();
        SendScintilla(SCI_SETREADONLY, m_readOnly ? 1 : 0);  // Scintilla keeps it per document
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

void TSynEdit::SetReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    SendScintilla(SCI_SETREADONLY, readOnly ? 1 : 0);
}

bool TSynEdit::InsertMode() const
{
    return SendScintilla(SCI_GETOVERTYPE) == 0;
}

void TSynEdit::SetInsertMode(bool insert)
{
    SendScintilla(SCI_SETOVERTYPE, insert ? 0 : 1);
    restartCaret();  // the caret's shape follows the mode
}

BufferCoord TSynEdit::coordOf(long pos) const
{
    const long line = SendScintilla(SCI_LINEFROMPOSITION, pos);
    const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
    return {static_cast<int>(unitsBefore(line, start, pos)) + 1, static_cast<int>(line) + 1};
}

long TSynEdit::positionOf(BufferCoord c) const
{
    const long lines = SendScintilla(SCI_GETLINECOUNT);
    const long line = std::clamp<long>(c.Line - 1, 0, lines - 1);
    const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
    return positionAtUnits(line, start, std::max(c.Char - 1, 0));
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
    if (m_selectionMode == smColumn)
        return SelAvail() ? QString::fromUtf8(columnBytes(HasOption(eoTrimTrailingSpaces))) : QString();
    const long start = SendScintilla(SCI_GETSELECTIONSTART);
    const long end = SendScintilla(SCI_GETSELECTIONEND);
    return QString::fromUtf8(QByteArrayView(bytesIn(start, end)));
}

void TSynEdit::SetSelText(const QString& text)
{
    if (m_selectionMode == smLine && SelAvail()) selectWholeLines();
    const QByteArray bytes = documentBytes(text);
    SendScintilla(SCI_REPLACESEL, 0, bytes.constData());
}

void TSynEdit::SelectAll()
{
    SendScintilla(SCI_SELECTALL);
}

void TSynEdit::PasteFromClipboard()
{
    SendScintilla(SCI_PASTE);
}

void TSynEdit::SelectWordAtCaret()
{
    const long pos = SendScintilla(SCI_GETCURRENTPOS);
    const long start = SendScintilla(SCI_WORDSTARTPOSITION, pos, 1);
    const long end = SendScintilla(SCI_WORDENDPOSITION, pos, 1);
    if (end > start) SendScintilla(SCI_SETSEL, start, end);
}

bool TSynEdit::CanUndo() const
{
    if (ReadOnly() || SendScintilla(SCI_CANUNDO) == 0) return false;
    const int undone = SendScintilla(SCI_CANREDO) != 0 ? m_undone : 0;
    return undone < m_maxUndo;
}

bool TSynEdit::CanRedo() const
{
    return !ReadOnly() && SendScintilla(SCI_CANREDO) != 0;
}

bool TSynEdit::CanPaste() const
{
    return !ReadOnly() && m_clipboardHasText;
}

}  // namespace platform

namespace platform {

// Lines a block touches: a block ending at the very start of a line leaves that line out.
std::pair<long, long> TSynEdit::blockLines() const
{
    const long start = SendScintilla(SCI_GETSELECTIONSTART);
    const long end = SendScintilla(SCI_GETSELECTIONEND);
    const long first = SendScintilla(SCI_LINEFROMPOSITION, start);
    long last = SendScintilla(SCI_LINEFROMPOSITION, end);
    if (last > first && SendScintilla(SCI_POSITIONFROMLINE, last) == end) --last;
    return {first, last};
}

void TSynEdit::TabKey()
{
    if (ReadOnly()) return;
    if (SelAvail()) {
        if (HasOption(eoTabIndent))
            BlockIndent();
        else
            SetSelText(SendScintilla(SCI_GETUSETABS) ? QStringLiteral("\t") : QString(m_tabWidth, u' '));
        return;
    }
    if (HasOption(eoSmartTabs) && smartTab()) return;
    // A tab, or spaces to the next tab stop; Scintilla's own Tab would re-indent the line
    // when the caret stands in its leading blanks.
    if (SendScintilla(SCI_GETUSETABS)) {
        SendScintilla(SCI_REPLACESEL, 0, "\t");
        return;
    }
    const long pos = SendScintilla(SCI_GETCURRENTPOS);
    const long col = SendScintilla(SCI_GETCOLUMN, pos) +
                     SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE, SendScintilla(SCI_GETMAINSELECTION));
    const QByteArray spaces(int(m_tabWidth - col % m_tabWidth), ' ');
    SendScintilla(SCI_REPLACESEL, 0, spaces.constData());
}

void TSynEdit::ShiftTabKey()
{
    if (ReadOnly()) return;
    if (SelAvail() && HasOption(eoTabIndent))
        BlockUnindent();
    else
        SendScintilla(SCI_BACKTAB);
}

void TSynEdit::BlockIndent()
{
    if (ReadOnly()) return;
    const auto [first, last] = blockLines();
    const QByteArray unit = SendScintilla(SCI_GETUSETABS)
                                ? QByteArray("\t")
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
    if (ReadOnly()) return;
    const auto [first, last] = blockLines();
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
