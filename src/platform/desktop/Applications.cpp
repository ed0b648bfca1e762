/*
 * Finds the installed programs that handle a set of MIME types, and turns an entry's Exec value
 * into an argument list for one file. applicationsFor stores Exec as written, so it has to go
 * through expandExec before it can be run. expandExec undoes the key file's escapes before
 * splitWords looks at quotes; the other order would take the file format's backslashes for
 * quoting.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QUrl>

#include "platform/desktop/DesktopEntry.h"
#include "platform/desktop/Launcher.h"

namespace platform::desktop {

// An unclosed quote gives an empty list, the same result as a blank line, so half a command is not
// returned. inWord is kept apart from the word's text so that `""` still counts as a word, though
// an empty one.
QStringList splitWords(const QString& line)
{
    QStringList words;
    QString word;
    bool inWord = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u' ' || c == u'\t' || c == u'\n') {
            if (inWord) words << word;
            word.clear();
            inWord = false;
            continue;
        }
        inWord = true;
        if (c == u'\\') {
            if (++i < line.size()) word += line[i];
        } else if (c == u'\'') {
            const qsizetype end = line.indexOf(u'\'', i + 1);
            if (end < 0) return {};
            word += line.mid(i + 1, end - i - 1);
            i = end;
        } else if (c == u'"') {
            for (++i;; ++i) {
                if (i >= line.size()) return {};
                if (line[i] == u'"') break;
                // Inside double quotes a backslash is dropped only before these four characters:
                // `\$5` gives `$5`, while `\n` keeps both its characters.
                if (line[i] == u'\\' && i + 1 < line.size() && QStringView(u"\"\\$`").contains(line[i + 1]))
                    ++i;
                word += line[i];
            }
        } else {
            word += c;
        }
    }
    if (inWord) words << word;
    return words;
}

QStringList expandExec(const QString& exec, const QString& file)
{
    // Undo the key file's escapes, then split by the Exec quoting rules (which are those of
    // a POSIX shell's double quotes, as QProcess::splitCommand reads them).
    const QStringList words = splitWords(unescapeKeyFileString(exec));
    QStringList out;
    bool fileUsed = false;
    for (const QString& word : words) {
        // The path goes in after splitting, so one with spaces stays a single argument.
        if (word == QLatin1String("%f") || word == QLatin1String("%F")) {
            out << file;
            fileUsed = true;
            continue;
        }
        if (word == QLatin1String("%u") || word == QLatin1String("%U")) {
            out << QString::fromLatin1(QUrl::fromLocalFile(file).toEncoded());
            fileUsed = true;
            continue;
        }
        QString expanded;
        for (qsizetype i = 0; i < word.size(); ++i) {
            if (word[i] != u'%' || i + 1 == word.size()) {
                expanded += word[i];
                continue;
            }
            if (word[++i] == u'%') expanded += u'%';  // other field codes vanish
        }
        // `50%%` comes out as `50%`; a word that was only `%i` is now empty and is left out
        // instead of becoming an empty argument.
        if (!expanded.isEmpty()) out << expanded;
    }
    // A command with no file code still gets the file, as its last argument; an empty command
    // stays empty.
    if (!out.isEmpty() && !fileUsed) out << file;
    return out;
}

QList<Application> applicationsFor(const QStringList& mimeTypes, const QStringList& dataDirs)
{
    QList<Application> apps;
    QSet<QString> seenIds;
    for (const QString& dir : dataDirs) {
        const QString root = QDir(dir).filePath(QStringLiteral("applications"));
        QDirIterator it(root, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The desktop-file id: the path below applications/ with "/" as "-"; the first
            // data folder that has an id wins.
            const QString id = QDir(root).relativeFilePath(path).replace(u'/', u'-');
            if (seenIds.contains(id)) continue;
            // The id is recorded before the entry is checked, so a hidden entry in an earlier
            // folder also hides the same id in later ones.
            seenIds.insert(id);
            const auto keys = desktopEntryKeys(path);
            if (keys.value(QStringLiteral("Type")) != QLatin1String("Application") ||
                keys.value(QStringLiteral("NoDisplay")) == QLatin1String("true") ||
                keys.value(QStringLiteral("Hidden")) == QLatin1String("true"))
                continue;
            const QStringList types = keys.value(QStringLiteral("MimeType")).split(u';', Qt::SkipEmptyParts);
            bool matches = false;
            for (const QString& t : mimeTypes) matches = matches || types.contains(t);
            if (matches)
                apps.append(
                    {keys.value(QStringLiteral("Name"), id), keys.value(QStringLiteral("Exec")), path});
        }
    }
    std::sort(apps.begin(), apps.end(), [](const Application& a, const Application& b) {
        return a.name.localeAwareCompare(b.name) < 0;
    });
    return apps;
}

}  // namespace platform::desktop
