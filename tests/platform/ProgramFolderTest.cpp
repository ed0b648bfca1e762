// The program folder of the build tree, an unpacked folder and an installed copy.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/fs/ProgramFolder.h"
#include "support/TestUtil.h"

namespace {

// The table fixes the order of the search: the executable's own folder if program data lies there,
// then share/norvane beside bin, and the executable's folder again if neither is found.
TEST(ProgramFolder, FoundBesideTheExecutableOrBelowTheInstallationPrefix)
{
    struct Case {
        const char* name;
        QStringList made;      // folders (ending in '/') and files below the scratch folder
        QString executableIn;  // the executable's folder
        QString expected;
    };
    const Case cases[] = {
        {"build tree: syn/ beside the executable", {"build/syn/", "build/lang/"}, "build", "build/"},
        {"an unpacked folder with only profile.ini", {"app/profile.ini"}, "app", "app/"},
        {"installed: PREFIX/bin and PREFIX/share/norvane",
         {"p/bin/", "p/share/norvane/syn/"},
         "p/bin",
         "p/share/norvane/"},
        {"data beside the executable wins over an installed tree",
         {"p/bin/syn/", "p/share/norvane/"},
         "p/bin",
         "p/bin/"},
        {"nothing anywhere: the executable's folder", {"q/bin/"}, "q/bin", "q/bin/"},
    };
    for (const Case& c : cases) {
        // A new scratch folder for each case keeps the trees apart: two cases build below p/ and
        // expect different results.
        QTemporaryDir dir;
        const QString root = dir.path() + u'/';
        // mkpath also makes the parents, so p/share/norvane/syn/ brings p/share/norvane with it. A
        // file needs its parent made first.
        for (const QString& made : c.made) {
            if (made.endsWith(u'/'))
                ASSERT_TRUE(QDir().mkpath(root + made));
            else
                ASSERT_TRUE(QDir().mkpath(QFileInfo(root + made).path()) &&
                            testutil::writeFile(root + made, {}));
        }
        // The folder goes in without a trailing slash and must come back with one, as in build and
        // build/.
        EXPECT_EQ(platform::findProgramFolder(root + c.executableIn).toStdString(),
                  (root + c.expected).toStdString())
            << c.name;
    }
}

}  // namespace
