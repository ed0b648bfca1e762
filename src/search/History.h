#pragma once
// The input histories of the search and replace dialogs.
#include <QString>
#include <QStringList>

namespace search {

inline constexpr int kHistorySize = 10;

// The list after the dialog closed with OK and `text` in its field: an entry equal to it
// when case is ignored moves to the top with the letters as typed now, a new text goes on
// top, and only the first ten entries stay.
QStringList rememberEntry(QStringList entries, const QString& text);

// As the dialog hands a history out: the first ten entries joined by CR LF, no break after
// the last one. And back: the lines of such a text.
QString joinHistory(const QStringList& entries);
QStringList splitHistory(const QString& text);

// A remembered replacement as the replace dialog shows it: without the blanks and control
// characters at either end.
QString trimmedReplacement(const QString& text);

}  // namespace search
