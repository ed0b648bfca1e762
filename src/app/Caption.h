#pragma once
// The window caption: "* Norvane (read only) - [/home/me/a.txt]".
#include <QString>

namespace app {

// fileName is the document's full name as kept; readOnlyText the translated "read only".
// The path shows only while the file exists.
QString caption(bool modified, bool readOnly, const QString& fileName, bool fileExists,
                const QString& readOnlyText);

}  // namespace app
