#pragma once
// Desktop entries (freedesktop Desktop Entry Specification): the file the desktop reads to
// start the program for a file type.
#include <QString>
#include <QStringList>

namespace platform::desktop {

// One argument of an Exec= value: quoted only when it holds a reserved character (so a plain
// program path stays readable to tools that take the first word as it stands), `"` `` ` ``
// `$` `\` escaped inside quotes, `%` doubled, then the key file's own string escapes.
QString execArgument(const QString& argument);

struct DesktopEntry {
    QString program;        // full path of the executable
    QStringList mimeTypes;  // the MimeType= list
    QString name = QStringLiteral("Norvane");
    QString printSwitch = QStringLiteral("/p");
};

// The whole text of norvane.desktop: open with "%f" (one file a process), and the actions
// new-window (an empty window) and print.
QString desktopEntryText(const DesktopEntry& entry);

// Value of a key file string as a reader sees it: \s \n \t \r \\ undone.
QString unescapeKeyFileString(const QString& value);

}  // namespace platform::desktop
