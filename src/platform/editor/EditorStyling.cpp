/*
 * Gives a highlighter access to an editor's text, style bytes, line states and looks, all through
 * messages to its Scintilla view. Scintilla's notifications come out as signals, and the
 * highlighter answers styleNeeded with startStyling followed by setStyles. A document created
 * without style bytes has to pass through ensureStyleBytes before styling can show.
 */
#include "platform/editor/EditorStyling.h"

#include "platform/editor/TSynEditPrivate.h"

namespace platform {
using namespace detail;

EditorStyling::EditorStyling(TSynEdit& edit) : m_edit(&edit)
{
    // Having this as the context object ends both connections when it is destroyed, so the lambdas
    // never run on a dead object.
    connect(edit.m_view, &ScintillaEditBase::styleNeeded, this,
            [this](Scintilla::Position position) { emit styleNeeded(position); });
    connect(edit.m_view, &ScintillaEditBase::modified, this,
            [this](Scintilla::ModificationFlags flags, Scintilla::Position position,
                   Scintilla::Position length, Scintilla::Position linesAdded) {
                // The flags also report changes that are not to the text, such as new styles;
                // these match neither branch, so styling does not announce itself as an edit.
                const int type = int(flags);
                if (type & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE))
                    emit aboutToChange(position, length, type & SC_MOD_BEFOREINSERT);
                else if (type & (SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT))
                    emit changed(position, length, type & SC_MOD_INSERTTEXT, linesAdded);
            });
}

long EditorStyling::length() const
{
    return m_edit->SendScintilla(SCI_GETLENGTH);
}

long EditorStyling::lineCount() const
{
    return m_edit->SendScintilla(SCI_GETLINECOUNT);
}

long EditorStyling::lineOf(long position) const
{
    return m_edit->SendScintilla(SCI_LINEFROMPOSITION, position);
}

long EditorStyling::lineStart(long line) const
{
    const long p = m_edit->SendScintilla(SCI_POSITIONFROMLINE, line);
    // Scintilla answers -1 for a line past the end; the document's length makes a usable end for a
    // range instead.
    return p < 0 ? length() : p;
}

long EditorStyling::lineEnd(long line) const
{
    return m_edit->SendScintilla(SCI_GETLINEENDPOSITION, line);
}

// The view does not own its bytes, so use it before the document changes.
std::string_view EditorStyling::range(long start, long end) const
{
    return m_edit->bytesIn(start, end);
}

long EditorStyling::endStyled() const
{
    return m_edit->SendScintilla(SCI_GETENDSTYLED);
}

void EditorStyling::startStyling(long position)
{
    m_edit->SendScintilla(SCI_STARTSTYLING, position);
}

// One style byte for each byte of text, starting where the last call stopped: after
// startStyling(10), four bytes cover 10 to 13 and the next call begins at 14.
void EditorStyling::setStyles(std::string_view styles)
{
    m_edit->SendScintilla(SCI_SETSTYLINGEX, styles.size(), styles.data());
}

int EditorStyling::styleAt(long position) const
{
    return int(m_edit->SendScintilla(SCI_GETSTYLEAT, position));
}

void EditorStyling::clearStyles()
{
    m_edit->SendScintilla(SCI_CLEARDOCUMENTSTYLE);
}

int EditorStyling::lineState(long line) const
{
    return int(m_edit->SendScintilla(SCI_GETLINESTATE, line));
}

void EditorStyling::setLineState(long line, int state)
{
    m_edit->SendScintilla(SCI_SETLINESTATE, line, state);
}

void EditorStyling::styleTo(long position)
{
    m_edit->SendScintilla(SCI_COLOURISE, endStyled(), position);
}

TextStyle EditorStyling::look(int style) const
{
    // Scintilla packs a colour with red in the lowest byte: 0xFF8000 becomes red 0, green 128,
    // blue 255.
    auto colour = [](long v) { return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF)); };
    const TSynEdit& e = *m_edit;
    return {colour(e.SendScintilla(SCI_STYLEGETFORE, style)),
            colour(e.SendScintilla(SCI_STYLEGETBACK, style)), e.SendScintilla(SCI_STYLEGETBOLD, style) != 0,
            e.SendScintilla(SCI_STYLEGETITALIC, style) != 0,
            e.SendScintilla(SCI_STYLEGETUNDERLINE, style) != 0};
}

TextStyle EditorStyling::defaultLook() const
{
    return look(STYLE_DEFAULT);
}

void EditorStyling::setLook(int style, const TextStyle& look)
{
    const TSynEdit& e = *m_edit;
    e.SendScintilla(SCI_STYLESETFORE, style, look.fore);
    e.SendScintilla(SCI_STYLESETBACK, style, look.back);
    e.SendScintilla(SCI_STYLESETBOLD, style, look.bold);
    e.SendScintilla(SCI_STYLESETITALIC, style, look.italic);
    e.SendScintilla(SCI_STYLESETUNDERLINE, style, look.underline);
}

// Whether a document has style bytes is fixed when it is created, so the same text is loaded again
// into a new one. False means that the load failed and styling must not be relied on.
bool EditorStyling::ensureStyleBytes()
{
    TSynEdit& e = *m_edit;
    if (!(e.SendScintilla(SCI_GETDOCUMENTOPTIONS) & SC_DOCUMENTOPTION_STYLES_NONE)) return true;
    // Selection and scroll position are read before the load, which would lose them.
    const long anchor = e.SendScintilla(SCI_GETANCHOR), caret = e.SendScintilla(SCI_GETCURRENTPOS);
    const long top = e.SendScintilla(SCI_GETFIRSTVISIBLELINE), x = e.SendScintilla(SCI_GETXOFFSET);
    const bool modified = e.Modified();
    const std::string_view text = e.TextView();
    auto loader = e.BeginLoad(qint64(text.size()), true);
    if (!loader || !loader->addData(text.data(), qint64(text.size())) || !loader->commit()) return false;
    // The text is the same as before, so unsaved changes must still count as unsaved.
    if (modified) e.SetModified(true);
    // The selection comes first because setting it scrolls to the caret; the two scroll calls
    // after it then bring back the old view.
    e.SendScintilla(SCI_SETSEL, anchor, caret);
    e.SendScintilla(SCI_SETFIRSTVISIBLELINE, top);
    e.SendScintilla(SCI_SETXOFFSET, x);
    return true;
}

}  // namespace platform
