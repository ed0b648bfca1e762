#pragma once
// Where the main window opens: the screens it may use, and the rule that keeps a stored
// placement on one of them.
#include <QRect>
#include <vector>

namespace settings {

// The screens a window may open on, each as its area without panels, the primary first.
struct Desktop {
    Desktop(QRect primary) : screens{primary} {}  // one screen
    explicit Desktop(std::vector<QRect> all);
    QRect primary() const { return screens.front(); }
    QRect bounds() const;        // the smallest rectangle around every screen
    std::vector<QRect> screens;  // never empty
};

// A window shows enough of itself to be grabbed when this much of it, in each direction
// (or all of it, when smaller), lies on one screen.
inline constexpr int kMinVisible = 48;

// Whether a window at (left, top) of this size shows enough of itself on some screen.
bool isVisibleOn(const Desktop& desktop, int left, int top, int width, int height);

// The left (or top) edge that centres a window of `size` on the area [start, start + area);
// halves go to the even neighbour, as the window's centring rounds.
int centredOn(int start, int area, int size);

}  // namespace settings
