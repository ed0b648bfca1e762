// Two processes saving the same settings file 200 times each: the file that stays parses and
// holds one process's complete set, never a mix or a torn file.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "SaveSets.h"
#include "platform/ini/IniFile.h"

namespace {

TEST(SettingsConcurrency, TwoProcessesSavingAtOnceLeaveOneCompleteSet)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("norvane.ini"));
    QProcess a, b;
    const QString child = QStringLiteral(NORVANE_SAVE_CHILD);
    // The arguments are the file, the number of the set to save and how often to save it. Both
    // processes are started before either is waited for, otherwise their saves would not overlap.
    a.start(child, {path, QStringLiteral("1"), QStringLiteral("200")});
    b.start(child, {path, QStringLiteral("2"), QStringLiteral("200")});
    // An ASSERT, because the file can still change while a child is running.
    ASSERT_TRUE(a.waitForFinished(120000));
    ASSERT_TRUE(b.waitForFinished(120000));
    EXPECT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
    EXPECT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();

    settings::Settings got;
    settings::Lists gotLists;
    QString error;
    settings::loadSettingsFile(path, got, gotLists, QRect(0, 0, 1000, 1000), &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    int matches = 0;
    for (int id : {1, 2}) {
        settings::Settings want;
        settings::Lists wantLists;
        savesets::fill(id, want, wantLists);
        if (got == want && gotLists.search == wantLists.search && gotLists.replace == wantLists.replace &&
            gotLists.recent == wantLists.recent)
            ++matches;
    }
    // No match means that values of both sets were mixed or lost. Two matches would mean that the
    // sets are equal, and the test could then not tell them apart.
    EXPECT_EQ(matches, 1) << "language " << got.language.toStdString() << ", tab width " << got.tabwidth;
    // Hidden files are listed too, so a leftover whose name begins with a dot is also counted. The
    // one file expected is the settings file itself.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file left";
}

}  // namespace
