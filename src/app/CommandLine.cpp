/*
 * Turns raw arguments into strings, sorts them into switches and at most one document name, and
 * makes a name absolute. The three steps do not call one another, so a caller chains them.
 */
#include "app/CommandLine.h"

#include <QDir>

#include "platform/fs/PathBytes.h"

namespace app {

CommandLine parseCommandLine(const QStringList& args, bool printerAvailable,
                             const std::function<bool(const QString&)>& fileExists)
{
    // A capturing lambda does not convert to bool, so this reaches the other overload and not
    // itself.
    return parseCommandLine(
        args, [printerAvailable] { return printerAvailable; }, fileExists);
}

CommandLine parseCommandLine(const QStringList& args, const std::function<bool()>& printerAvailable,
                             const std::function<bool(const QString&)>& fileExists)
{
    CommandLine cl;
    QString lastCandidate;
    bool anyCandidate = false;
    for (const QString& arg : args) {
        const QString a = arg.toLower();
        if (a == QLatin1String("/n"))
            cl.create = true;
        else if (a == QLatin1String("/p"))
            cl.print = cl.print || printerAvailable();
        else if (a == QLatin1String("/c"))
            cl.paste = true;
        else if (a == QLatin1String("/q"))
            cl.quit = true;
        else if (a == QLatin1String("/u"))
            cl.unregister = true;
        else {
            anyCandidate = true;
            lastCandidate = arg;
            if (!arg.isEmpty() && fileExists(arg)) cl.documentName = arg;
        }
    }
    // With "/n a.txt b.txt", b.txt is chosen if neither exists, but a.txt if it alone does.
    if (cl.documentName.isEmpty() && cl.create && anyCandidate) cl.documentName = lastCandidate;
    return cl;
}

QStringList argumentsFromBytes(int argc, const char* const* argv)
{
    QStringList out;
    for (int i = 1; i < argc; ++i) out << platform::pathFromBytes(argv[i]);
    return out;
}

QString documentPath(const QString& name, const QString& currentFolder)
{
    // An empty name would otherwise resolve to the folder itself.
    if (name.isEmpty()) return name;
    // "." and doubled slashes go; ".." stays, since after a symbolic link it leads elsewhere
    // than cutting the name would.
    const QStringList parts = QDir(currentFolder).absoluteFilePath(name).split(u'/');
    QString path;
    for (const QString& part : parts)
        if (!part.isEmpty() && part != u'.') path += u'/' + part;
    // No parts are left when the name is the root.
    return path.isEmpty() ? QStringLiteral("/") : path;
}

}  // namespace app
