// Stand-ins for the desktop's file manager and portal on a private session bus: each call
// is printed on standard output, one line, so a test can see what the program asked for.
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QFile>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <cstdio>

namespace {

void say(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

class FileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public slots:
    void ShowItems(const QStringList& uris, const QString&) { say("ShowItems " + uris.join(' ')); }
};

class OpenUri : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.OpenURI")
public slots:
    // The portal gets the file itself, not its name: show what can be read through it.
    QDBusObjectPath OpenFile(const QString&, const QDBusUnixFileDescriptor& fd, const QVariantMap& options)
    {
        QByteArray bytes(64, '\0');
        const ssize_t n = ::pread(fd.fileDescriptor(), bytes.data(), bytes.size(), 0);
        bytes.resize(n > 0 ? n : 0);
        say(QStringLiteral("OpenFile %1 ask=%2")
                .arg(QString::fromUtf8(bytes), options.value("ask").toBool() ? "true" : "false"));
        return QDBusObjectPath("/org/freedesktop/portal/desktop/request/1_1/t");
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    FileManager fileManager;
    OpenUri openUri;
    const bool ok =
        bus.registerObject("/org/freedesktop/FileManager1", &fileManager, QDBusConnection::ExportAllSlots) &&
        bus.registerObject("/org/freedesktop/portal/desktop", &openUri, QDBusConnection::ExportAllSlots) &&
        bus.registerService("org.freedesktop.FileManager1") &&
        bus.registerService("org.freedesktop.portal.Desktop");
    if (!ok) {
        say("cannot serve: " + bus.lastError().message());
        return 1;
    }
    say("ready");
    return app.exec();
}

#include "DesktopBusStandIn.moc"
