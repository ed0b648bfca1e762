#include "app/Caption.h"

#include "app/CommandLine.h"

namespace app {

QString caption(bool modified, bool readOnly, const QString& fileName, bool fileExists,
                const QString& readOnlyText, const QString& appath)
{
    QString text = QStringLiteral("Norvane");
    if (modified) text.prepend(QStringLiteral("* "));
    if (readOnly) text += QStringLiteral(" (") + readOnlyText + QLatin1Char(')');
    if (fileExists) text += QStringLiteral(" - [") + inProgramFolder(fileName, appath) + QLatin1Char(']');
    return text;
}

}  // namespace app
