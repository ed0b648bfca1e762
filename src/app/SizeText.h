#pragma once
#include <QLocale>
#include <QString>

namespace app {

// "1.50 KB", "1023 Byte(s)": binary units, two decimals in the locale's notation.
QString sizeText(qint64 bytes, const QLocale& locale = QLocale::system());

}  // namespace app
