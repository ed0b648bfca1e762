#pragma once
// Where the desktop keeps which program opens a file type, and our backups of the earlier
// choice. The association rules (src/shell) work over this interface only.
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace platform::desktop {

class AssociationStore {
public:
    virtual ~AssociationStore() = default;
    // The raw default-application value that decides for the type, nullopt when none is set.
    virtual std::optional<QString> defaultValue(const QString& mimeType) const = 0;
    // nullopt removes the key.
    virtual void setDefaultValue(const QString& mimeType, const std::optional<QString>& value) = 0;

    // The value the type had before we took it over; the outer optional says whether a
    // backup exists, the inner one whether the earlier value was set at all.
    virtual std::optional<std::optional<QString>> backup(const QString& mimeType) const = 0;
    virtual void setBackup(const QString& mimeType, const std::optional<QString>& previous) = 0;
    virtual void removeBackup(const QString& mimeType) = 0;

    // Writes what changed; false with a reason when a file could not be written.
    virtual bool commit(QString* error) = 0;
};

// The desktop entry the program is known by.
inline const QString kDesktopFileName = QStringLiteral("norvane.desktop");

// The store of the freedesktop MIME applications spec: $XDG_CONFIG_HOME/<desktop>-mimeapps.list
// (for each name in XDG_CURRENT_DESKTOP) before $XDG_CONFIG_HOME/mimeapps.list; the backups
// in our own file beside them.
class XdgAssociationStore : public AssociationStore {
public:
    // configHome: $XDG_CONFIG_HOME; desktops: XDG_CURRENT_DESKTOP's names, in order.
    XdgAssociationStore(QString configHome, QStringList desktops);
    static XdgAssociationStore forCurrentUser();

    std::optional<QString> defaultValue(const QString& mimeType) const override;
    void setDefaultValue(const QString& mimeType, const std::optional<QString>& value) override;
    std::optional<std::optional<QString>> backup(const QString& mimeType) const override;
    void setBackup(const QString& mimeType, const std::optional<QString>& previous) override;
    void removeBackup(const QString& mimeType) override;
    bool commit(QString* error) override;

    QString backupFilePath() const;

private:
    struct Impl;
    std::shared_ptr<Impl> m_impl;
};

}  // namespace platform::desktop
