/*
 * Writes and removes the program's per-user desktop entry and MIME package, and gives file types
 * back on request. registerDesktopEntry is the start-up path and drops its errors;
 * removeAllFileAssociations is the way back and reports them. Both work from the same extension
 * list and from a DesktopPlaces value, so the folders can be chosen by the caller. The entry file
 * is rewritten only when its text differs.
 */
#include "shell/Registration.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "platform/desktop/AssociationStore.h"
#include "platform/desktop/DesktopEntry.h"
#include "platform/desktop/FileTypes.h"
#include "platform/fs/ProgramFolder.h"
#include "platform/fs/SafeFileWriter.h"
#include "settings/SettingsFile.h"
#include "shell/AssociationRules.h"
#include "syntax/Catalogue.h"

namespace shell {

namespace {

QStringList absoluteFolders(const QString& list)
{
    QStringList out;
    for (const QString& folder : list.split(u':', Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(folder)) out << folder;
    return out;
}

QString userEntryFolder(const DesktopPlaces& places)
{
    return QDir(places.dataHome).filePath(QStringLiteral("applications"));
}

// Removes norvane.desktop from the user's applications when one of our starts wrote it.
void removeUserEntry(const DesktopPlaces& places)
{
    const QString folder = userEntryFolder(places);
    const QString path = QDir(folder).filePath(platform::desktop::kDesktopFileName);
    // The desktop database is refreshed only when a file was really removed. An entry that
    // isGeneratedEntry does not recognise stays.
    if (platform::desktop::isGeneratedEntry(path) && QFile::remove(path))
        QProcess::execute(QStringLiteral("update-desktop-database"), {folder});
}

}  // namespace

DesktopPlaces DesktopPlaces::forCurrentUser()
{
    QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    // These are the defaults the XDG specification gives for an unset or empty variable.
    if (dataDirs.isEmpty()) dataDirs = QStringLiteral("/usr/local/share/:/usr/share/");
    return {QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
            absoluteFolders(dataDirs), qEnvironmentVariable("PATH").split(u':', Qt::SkipEmptyParts)};
}

QStringList associationExtensions()
{
    return syntax::associationExtensions();
}

void registerDesktopEntry(const QString& program, const QString& programFolder, const DesktopPlaces& places)
{
    // Save place 2 is portable mode; leaving here comes before the first write, so the user's
    // folders stay untouched.
    if (settings::readSavePlace(programFolder) == 2) return;
    const auto types = platform::desktop::classifyExtensions(associationExtensions());
    QString ignored;
    // Installed ahead of the shared-entry test, so the user gets the MIME package whether or not a
    // per-user entry is needed.
    platform::desktop::installMimePackage(places.dataHome, types, &ignored);
    if (platform::desktop::sharedEntryStarts(platform::desktop::kDesktopFileName, program, places.dataDirs,
                                             places.searchPath)) {
        removeUserEntry(places);
        return;
    }
    platform::desktop::DesktopEntry entry;
    entry.program = program;
    entry.mimeTypes = platform::desktop::claimableTypes(types);
    const QString folder = userEntryFolder(places);
    const QString path = QDir(folder).filePath(platform::desktop::kDesktopFileName);
    const QByteArray text = platform::desktop::desktopEntryText(entry).toUtf8();
    QFile existing(path);
    // An entry that is already up to date ends the work here, which spares most starts the write
    // and the external database update.
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == text) return;
    // The file is still open if its text differed, so it is closed before it gets replaced.
    existing.close();
    QDir().mkpath(folder);
    // execute waits for the tool to finish, and the tool runs only after a successful write.
    if (platform::writeFileSafely(path, text, &ignored))
        QProcess::execute(QStringLiteral("update-desktop-database"), {folder});
}

void registerDesktopEntry()
{
    registerDesktopEntry(QCoreApplication::applicationFilePath(), platform::programFolder(),
                         DesktopPlaces::forCurrentUser());
}

QString packagedDesktopEntry()
{
    platform::desktop::DesktopEntry entry;
    entry.program = QStringLiteral("norvane");
    entry.mimeTypes = platform::desktop::claimableTypes(
        platform::desktop::classifyExtensions(associationExtensions()), /*withOwnTypes=*/false);
    return platform::desktop::desktopEntryText(entry);
}

bool removeAllFileAssociations(const DesktopPlaces& places, QString* error)
{
    platform::desktop::XdgAssociationStore store(
        places.configHome, qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts));
    removeAllAssociations(store, platform::desktop::classifyExtensions(associationExtensions()));
    // The associations are written first. If that fails, the entry and the MIME package stay, so
    // types still assigned to us keep an entry to point at.
    if (!store.commit(error)) return false;
    removeUserEntry(places);
    // An empty type list takes our MIME package away; its result is the result of the whole
    // removal.
    return platform::desktop::installMimePackage(places.dataHome, {}, error);
}

}  // namespace shell
