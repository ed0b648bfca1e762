#pragma once
// The command line, as a pure function of the arguments and of which files exist.
//
// An argument is a switch only when it equals one of "/n" "/p" "/c" "/q" "/u" in any case;
// every other argument, absolute paths such as /home/me/a.txt included, is a file name.
#include <QString>
#include <QStringList>
#include <functional>

namespace app {

struct CommandLine {
    QString documentName;     // the file to open or create; empty when none
    bool create = false;      // /n
    bool print = false;       // /p, noted only while a printer exists
    bool paste = false;       // /c
    bool quit = false;        // /q
    bool unregister = false;  // /u
};

// args exclude the program's own name. fileExists answers for names as given (relative
// names from the current folder).
CommandLine parseCommandLine(const QStringList& args, bool printerAvailable,
                             const std::function<bool(const QString&)>& fileExists);
// The same, with the printer question asked when "/p" is read, and only then.
CommandLine parseCommandLine(const QStringList& args, const std::function<bool()>& printerAvailable,
                             const std::function<bool(const QString&)>& fileExists);

// The program's arguments, byte for byte: a name that is not valid UTF-8 still names that
// very file (platform/fs/PathBytes.h). argv[0], the program itself, is left out.
QStringList argumentsFromBytes(int argc, const char* const* argv);

// The full name of a document named on the command line or elsewhere: a relative name,
// bare or with folders, means the file in `currentFolder`, as in every program here (a
// file manager passes full names anyway). Empty stays empty.
QString documentPath(const QString& name, const QString& currentFolder);

}  // namespace app
