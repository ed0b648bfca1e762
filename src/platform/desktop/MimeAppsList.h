#pragma once
// A mimeapps.list edited line by line: comments, other groups and the order of keys stay as
// they were; only the [Default Applications] keys we set or remove change.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform::desktop {

class MimeAppsList {
public:
    static MimeAppsList fromBytes(const QByteArray& bytes);
    QByteArray toBytes() const;

    // The raw value of the type's key in [Default Applications] ("a.desktop;b.desktop;"),
    // or nullopt when the key is absent. Keys are case-sensitive, as in every key file.
    std::optional<QString> defaultApplications(const QString& mimeType) const;
    // The first desktop file named by that value, or empty.
    QString defaultApplication(const QString& mimeType) const;
    void setDefaultApplications(const QString& mimeType, const QString& rawValue);
    void removeDefaultApplications(const QString& mimeType);

private:
    qsizetype groupStart(const QString& group) const;  // index of the header line, -1
    qsizetype groupEnd(qsizetype headerLine) const;    // index after the group's last line
    qsizetype keyLine(const QString& group, const QString& key) const;

    QStringList m_lines;
    bool m_finalBreak = true;
};

// The first entry of a ";"-separated list of desktop files.
QString firstDesktopFile(const QString& rawValue);

}  // namespace platform::desktop
