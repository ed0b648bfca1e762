/*
 * Passes messages straight to an editor's Scintilla view and returns its answers unchanged; view()
 * hands out the widget itself, which still belongs to the editor.
 */
#include "platform/editor/EditorProbe.h"

#include "platform/editor/TSynEditPrivate.h"

namespace platform {

std::intptr_t EditorProbe::raw(const TSynEdit& edit, unsigned msg, std::uintptr_t w, std::intptr_t l)
{
    return edit.SendScintilla(msg, w, l);
}

std::intptr_t EditorProbe::send(const TSynEdit& edit, unsigned msg, std::uintptr_t w, const char* text)
{
    return edit.SendScintilla(msg, w, text);
}

QAbstractScrollArea* EditorProbe::view(const TSynEdit& edit)
{
    return edit.m_view;
}

}  // namespace platform
