/*
 * Does the arithmetic for placing a window: which screens count, whether enough of a window shows
 * on one of them, and where its centred edge lies.
 */
#include "settings/WindowPlacement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace settings {

Desktop::Desktop(std::vector<QRect> all) : screens(std::move(all))
{
    // Empty rectangles go first, so the fallback below also covers a list of nothing but those,
    // and front() has an element to return.
    std::erase_if(screens, [](const QRect& r) { return r.width() <= 0 || r.height() <= 0; });
    if (screens.empty()) screens.push_back(QRect(0, 0, 1024, 768));
}

QRect Desktop::bounds() const
{
    QRect r = screens.front();
    for (const QRect& s : screens) r = r.united(s);
    return r;
}

namespace {

// How much of [start, start + size) lies on [areaStart, areaStart + area), in 64 bits: a
// stored edge may be anywhere in 32.
qint64 overlap(qint64 start, qint64 size, qint64 areaStart, qint64 area)
{
    // Negative when the ranges are apart. A window at 1900, 800 wide, on a 1920 wide screen gives
    // 1920 - 1900 = 20, short of 48.
    return std::min(start + size, areaStart + area) - std::max(start, areaStart);
}

}  // namespace

bool isVisibleOn(const Desktop& desktop, int left, int top, int width, int height)
{
    const qint64 needX = std::min<qint64>(width, kMinVisible), needY = std::min<qint64>(height, kMinVisible);
    return std::any_of(desktop.screens.begin(), desktop.screens.end(), [&](const QRect& s) {
        return overlap(left, width, s.x(), s.width()) >= needX &&
               overlap(top, height, s.y(), s.height()) >= needY;
    });
}

int centredOn(int start, int area, int size)
{
    // Doubles keep the subtraction from overflowing, and the clamp keeps the cast in range. Area
    // 1920 and size 805 give 557.5, rounded to 558.
    return int(std::clamp<double>(double(start) + std::nearbyint((double(area) - double(size)) / 2.0),
                                  std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace settings
