#pragma once
// The step most editing commands end with: the new text replaces the selection (or goes in
// at the caret), and with "Paste text after caret" on the caret is put back in front of it.
#include <QString>

#include "platform/editor/TSynEdit.h"

namespace editing {

void replaceSelectionWithCaretRule(platform::TSynEdit& editor, const QString& text);
// The same for text taken from the document itself, as its bytes.
void replaceSelectionWithCaretRule(platform::TSynEdit& editor, const QByteArray& bytes);

// The caret rule alone, for a command that has written its text starting at `begin`.
void applyCaretRule(platform::TSynEdit& editor, platform::BufferCoord begin);

}  // namespace editing
