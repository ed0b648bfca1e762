/*
 * Turns plain values into the strings that the insert and clipboard commands use, with no state
 * kept between calls.
 */
#include "editing/InsertTexts.h"

#include <QRegularExpression>

namespace editing {

QString colourText(int red, int green, int blue)
{
    // Only the low eight bits count, and one digit is padded: 5 gives "05".
    auto hex = [](int v) { return QString::number(v & 0xFF, 16).toUpper().rightJustified(2, u'0'); };
    return u'$' + hex(red) + hex(green) + hex(blue);
}

QString dateTimeText(const QDateTime& when, const QLocale& locale)
{
    const QString date = locale.toString(when.date(), QLocale::ShortFormat);
    const QTime t = when.time();
    // Milliseconds are not looked at, so the whole first second of the day gives the date alone.
    if (t.hour() == 0 && t.minute() == 0 && t.second() == 0) return date;
    // Qt's long time format ends in the zone ("t", "tt" ...), with the space before it.
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b"));
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(zone);
    return date + u' ' + locale.toString(t, format.trimmed());
}

QString fileNamePart(QStringView path)
{
    return path.mid(path.lastIndexOf(u'/') + 1).toString();
}

QString withLineFeeds(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r') {
            out += text[i];
        } else {
            out += u'\n';
            // CR LF is one break: "a\r\n\rb" becomes "a\n\nb".
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        }
    }
    return out;
}

}  // namespace editing
