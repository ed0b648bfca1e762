#pragma once
// Starting other programs and handing files to the desktop, never waiting for them. Every
// program gets its arguments as a list: no shell ever sees a file name.
#include <QString>
#include <QStringList>

namespace platform::desktop {

class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts a program detached in `folder`; false when it could not be started.
    virtual bool startProgram(const QString& program, const QStringList& arguments,
                              const QString& folder) = 0;
    // Hands a file or folder to its default application; false when the desktop has none.
    virtual bool openWithDefault(const QString& path) = 0;
    // The file manager with the file selected; false when no file manager answers.
    virtual bool showInFileManager(const QString& path) = 0;
    // The desktop's own "open with" chooser (the portal); false when no portal answers.
    virtual bool chooseApplicationFor(const QString& path) = 0;
};

// The desktop this session runs on: QProcess, xdg-open, the FileManager1 and OpenURI
// services of the session bus.
Launcher& systemLauncher();

// The program and arguments of a desktop entry's Exec= value for one file: field codes %f
// %F %u %U become the file (or its URI), %% a percent sign, the others vanish. Empty when
// the value cannot be split.
QStringList expandExec(const QString& exec, const QString& file);

// Words of a command line as a POSIX shell splits them (single quotes literal, double quotes
// with \ before " \ $ `, a backslash outside quotes keeps the next character), with no
// expansion of any kind. Empty when a quote is left open.
QStringList splitWords(const QString& line);

// Applications whose desktop entries list the type (or one of its parents) in MimeType=.
struct Application {
    QString name;
    QString exec;
    QString entryPath;
};
QList<Application> applicationsFor(const QStringList& mimeTypes, const QStringList& dataDirs);

}  // namespace platform::desktop
