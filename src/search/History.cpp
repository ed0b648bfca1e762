/*
 * Keeps a list of inputs with the newest first and turns it into one string and back, working on
 * copies so the caller's list stays as it was.
 */
#include "search/History.h"

#include "settings/SettingsFile.h"

namespace search {

QStringList rememberEntry(QStringList entries, const QString& text)
{
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries[i].compare(text, Qt::CaseInsensitive) == 0) {
            // With "foo" typed, [Bar, FOO] becomes [foo, Bar].
            entries.removeAt(i);
            break;
        }
    }
    entries.prepend(text);
    while (entries.size() > kHistorySize) entries.removeLast();
    return entries;
}

QString joinHistory(const QStringList& entries)
{
    return entries.mid(0, kHistorySize).join(QStringLiteral("\r\n"));
}

QStringList splitHistory(const QString& text)
{
    return settings::historyLines(text);
}

QString trimmedReplacement(const QString& text)
{
    // Narrows [b, e) from both ends; a text of blanks alone ends with b == e and gives an empty
    // string.
    qsizetype b = 0, e = text.size();
    while (b < e && text[b].unicode() <= u' ') ++b;
    while (e > b && text[e - 1].unicode() <= u' ') --e;
    return text.mid(b, e - b);
}

}  // namespace search
