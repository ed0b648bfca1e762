/*
 * Builds the caption outwards from the program name; fileExists is taken from the caller, and the
 * disk is not looked at here.
 */
#include "app/Caption.h"

namespace app {

QString caption(bool modified, bool readOnly, const QString& fileName, bool fileExists,
                const QString& readOnlyText)
{
    QString text = QStringLiteral("Norvane");
    if (modified) text.prepend(QStringLiteral("* "));
    if (readOnly) text += QStringLiteral(" (") + readOnlyText + QLatin1Char(')');
    if (fileExists) text += QStringLiteral(" - [") + fileName + QLatin1Char(']');
    return text;
}

}  // namespace app
