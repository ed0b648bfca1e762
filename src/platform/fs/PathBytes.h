#pragma once
// File names are bytes on Linux and need not be valid UTF-8. A name read from the command
// line, a folder or a dialog must still reach that very file, so names cross into QString
// losslessly: valid UTF-8 decodes as usual, and each byte that is not part of valid UTF-8
// becomes the lone surrogate U+DC80..U+DCFF (the scheme Python calls surrogateescape).
// Qt's own QFile::encodeName would turn those characters into other bytes.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform {

QString pathFromBytes(QByteArrayView bytes);
QByteArray pathBytes(const QString& path);

// True when a file, folder or other entry of that name exists (links followed).
bool pathExists(const QString& path);
// True when the name is a regular file (links followed).
bool isRegularFile(const QString& path);
// The process's current folder, losslessly; empty when it cannot be found (it was removed).
QString currentFolder();

}  // namespace platform
