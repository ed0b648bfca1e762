#pragma once
// The window caption: "* Norvane (read only) - [/home/me/a.txt]".
#include <QString>

namespace app {

// fileName is the document's name as kept (a bare name means a file in appath);
// readOnlyText the translated "read only". The path shows only while the file exists.
QString caption(bool modified, bool readOnly, const QString& fileName, bool fileExists,
                const QString& readOnlyText, const QString& appath);

}  // namespace app
