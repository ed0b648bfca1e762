#pragma once
// The texts the Insert menu and the clipboard commands compute, apart from any window.
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringView>

namespace editing {

// "$RRGGBB", red first, two upper-case hexadecimal digits each.
QString colourText(int red, int green, int blue);

// The locale's short date, then a space and its long time (without a time-zone name, which
// no time of day typed into a text carries), except at exactly midnight: the date alone.
QString dateTimeText(const QDateTime& when, const QLocale& locale);

// Name and extension: the part after the last "/".
QString fileNamePart(QStringView path);

// Line breaks of any style (CR LF, CR, LF) as LF, the break other programs here expect on
// the clipboard.
QString withLineFeeds(QStringView text);

}  // namespace editing
