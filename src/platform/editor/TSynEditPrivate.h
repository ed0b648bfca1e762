#pragma once
// Shared by the files of the editor control's view: the pieces several of them use.
#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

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

#include "platform/editor/TSynEdit.h"

namespace platform::detail {

using Sci = QsciScintillaBase;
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

}  // namespace platform::detail
