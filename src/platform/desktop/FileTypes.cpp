/*
 * Settles on one MIME type for each file extension, then declares our own types and lists the ones
 * to claim. classifyExtensions asks the lookup for known types and marks the result as non-text or
 * our own where that applies; mimePackage and installMimePackage use only the own ones, and
 * claimableTypes leaves out the non-text ones. The lookups are passed in as functions, so the
 * choice itself is not tied to the system's database.
 */
#include "platform/desktop/FileTypes.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>

#include "platform/fs/SafeFileWriter.h"

namespace platform::desktop {
namespace {

QStringList systemGlobs(const QString& extension)
{
    QStringList names;
    for (const QMimeType& t : QMimeDatabase().mimeTypesForFileName(QStringLiteral("x") + extension))
        names << t.name();
    return names;
}

bool systemIsText(const QString& mimeType)
{
    const QMimeType t = QMimeDatabase().mimeTypeForName(mimeType);
    // The name is compared on the type found, since the database may have resolved an alias;
    // inherits also follows indirect parents.
    return t.isValid() &&
           (t.name() == QLatin1String("text/plain") || t.inherits(QStringLiteral("text/plain")));
}

QString xmlEscape(const QString& s)
{
    return s.toHtmlEscaped();
}

}  // namespace

QString ownMimeType(const QString& extension)
{
    // `.INI` and `ini` both give `text/x-norvane-ini`.
    QString name = extension.toLower();
    if (name.startsWith(u'.')) name.remove(0, 1);
    return QStringLiteral("text/x-norvane-") + name;
}

std::vector<ExtensionType> classifyExtensions(const QStringList& extensions, GlobLookup lookup,
                                              TextCheck isText)
{
    std::vector<ExtensionType> out;
    for (const QString& ext : extensions) {
        ExtensionType t{ext, {}, false, false};
        const QStringList known = lookup(ext);
        for (const QString& type : known) {
            // A text type wins even when the database ranks another first: for `video/mp2t`
            // followed by a text type, the text type is taken. Only when none is text does the
            // first one stand, marked nonText.
            if (isText(type)) {
                t.mimeType = type;
                break;
            }
        }
        if (t.mimeType.isEmpty() && !known.isEmpty()) {
            t.mimeType = known.first();
            t.nonText = true;
        } else if (t.mimeType.isEmpty()) {
            t.mimeType = ownMimeType(ext);
            t.ownType = true;
        }
        // Our own package's types come back from the database once installed; they stay ours.
        if (t.mimeType == ownMimeType(ext)) t.ownType = true;
        out.push_back(t);
    }
    return out;
}

std::vector<ExtensionType> classifyExtensions(const QStringList& extensions)
{
    return classifyExtensions(extensions, &systemGlobs, &systemIsText);
}

QByteArray mimePackage(const std::vector<ExtensionType>& types)
{
    QString xml;
    for (const ExtensionType& t : types) {
        // An own type that the database already returns must still be marked here; otherwise a
        // second run would leave it out, and with none left installMimePackage would delete the
        // file.
        if (!t.ownType) continue;
        xml +=
            QStringLiteral(
                "  <mime-type type=\"%1\">\n"
                "    <comment>%2 file</comment>\n"
                "    <sub-class-of type=\"text/plain\"/>\n"
                "    <glob pattern=\"*%3\"/>\n"
                "  </mime-type>\n")
                .arg(xmlEscape(t.mimeType), xmlEscape(t.extension.mid(1).toUpper()), xmlEscape(t.extension));
    }
    if (xml.isEmpty()) return {};
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n") +
            xml + QStringLiteral("</mime-info>\n"))
        .toUtf8();
}

bool installMimePackage(const QString& dataHome, const std::vector<ExtensionType>& types, QString* error)
{
    const QString mimeDir = QDir(dataHome).filePath(QStringLiteral("mime"));
    const QString packageDir = QDir(mimeDir).filePath(QStringLiteral("packages"));
    const QString path = QDir(packageDir).filePath(QStringLiteral("norvane.xml"));
    const QByteArray package = mimePackage(types);
    QFile existing(path);
    // Equal bytes end it here, without a write or a run of update-mime-database.
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == package) return true;
    existing.close();
    if (package.isEmpty()) {
        if (!QFile::exists(path)) return true;
        // Goes on to the update below, so the database can forget the removed types.
        QFile::remove(path);
    } else {
        if (!QDir().mkpath(packageDir)) {
            if (error) *error = QStringLiteral("Cannot create %1").arg(packageDir);
            return false;
        }
        if (!writeFileSafely(path, package, error)) return false;
    }
    // Program and arguments as a list: no shell sees the folder name.
    const int rc = QProcess::execute(QStringLiteral("update-mime-database"), {mimeDir});
    // execute waits for the tool and gives a negative number when it cannot start or crashes. The
    // change to the package file is not undone.
    if (rc != 0) {
        if (error) *error = QStringLiteral("update-mime-database failed (%1)").arg(rc);
        return false;
    }
    return true;
}

// `.txt` and `.log` both mapped to `text/plain` give one entry, at the place of the first.
QStringList claimableTypes(const std::vector<ExtensionType>& types, bool withOwnTypes)
{
    QStringList out;
    for (const ExtensionType& t : types)
        if (!t.nonText && (withOwnTypes || !t.ownType) && !out.contains(t.mimeType)) out << t.mimeType;
    return out;
}

}  // namespace platform::desktop
