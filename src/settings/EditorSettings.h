#pragma once
// The settings record and the editor: every editor value of the record applied to a
// TSynEdit, and the editor's live state taken back into a record. The settings dialog edits
// a copy of the record, takes the editor's state into it when it opens, and applies it.
#include "settings/Settings.h"

namespace platform {
class TSynEdit;
struct TFont;
}  // namespace platform

namespace settings {

platform::TFont toEditorFont(const FontSettings& f);
FontSettings fromEditorFont(const platform::TFont& f);

// Steps 7 to 15 of start-up, in that order: active line, colour, spacing, carets, insert
// mode, scroll width, undo limit, options (without eoDropFiles while acceptdrag is on: the
// window's drop target and the editor's own never work together), read-only, right edge,
// scroll hint, selection mode, tab width, word wrap, editor font (height after size),
// gutter and its font, selection colours, word-wrap glyph.
void applyToEditor(const Settings& s, platform::TSynEdit& edit);

// The editor's present state into the record's editor and gutter keys: what the settings
// dialog shows when it opens and stores after Apply. `options` is the editor's own set
// (with eoDropFiles as the editor runs it); acceptdrag and activelinehighlight are not
// editor state and stay as they are.
void takeFromEditor(Settings& s, const platform::TSynEdit& edit);

}  // namespace settings
