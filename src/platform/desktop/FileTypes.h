#pragma once
// Which MIME type stands for each extension we offer to open, seen through the shared MIME
// database (and our own user-level package for extensions it does not know).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace platform::desktop {

struct ExtensionType {
    QString extension = {};  // with its dot, ".txt"
    QString mimeType = {};   // the type the desktop associates the extension with
    bool ownType = false;    // a text type of ours, declared in our MIME package
    bool nonText = false;    // known to the desktop only as a non-text type: never claimed
};

// glob -> the types the MIME database lists for "x.ext", best first (QMimeDatabase's answer).
using GlobLookup = QStringList (*)(const QString& extension);
// Whether a type is text: text/plain or a sub-class of it.
using TextCheck = bool (*)(const QString& mimeType);

std::vector<ExtensionType> classifyExtensions(const QStringList& extensions, GlobLookup lookup,
                                              TextCheck isText);
std::vector<ExtensionType> classifyExtensions(const QStringList& extensions);  // the system's database

// The name of our own type for an extension the database does not know: "text/x-norvane-ini".
QString ownMimeType(const QString& extension);

// The freedesktop shared-mime-info package declaring our own types as sub-classes of
// text/plain; empty when there are none.
QByteArray mimePackage(const std::vector<ExtensionType>& types);

// Writes the package into dataHome/mime/packages/norvane.xml (removes it when there is
// nothing to declare) and runs update-mime-database on dataHome/mime. False with a reason.
bool installMimePackage(const QString& dataHome, const std::vector<ExtensionType>& types, QString* error);

// The distinct MIME types we claim (non-text ones left out), in first-seen order; without
// withOwnTypes only those the shared MIME database itself knows as text.
QStringList claimableTypes(const std::vector<ExtensionType>& types, bool withOwnTypes = true);

}  // namespace platform::desktop
