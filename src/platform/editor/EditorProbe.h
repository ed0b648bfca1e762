#pragma once
// Raw access to the Scintilla view inside an editor control, for tests and benchmarks that
// check what Scintilla was told or drive it the way its own widget would. Program code talks
// to TSynEdit (and highlighters to EditorStyling) and never includes this header.
#include <Scintilla.h>

#include <cstdint>
#include <type_traits>

class QAbstractScrollArea;

namespace platform {

class TSynEdit;

struct EditorProbe {
    template <typename W = std::uintptr_t, typename L = std::intptr_t>
    requires(std::is_integral_v<W> || std::is_enum_v<W>) &&
        (std::is_integral_v<L> || std::is_enum_v<L>)static std::intptr_t
        send(const TSynEdit& edit, unsigned msg, W w = 0, L l = 0)
    {
        return raw(edit, msg, std::uintptr_t(w), std::intptr_t(l));
    }
    static std::intptr_t send(const TSynEdit& edit, unsigned msg, std::uintptr_t w, const char* text);
    static std::intptr_t raw(const TSynEdit& edit, unsigned msg, std::uintptr_t w, std::intptr_t l);
    // The Scintilla widget: its viewport takes the mouse and drops, its scroll bars scroll.
    static QAbstractScrollArea* view(const TSynEdit& edit);
};

}  // namespace platform
