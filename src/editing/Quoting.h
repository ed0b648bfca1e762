#pragma once
// Quoting a selection as one single-quoted string, and taking such a string apart again.
// Each works on text and on UTF-8 alike: the quote is one byte, so other bytes pass through.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace editing {

// 'text' with every single quote inside doubled; line breaks stay inside the one string.
QString quoted(QStringView text);
QByteArray quoted(QByteArrayView utf8);

// The inverse of quoted() for a text that starts with a single quote: the part up to the
// closing quote, pairs reduced to one quote, anything after the closing quote dropped.
// A text that cannot be read that way comes back unchanged.
QString dequoted(QStringView text);
QByteArray dequoted(QByteArrayView utf8);

}  // namespace editing
