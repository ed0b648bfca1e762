// The window's icon comes from the SVG the desktop shows, in the build tree and installed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/ApplicationIcon.h"

namespace {

// The path is fixed when the test is compiled, so the run needs the source tree in place and draws
// the real icon, not a copy kept for testing.
const QString kSvg = QStringLiteral(NORVANE_SOURCE_DIR "/resources/icons/norvane.svg");

TEST(ApplicationIcon, DrawnFromTheSvgBesideTheDataOrInTheInstalledTheme)
{
    struct Case {
        const char* name;
        QString svgAt;          // below the scratch folder
        QString programFolder;  // below the scratch folder
    };
    const Case cases[] = {
        {"build tree: beside the executable", "build/norvane.svg", "build/"},
        {"installed: PREFIX/share/icons/hicolor", "p/share/icons/hicolor/scalable/apps/norvane.svg",
         "p/share/norvane/"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString root = dir.path() + u'/';
        // QFile::copy makes no folders, so both must exist first. In the installed case the
        // program folder stays empty, and the icon has to be found from p/share/norvane/ across to
        // p/share/icons.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(root + c.svgAt).path()) && QDir().mkpath(root + c.programFolder));
        ASSERT_TRUE(QFile::copy(kSvg, root + c.svgAt));
        const QIcon icon = app::applicationIcon(root + c.programFolder);
        ASSERT_FALSE(icon.availableSizes().isEmpty()) << c.name;
        EXPECT_TRUE(icon.availableSizes().contains(QSize(256, 256))) << c.name;
        const QImage image = icon.pixmap(QSize(64, 64)).toImage();
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << c.name << ": the corner outside the page is clear";
        // This colour and the page's below are compared exactly, so the sampled points must lie
        // inside flat areas; on an edge, smoothing would blend two colours.
        EXPECT_EQ(image.pixelColor(22, 40).name(), QStringLiteral("#1f4e79"))
            << c.name << ": the N's left stem";
        EXPECT_EQ(image.pixelColor(12, 50).name(), QStringLiteral("#f4f7fb")) << c.name << ": the page";
    }
}

}  // namespace
