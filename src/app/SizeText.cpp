/*
 * Picks the largest binary unit that fits the byte count and adds its translated name; counts
 * below 1024 stay whole bytes.
 */
#include "app/SizeText.h"

#include "settings/MessageTable.h"

namespace app {

QString sizeText(qint64 n, const QLocale& locale)
{
    struct Unit {
        qint64 size;
        int msg;
    };
    // Must run from largest to smallest, as the first match wins: 2621440 fails TB and GB, then
    // gives 2.50 MB.
    static constexpr Unit kUnits[] = {{qint64(1) << 40, settings::MsgTB},
                                      {qint64(1) << 30, settings::MsgGB},
                                      {qint64(1) << 20, settings::MsgMB},
                                      {qint64(1) << 10, settings::MsgKB}};
    QLocale loc = locale;  // "%.2f": the decimal separator only, never digit grouping
    // Without this, 1047552 bytes could read "1,023.00" instead of "1023.00".
    loc.setNumberOptions(loc.numberOptions() | QLocale::OmitGroupSeparator);
    for (const Unit& u : kUnits) {
        if (n >= u.size)
            return loc.toString(double(n) / double(u.size), 'f', 2) + QLatin1Char(' ') + settings::msg(u.msg);
    }
    return QString::number(n) + QLatin1Char(' ') + settings::msg(settings::MsgBytes);
}

}  // namespace app
