#include "platform/editor/TSynEdit.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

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
#include <QRegularExpression>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>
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
        : m_edit(edit), m_loader(loader), m_afterSwap(std::move(afterSwap))
    {
    }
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
    setReadOnly(false);
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_MARKERDELETEALL, -1);
    setReadOnly(m_readOnly);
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
        loader = reinterpret_cast<ILoader*>(SendScintilla(
            SCI_CREATELOADER, static_cast<unsigned long>(std::max<qint64>(sizeHint, 0)), options));
    } catch (const std::bad_alloc&) {
        loader = nullptr;
    }
    if (!loader) return nullptr;
    return std::make_unique<ScintillaLoader>(this, loader, [this] {
        prepareDocument();
        setReadOnly(m_readOnly);  // Scintilla keeps it per document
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
    if (m_selectionMode == smColumn)
        return SelAvail() ? columnText(HasOption(eoTrimTrailingSpaces)) : QString();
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
    if (SelAvail() && HasOption(eoTabIndent))
        BlockUnindent();
    else
        SendScintilla(SCI_BACKTAB);
}

void TSynEdit::BlockIndent()
{
    if (isReadOnly()) return;
    const auto [first, last] = blockLines(this);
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
