#pragma once
// Quoting a selection as one single-quoted string, and taking such a string apart again.
#include <QString>
#include <QStringView>

namespace editing {

// 'text' with every single quote inside doubled; line breaks stay inside the one string.
QString quoted(QStringView text);

// The inverse of quoted() for a text that starts with a single quote: the part up to the
// closing quote, pairs reduced to one quote, anything after the closing quote dropped.
// A text that cannot be read that way comes back unchanged.
QString dequoted(QStringView text);

}  // namespace editing
