/*
 * Passes each search call straight on to the editor control, with positions unchanged, so both
 * sides count in the same units. Only a reference is held: the editor must outlive this object.
 */
#include "search/EditorDocument.h"

#include "platform/editor/TSynEdit.h"

namespace search {

Pos EditorDocument::length() const
{
    return m_editor.TextLength();
}

std::string_view EditorDocument::bytes(Pos from, Pos to)
{
    return m_editor.RangeView(from, to);
}

Pos EditorDocument::lineStart(Pos pos) const
{
    return m_editor.LineStartPos(pos);
}

Pos EditorDocument::lineEnd(Pos pos) const
{
    return m_editor.LineEndPos(pos);
}

void EditorDocument::replace(Pos from, Pos to, std::string_view utf8)
{
    m_editor.ReplaceBytes(from, to, utf8);
}

void EditorDocument::select(Pos anchor, Pos caret)
{
    m_editor.SelectRange(anchor, caret);
}

}  // namespace search
