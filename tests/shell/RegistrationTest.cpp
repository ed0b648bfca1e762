// The per-user desktop entry and MIME package written at start-up and taken away by "/u".
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/desktop/DesktopEntry.h"
#include "platform/desktop/FileTypes.h"
#include "shell/Registration.h"
#include "support/TestUtil.h"

namespace {

using testutil::readFile;
using testutil::writeFile;

// Used both for the user's entry set up before a start and for what is recognised afterwards, so a
// test case can state the two in the same terms.
enum class UserEntry { None, Earlier, HandMade, ForProgram };

// An installed copy: PREFIX/bin/norvane, PREFIX/share/norvane (profile.ini when not portable)
// and the packaged PREFIX/share/applications/norvane.desktop; the user's folders in home/.
struct Installed {
    // Must stay the first member: the paths below are initialised from it in declaration order.
    // Its destructor removes the whole tree.
    QTemporaryDir dir;
    QString program = dir.filePath("p/bin/norvane");
    QString programFolder = dir.filePath("p/share/norvane/");
    QString userEntry = dir.filePath("home/data/applications/norvane.desktop");
    QString mimePackage = dir.filePath("home/data/mime/packages/norvane.xml");
    // No shared data folders at first; the constructor adds the prefix's share folder when the
    // desktop is meant to read it.
    shell::DesktopPlaces places{dir.filePath("home/data"), dir.filePath("home/config"), {}, {}};

    // Made by the program's own generator but for a different program path. Registration should
    // therefore know it as its own work and yet find it out of date.
    static QByteArray earlierEntry()
    {
        platform::desktop::DesktopEntry e;
        e.program = "/usr/bin/norvane";
        e.mimeTypes = {"text/plain"};
        return platform::desktop::desktopEntryText(e).toUtf8();
    }
    // Not in the generator's form, and it starts the program by bare name. Registration and
    // removal have to leave such an entry alone.
    static QByteArray handMadeEntry()
    {
        return "[Desktop Entry]\nType=Application\nName=Mine\nExec=norvane %f\n";
    }

    Installed(bool portable, bool desktopReadsPrefix, UserEntry before)
    {
        for (const char* folder :
             {"p/bin", "p/share/norvane", "p/share/applications", "home/config", "home/data/applications"})
            QDir().mkpath(dir.filePath(folder));
        writeFile(program, "#!/bin/sh\n");
        // A profile.ini in the share folder is what marks the copy as not portable. Without it
        // registration must not touch the user's folders.
        if (!portable) writeFile(programFolder + "profile.ini", "[settings]\nsaveplace=0\n");
        // The packaged entry exists in every case. Whether it counts depends only on dataDirs, set
        // below.
        writeFile(dir.filePath("p/share/applications/norvane.desktop"),
                  shell::packagedDesktopEntry().toUtf8());
        if (desktopReadsPrefix) places.dataDirs = {dir.filePath("p/share")};
        if (before == UserEntry::Earlier) writeFile(userEntry, earlierEntry());
        if (before == UserEntry::HandMade) writeFile(userEntry, handMadeEntry());
    }

    // Works from the contents, as all the kinds share one file name. The fixed texts are compared
    // whole; an entry for this copy is known by its Exec line alone, with the leading newline
    // tying the match to the start of a line. A file that fits none of them also gives None.
    UserEntry userEntryNow() const
    {
        if (!QFile::exists(userEntry)) return UserEntry::None;
        const QByteArray text = readFile(userEntry);
        if (text == earlierEntry()) return UserEntry::Earlier;
        if (text == handMadeEntry()) return UserEntry::HandMade;
        return text.contains("\nExec=" + program.toUtf8() + " %f\n") ? UserEntry::ForProgram
                                                                     : UserEntry::None;
    }
};

// Whether this machine's MIME database leaves any of our extensions without a text type.
bool hasOwnTypes()
{
    // The answer depends on the machine: where its MIME database already gives each of our
    // extensions a text type, the package text is empty and no file is expected. Asking here keeps
    // the test valid on both kinds of machine.
    return !platform::desktop::mimePackage(
                platform::desktop::classifyExtensions(shell::associationExtensions()))
                .isEmpty();
}

// An entry in the user's data folder takes precedence over one of the same name in the shared
// folders. A user entry is therefore wanted only when no shared entry starts this copy, and a
// generated one left from before has to go once a shared one does.
TEST(Registration, NoUserEntryHidesTheSharedOneThatStartsTheProgram)
{
    struct Case {
        const char* name;
        bool portable, desktopReadsPrefix;
        UserEntry before, after;
    };
    const Case cases[] = {
        {"portable: nothing touched", true, true, UserEntry::Earlier, UserEntry::Earlier},
        {"a prefix the desktop does not read: the user's entry starts this copy", false, false,
         UserEntry::None, UserEntry::ForProgram},
        {"an earlier entry is brought up to date", false, false, UserEntry::Earlier, UserEntry::ForProgram},
        {"the shared entry starts it: none written", false, true, UserEntry::None, UserEntry::None},
        {"an entry an earlier start wrote is taken away", false, true, UserEntry::Earlier, UserEntry::None},
        {"an entry written by hand stays", false, true, UserEntry::HandMade, UserEntry::HandMade},
    };
    for (const Case& c : cases) {
        // A new tree for each case, so nothing written for one can affect the next.
        Installed copy(c.portable, c.desktopReadsPrefix, c.before);
        shell::registerDesktopEntry(copy.program, copy.programFolder, copy.places);
        EXPECT_EQ(copy.userEntryNow(), c.after) << c.name;
        // Our own text types stay per user either way: the shared entry's text/plain covers them.
        EXPECT_EQ(QFile::exists(copy.mimePackage), !c.portable && hasOwnTypes()) << c.name;
    }
}

TEST(Registration, UnregisteringTakesAwayWhatStartsWroteForTheUser)
{
    // With the prefix unread by the desktop, the start in the first round writes a user entry, and
    // removal has to take it away. The second round ends with a hand-made entry that must survive.
    for (const UserEntry before : {UserEntry::None, UserEntry::HandMade}) {
        Installed copy(false, false, before);
        shell::registerDesktopEntry(copy.program, copy.programFolder, copy.places);
        // Puts the hand-made text back whatever the start did to it, as if the user had edited the
        // entry afterwards. Removal then has to judge by the contents, not by whether a start once
        // wrote the file.
        if (before == UserEntry::HandMade) writeFile(copy.userEntry, Installed::handMadeEntry());
        const QString list = copy.places.configHome + "/mimeapps.list";
        // The state after a takeover, written directly: our entry in front in the list and the
        // earlier value in the backup file. Removal must bring the list back to "gedit.desktop;"
        // alone.
        writeFile(list, "[Default Applications]\ntext/plain=norvane.desktop;gedit.desktop;\n");
        writeFile(copy.places.configHome + "/norvane-associations.ini",
                  "[previous]\ntext/plain=gedit.desktop;\n");

        QString error;
        ASSERT_TRUE(shell::removeAllFileAssociations(copy.places, &error)) << error.toStdString();
        EXPECT_EQ(copy.userEntryNow(), before == UserEntry::HandMade ? UserEntry::HandMade : UserEntry::None);
        EXPECT_FALSE(QFile::exists(copy.mimePackage));
        EXPECT_EQ(readFile(list), "[Default Applications]\ntext/plain=gedit.desktop;\n");
    }
}

}  // namespace
