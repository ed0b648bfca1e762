#pragma once
// Shared by the files of the editor control: the Scintilla view and the pieces several of
// them use. Only src/platform/editor includes it.
#include <Scintilla.h>

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDragEnterEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "platform/editor/ScintillaView.h"
#include "platform/editor/TSynEdit.h"

namespace platform::detail {

inline constexpr int kLineModeMarker = 24;
inline constexpr int kGutterLeftOffset = 16, kGutterRightOffset = 2;

inline long muldiv(long a, long b, long c)  // a * b / c rounded half away from zero
{
    const long long p = (long long)a * b;
    const long long half = c / 2;
    return long(p >= 0 ? (p + half) / c : -((-p + half) / c));
}

inline bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Lets assistive technologies see every editor view (once per program).
void installAccessibility();

// Scintilla's colour value, 0x00BBGGRR.
inline long bgr(const QColor& c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

}  // namespace platform::detail
