#pragma once
// The program's icon, from the SVG the desktop shows for it.
#include <QIcon>
#include <QString>

namespace app {

// norvane.svg beside the program's data (the build tree), or the hicolor theme's copy below
// the installation prefix (programFolder is PREFIX/share/norvane/), rendered at the usual
// sizes; the icon theme's "norvane" when neither is there.
QIcon applicationIcon(const QString& programFolder);

}  // namespace app
