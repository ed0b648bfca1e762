#pragma once
// Where the program's own files live (profile.ini, lang/, syn/, a portable norvane.ini):
// beside the executable in the build tree or an unpacked folder, or in share/norvane next to
// the bin/ folder of an installed copy. Found from the executable's own place, so any
// installation prefix works.
#include <QString>

namespace platform {

// The data folder name below the installation prefix: PREFIX/share/norvane.
inline constexpr char16_t kInstalledDataFolder[] = u"../share/norvane";

// The program folder, with a trailing '/', for an executable in `executableFolder`: that
// folder itself when it holds lang/, syn/ or profile.ini; else executableFolder/../share/norvane
// when that folder exists; else the executable's folder.
QString findProgramFolder(const QString& executableFolder);

// findProgramFolder for this process (the real executable, symbolic links resolved).
QString programFolder();

}  // namespace platform
