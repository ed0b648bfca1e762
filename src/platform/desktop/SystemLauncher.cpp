/*
 * Starts programs and opens files through QProcess, the xdg tools and two services of the session
 * bus. The bus methods first check that the service is there, then wait a limited time for its
 * reply, and every kind of failure comes back as false. The launcher keeps no state between calls.
 */
#include <fcntl.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "platform/desktop/Launcher.h"

namespace platform::desktop {
namespace {

// Applies to each wait by itself, so the two xdg-mime queries of openWithDefault can add up to
// 4000 ms.
constexpr int kBusTimeoutMs = 2000;

// True only while some process owns the name on the bus, which spares the callers a call that
// nobody would take.
bool serviceAnswers(const QString& service)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()) return false;
    return bus.interface()->isServiceRegistered(service).value();
}

class SystemLauncher : public Launcher {
public:
    bool startProgram(const QString& program, const QStringList& arguments, const QString& folder) override
    {
        // A detached child does not depend on this QProcess object, which is gone when the method
        // returns.
        QProcess process;
        process.setProgram(program);
        process.setArguments(arguments);
        process.setWorkingDirectory(folder);
        return process.startDetached();
    }

    bool openWithDefault(const QString& path) override
    {
        // QDesktopServices reports success as soon as xdg-open starts; ask xdg-mime first so
        // that a type with no application gives an answer the user can see.
        const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (xdgOpen.isEmpty()) return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        QProcess query;
        query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("filetype"), path});
        QString type;
        if (query.waitForFinished(kBusTimeoutMs))
            type = QString::fromUtf8(query.readAllStandardOutput()).trimmed();
        // Folders, and files whose type could not be found out in time, skip the check and go
        // straight to xdg-open.
        if (!type.isEmpty() && !QFileInfo(path).isDir()) {
            QProcess def;
            def.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type});
            // Only a query that finished with empty output means no application; a timeout is no
            // answer, so the file is still opened.
            if (def.waitForFinished(kBusTimeoutMs) && def.readAllStandardOutput().trimmed().isEmpty())
                return false;
        }
        return QProcess::startDetached(xdgOpen, {path}, QFileInfo(path).absolutePath());
    }

    bool showInFileManager(const QString& path) override
    {
        const QString service = QStringLiteral("org.freedesktop.FileManager1");
        if (!serviceAnswers(service)) return false;
        QDBusMessage call = QDBusMessage::createMethodCall(
            service, QStringLiteral("/org/freedesktop/FileManager1"), service, QStringLiteral("ShowItems"));
        // ShowItems takes a list of URIs and a startup id, which stays empty here.
        call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, kBusTimeoutMs);
        // A timeout or a refused call arrives as an error message, so only a real reply counts as
        // success.
        return reply.type() == QDBusMessage::ReplyMessage;
    }

    bool chooseApplicationFor(const QString& path) override
    {
        const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
        if (!serviceAnswers(service)) return false;
        // The portal receives an open descriptor instead of a path. O_CLOEXEC keeps it from
        // leaking into programs started meanwhile.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        QDBusMessage call = QDBusMessage::createMethodCall(
            service, QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.portal.OpenURI"), QStringLiteral("OpenFile"));
        QVariantMap options;
        // Asks for the chooser even when the type already has a default application.
        options.insert(QStringLiteral("ask"), true);
        call << QString() << QVariant::fromValue(QDBusUnixFileDescriptor(fd)) << options;
        ::close(fd);  // the descriptor object holds its own duplicate
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, kBusTimeoutMs);
        // The reply says that the portal took the request, not which application the user picked.
        return reply.type() == QDBusMessage::ReplyMessage;
    }
};

}  // namespace

Launcher& systemLauncher()
{
    static SystemLauncher launcher;
    return launcher;
}

}  // namespace platform::desktop
