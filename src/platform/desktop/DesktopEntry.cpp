/*
 * Writes the program's desktop entry and reads entries back to tell which program they start.
 * Writing quotes arguments with execArgument; reading takes the keys through keysOf and sends Exec
 * to expandExec, which reverses that quoting. isGeneratedEntry depends on both directions: it
 * rebuilds the text from what it read and compares bytes, so a change to the template in
 * desktopEntryText makes files written before the change count as not generated.
 */
#include "platform/desktop/DesktopEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/desktop/Launcher.h"

namespace platform::desktop {
namespace {

bool isReserved(QChar c)
{
    static const QString kReserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    return kReserved.contains(c) || c.unicode() < 0x20;
}

// The key file's escapes for string values, applied after the Exec quoting.
QString escapeKeyFileString(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
            case '\\':
                out += QLatin1String("\\\\");
                break;
            case '\n':
                out += QLatin1String("\\n");
                break;
            case '\t':
                out += QLatin1String("\\t");
                break;
            case '\r':
                out += QLatin1String("\\r");
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

// Percent signs, quotes and key file escapes are applied in this order and undone in reverse by
// expandExec. `/opt/a $b` first becomes `"/opt/a \$b"`; then the backslash is doubled for the key
// file, giving `"/opt/a \\$b"`.
QString execArgument(const QString& argument)
{
    QString quoted;
    bool needsQuotes = argument.isEmpty();
    for (QChar c : argument) needsQuotes = needsQuotes || isReserved(c);
    for (QChar c : argument) {
        if (c == u'%') {
            quoted += QLatin1String("%%");
            continue;
        }
        if (needsQuotes && (c == u'"' || c == u'`' || c == u'$' || c == u'\\')) quoted += u'\\';
        quoted += c;
    }
    if (needsQuotes) quoted = u'"' + quoted + u'"';
    return escapeKeyFileString(quoted);
}

// One pass from the left, so `\\n` gives a backslash and an n, not a line break. A lone backslash
// at the end stays, and an unknown escape keeps only its second character.
QString unescapeKeyFileString(const QString& value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const QChar next = value[++i];
        switch (next.unicode()) {
            case 's':
                out += u' ';
                break;
            case 'n':
                out += u'\n';
                break;
            case 't':
                out += u'\t';
                break;
            case 'r':
                out += u'\r';
                break;
            default:
                out += next;
        }
    }
    return out;
}

QString desktopEntryText(const DesktopEntry& entry)
{
    const QString program = execArgument(entry.program);
    // Both values go in with one arg call, so a `%1` inside an inserted value is not taken for a
    // placeholder; `%f` has no digit and passes through.
    QString text = QStringLiteral(
                       "[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=%1\n"
                       "GenericName=Text Editor\n"
                       "Comment=Edit plain text files in any encoding\n"
                       "Exec=%2 %f\n"
                       "Icon=norvane\n"
                       "Terminal=false\n"
                       "Categories=Utility;TextEditor;\n"
                       "Keywords=text;editor;plain;encoding;\n"
                       "StartupNotify=true\n")
                       .arg(entry.name, program);
    if (!entry.mimeTypes.isEmpty()) text += QStringLiteral("MimeType=%1;\n").arg(entry.mimeTypes.join(u';'));
    text += QStringLiteral(
                "Actions=new-window;print;\n"
                "\n"
                "[Desktop Action new-window]\n"
                "Name=New Window\n"
                "Exec=%1\n"
                "\n"
                "[Desktop Action print]\n"
                "Name=Print\n"
                "Exec=%1 %2 %f\n")
                .arg(program, execArgument(entry.printSwitch));
    return text;
}

namespace {

// The first value of a repeated key wins. A line splits at its first `=`, so `Exec=env A=1 x`
// gives `env A=1 x`, and `Name[de]` is stored under that full name, apart from `Name`.
QHash<QString, QString> keysOf(const QByteArray& text)
{
    QHash<QString, QString> keys;
    bool inEntry = false;
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'[')) {
            // Another group switches reading off, so an action's Exec cannot stand in for the
            // entry's own.
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (!inEntry || eq <= 0 || line.startsWith(u'#')) continue;
        const QString key = line.left(eq).trimmed();
        if (!keys.contains(key)) keys.insert(key, line.mid(eq + 1).trimmed());
    }
    return keys;
}

QByteArray fileText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

QHash<QString, QString> desktopEntryKeys(const QString& path)
{
    return keysOf(fileText(path));
}

bool isGeneratedEntry(const QString& path)
{
    const QByteArray text = fileText(path);
    const auto keys = keysOf(text);
    // Written again for its own program and types, the text comes out the same.
    DesktopEntry entry;
    // With no file to add, the first word is the program; an unreadable file or an Exec without
    // words gives an empty string, which the return below rejects.
    entry.program = expandExec(keys.value(QStringLiteral("Exec")), {}).value(0);
    entry.mimeTypes = keys.value(QStringLiteral("MimeType")).split(u';', Qt::SkipEmptyParts);
    return !entry.program.isEmpty() && desktopEntryText(entry).toUtf8() == text;
}

bool sharedEntryStarts(const QString& fileName, const QString& program, const QStringList& dataDirs,
                       const QStringList& searchPath)
{
    const QString self = QFileInfo(program).canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist; going on would match an entry
    // whose program is missing as well.
    if (self.isEmpty()) return false;
    const QString installedWith =
        QFileInfo(QFileInfo(self).dir().filePath(QStringLiteral("../share/applications/") + fileName))
            .canonicalFilePath();
    for (const QString& dir : dataDirs) {
        const QFileInfo path(QDir(dir).filePath(QStringLiteral("applications/") + fileName));
        if (!path.isFile()) continue;
        // The first folder that has the entry decides, as for the desktop.
        const auto keys = desktopEntryKeys(path.filePath());
        if (keys.value(QStringLiteral("Hidden")) == QLatin1String("true")) return false;
        // Checked before Exec, so the entry installed beside the program counts whatever command
        // it names. For `/usr/bin/x` that is the one in `/usr/share/applications`.
        if (path.canonicalFilePath() == installedWith) return true;
        QString named = expandExec(keys.value(QStringLiteral("Exec")), {}).value(0);
        if (!named.isEmpty() && !named.contains(u'/'))
            named = QStandardPaths::findExecutable(named, searchPath);
        // Returns on a mismatch too: later folders are not asked once an entry exists.
        return !named.isEmpty() && QFileInfo(named).canonicalFilePath() == self;
    }
    return false;
}

}  // namespace platform::desktop
