#include "search/ConfirmPlacement.h"

#include <cmath>

namespace search {

QPoint confirmDialogPosition(const QRect& area, QSize dialog, int x, int lineTop, int lineBottom)
{
    const int left = area.left(), top = area.top();
    const int width = area.width(), height = area.height();
    const int right = left + width;
    QPoint at;
    // Centred over a window narrower than the dialog; otherwise at the match, pulled left
    // to stay inside (never pushed right).
    if (width <= dialog.width())
        at.setX(left - (dialog.width() - width) / 2);
    else
        at.setX(x + dialog.width() > right ? right - dialog.width() : x);
    const int twoThirds = int(std::lround(height * 2.0 / 3.0));
    at.setY(lineBottom > top + twoThirds ? lineTop - dialog.height() - 4 : lineBottom + 4);
    return at;
}

}  // namespace search
