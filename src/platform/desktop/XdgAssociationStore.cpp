/*
 * Keeps a user's default applications in the mimeapps.list files and the values they replaced in
 * an ini file in the same folder. The constructor loads them all into memory; reads and edits work
 * on those copies, and nothing reaches the disk before commit. An edit goes to the file whose
 * entry decides for the type, and dirty flags tell commit what to write.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <vector>

#include "platform/desktop/AssociationStore.h"
#include "platform/desktop/MimeAppsList.h"
#include "platform/fs/SafeFileWriter.h"
#include "platform/ini/IniFile.h"

namespace platform::desktop {
namespace {

// A backup is a key in one of these two sections: the first holds the old value, the second marks
// a type that had none.
const QString kBackupSection = QStringLiteral("previous");
const QString kAbsentSection = QStringLiteral("absent");

}  // namespace

struct XdgAssociationStore::Impl {
    struct ListFile {
        QString path;
        MimeAppsList list;
        bool dirty = false;
    };
    std::vector<ListFile> files;  // highest precedence first; the last is mimeapps.list
    IniFile backups;
    bool backupsDirty = false;

    // The file whose entry decides for the type, or null.
    ListFile* deciding(const QString& type)
    {
        // The first file with an entry wins, even when its value is empty. The pointer stays valid
        // because the vector does not grow after construction.
        for (ListFile& f : files)
            if (f.list.defaultApplications(type)) return &f;
        return nullptr;
    }
};

XdgAssociationStore::XdgAssociationStore(QString configHome, QStringList desktops)
    : m_impl(std::make_shared<Impl>())
{
    // Order is precedence: desktops "ubuntu" and "GNOME" give ubuntu-mimeapps.list,
    // gnome-mimeapps.list, mimeapps.list.
    QStringList names;
    for (const QString& d : desktops)
        if (!d.trimmed().isEmpty()) names << d.trimmed().toLower() + QStringLiteral("-mimeapps.list");
    names << QStringLiteral("mimeapps.list");
    for (const QString& name : names) {
        Impl::ListFile f;
        f.path = QDir(configHome).filePath(name);
        QFile file(f.path);
        // A file that cannot be opened, such as one that does not exist yet, becomes an empty
        // list.
        if (file.open(QIODevice::ReadOnly)) f.list = MimeAppsList::fromBytes(file.readAll());
        m_impl->files.push_back(std::move(f));
    }
    m_impl->backups = IniFile(QDir(configHome).filePath(QStringLiteral("norvane-associations.ini")));
    m_impl->backups.load();
}

XdgAssociationStore XdgAssociationStore::forCurrentUser()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return XdgAssociationStore(config,
                               qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts));
}

QString XdgAssociationStore::backupFilePath() const
{
    return m_impl->backups.path();
}

std::optional<QString> XdgAssociationStore::defaultValue(const QString& mimeType) const
{
    if (Impl::ListFile* f = m_impl->deciding(mimeType)) return f->list.defaultApplications(mimeType);
    return std::nullopt;
}

void XdgAssociationStore::setDefaultValue(const QString& mimeType, const std::optional<QString>& value)
{
    // Writing to the deciding file makes the new value take effect; in a later file an earlier
    // entry would hide it. With no entry anywhere, a value goes to mimeapps.list and a removal has
    // nothing to do.
    Impl::ListFile* f = m_impl->deciding(mimeType);
    if (!f) {
        if (!value) return;
        f = &m_impl->files.back();
    }
    if (value)
        f->list.setDefaultApplications(mimeType, *value);
    else
        f->list.removeDefaultApplications(mimeType);
    f->dirty = true;
}

// Three answers: nullopt when nothing was saved, an outer value holding nullopt when the type had
// no default, and otherwise the saved value.
std::optional<std::optional<QString>> XdgAssociationStore::backup(const QString& mimeType) const
{
    if (m_impl->backups.valueExists(kAbsentSection, mimeType)) return std::optional<QString>();
    if (m_impl->backups.valueExists(kBackupSection, mimeType))
        return std::optional<QString>(m_impl->backups.readString(kBackupSection, mimeType, {}));
    return std::nullopt;
}

void XdgAssociationStore::setBackup(const QString& mimeType, const std::optional<QString>& previous)
{
    // Clears both sections first; a leftover absent mark would win over the new value in backup().
    removeBackup(mimeType);
    if (previous)
        m_impl->backups.writeString(kBackupSection, mimeType, *previous);
    else
        m_impl->backups.writeString(kAbsentSection, mimeType, QStringLiteral("1"));
    // Needed here too, since removeBackup leaves the flag alone when there was no earlier backup.
    m_impl->backupsDirty = true;
}

void XdgAssociationStore::removeBackup(const QString& mimeType)
{
    // With nothing to remove the flag stays as it is, so commit is not made to write for no
    // reason.
    if (!backup(mimeType)) return;
    m_impl->backups.deleteKey(kBackupSection, mimeType);
    m_impl->backups.deleteKey(kAbsentSection, mimeType);
    m_impl->backupsDirty = true;
}

bool XdgAssociationStore::commit(QString* error)
{
    // Backups first: a crash between the two writes then leaves a backup without a takeover,
    // which is harmless, never a takeover without its backup.
    if (m_impl->backupsDirty) {
        QDir().mkpath(QFileInfo(m_impl->backups.path()).absolutePath());
        // Stops before any list file is touched; the flag stays set, so a later commit tries
        // again.
        if (!m_impl->backups.save(error)) return false;
        m_impl->backupsDirty = false;
    }
    for (Impl::ListFile& f : m_impl->files) {
        if (!f.dirty) continue;
        QDir().mkpath(QFileInfo(f.path).absolutePath());
        if (!platform::writeFileSafely(f.path, f.list.toBytes(), error)) return false;
        // Cleared file by file, so after a failure the next commit skips the files already
        // written.
        f.dirty = false;
    }
    return true;
}

}  // namespace platform::desktop
