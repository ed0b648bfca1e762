#pragma once
// The six encodings a document can have on disk, their names and byte-order marks.
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <string>

namespace document::codec {

// The values are the encoding codes kept in curcp.
enum class Encoding : int { Ansi = 0, Ascii = 1, Utf16LE = 2, Utf16BE = 3, Utf8 = 4, Utf7 = 5 };

Encoding encodingFromCode(qint32 code);  // anything but 1..5 -> Ansi
// "Ansi", "ASCII", "UTF-16 little endian", "UTF-16 big endian", "UTF-8", "UTF-7";
// fixed texts, never translated.
QString encodingName(qint32 code);
QByteArrayView byteOrderMark(Encoding);  // FF FE / FE FF / EF BB BF / empty

// The locale's codeset (nl_langinfo(CODESET)); a plain C/POSIX locale counts as UTF-8.
std::string systemAnsiCharset();

// Automatic detection on the first bytes: EF BB BF -> Utf8, FF FE -> Utf16LE,
// FE FF -> Utf16BE, else Ansi.
Encoding detectEncoding(QByteArrayView head);
// Bytes to skip at the start for a given encoding (its own mark only, else 0).
int bomLength(QByteArrayView head, Encoding);

}  // namespace document::codec
