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

DesktopPlaces DesktopPlaces::forCurrentUser()
{
    return {QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)};
}

QStringList associationExtensions()
{
    return syntax::associationExtensions();
}

void registerDesktopEntry(const QString& program, const QString& programFolder, const DesktopPlaces& places)
{
    if (settings::readSavePlace(programFolder) == 2) return;
    const auto types = platform::desktop::classifyExtensions(associationExtensions());
    QString ignored;
    platform::desktop::installMimePackage(places.dataHome, types, &ignored);
    platform::desktop::DesktopEntry entry;
    entry.program = program;
    entry.mimeTypes = platform::desktop::claimableTypes(types);
    const QString folder = QDir(places.dataHome).filePath(QStringLiteral("applications"));
    const QString path = QDir(folder).filePath(platform::desktop::kDesktopFileName);
    const QByteArray text = platform::desktop::desktopEntryText(entry).toUtf8();
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == text) return;
    existing.close();
    QDir().mkpath(folder);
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
    return store.commit(error);
}

}  // namespace shell
