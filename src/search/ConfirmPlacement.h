#pragma once
// Where the replace question goes: next to the match, above its line when the match is in
// the lower third of the window and below it otherwise, so it never covers the match.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace search {

// area: the rectangle to stay within (the main window's client area, screen coordinates);
// x: the match's first character; lineTop, lineBottom: its line. Returns the dialog's
// top-left corner; the dialog keeps its size.
QPoint confirmDialogPosition(const QRect& area, QSize dialog, int x, int lineTop, int lineBottom);

}  // namespace search
