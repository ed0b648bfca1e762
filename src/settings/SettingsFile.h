#pragma once
// The settings file norvane.ini and the deployment switch profile.ini: where they live, and
// how the settings record, the two histories and the recent list go in and out of them.
// Everything here works on an IniFile or a path; the main window only applies the result.
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

#include "settings/Settings.h"
#include "settings/WindowPlacement.h"

namespace platform {
class IniFile;
}

namespace settings {

inline constexpr char16_t kSettingsFileName[] = u"norvane.ini";
inline constexpr char16_t kProfileFileName[] = u"profile.ini";

// profile.ini's settings/saveplace, default 2 (also without the file).
int readSavePlace(const QString& programFolder);

// The per-user configuration folder ($XDG_CONFIG_HOME, else ~/.config) with a trailing "/",
// when it exists or can be made in a folder that does (a fresh account has no ~/.config
// yet; saving makes it); empty otherwise.
QString userSettingsFolder();
// userSettingsFolder(), or the program folder when there is none.
QString settingsFolder(const QString& programFolder);

struct Location {
    QString path;          // full name of norvane.ini
    bool portable = true;  // saveplace is 2
};
// Where norvane.ini lives. saveplace 0: the user's folder. Any other value asks for the
// program folder, which an installed copy cannot write: then the user's folder too, so the
// settings are kept instead of failing at every exit. With no user folder, the program folder.
// Portable mode follows saveplace alone.
Location chooseSettingsFile(int savePlace, const QString& programFolder, bool programFolderWritable,
                            const QString& userFolder);
// chooseSettingsFile with profile.ini, the program folder and the user's folder as they are.
Location locateSettingsFile(const QString& programFolder);

// The histories and the recent list, which live in the main window, not in the record.
struct Lists {
    QString search;      // gsSearchTextHistory: entries as lines, each followed by CR LF
    QString replace;     // gsReplaceTextHistory
    QStringList recent;  // newest first, as RecentFiles::files()
};

// Every key into the record, each bounded by the field table: a missing, unparsable or out of
// range value gives the default. The window keeps to the desktop: a size past every screen
// gives the default size, a missing position centres it on the primary screen, and so does
// a position that leaves too little of it on every screen.
void readSettings(const platform::IniFile& ini, Settings& s, const Desktop& desktop);

// The non-empty entries of searchhistory / replacehistory below their count, in key order,
// as one text of lines each followed by CR LF; nullopt when count is not above 0 (the
// history then stays as it is).
std::optional<QString> readHistory(const platform::IniFile& ini, const QString& section);
// The recent list as adding recenthistory keys count-1 down to 0 to a list of this capacity
// leaves it: newest first, at most capacity names, no empty name and no repeat (compared
// without regard to case).
QStringList readRecent(const platform::IniFile& ini, int capacity);

// The written keys of every section in the file's order, read-only keys skipped, and keys
// whose text already reads as the record's value left as they are. With normalPlacement
// false (the window is maximized or minimized) only wndpos/maximized is written and the four
// position keys keep what the file holds.
void writeSettings(platform::IniFile& ini, const Settings& s, bool normalPlacement);
// Empties the section, then count and one key per line of text (CR, LF or CR LF ends a line).
void writeHistory(platform::IniFile& ini, const QString& section, const QString& text);
// count and the entries; the section is not erased, so keys past count stay.
void writeRecent(platform::IniFile& ini, const QStringList& entries);

// One whole load: both files read, record and lists filled. lists.search and lists.replace
// change only when the file holds such a history. A file that cannot be read counts as
// missing (every default); *error, when given, then says why.
void loadSettingsFile(const QString& path, Settings& s, Lists& lists, const Desktop& desktop,
                      QString* error = nullptr);
// One whole save: the file as it is (unknown and read-only keys kept), every written key
// replaced, then written as one file through a temporary file and a rename. False with the
// old file untouched and *error saying why.
bool saveSettingsFile(const QString& path, const Settings& s, const Lists& lists, bool normalPlacement,
                      QString* error = nullptr);

// Lines of a history text: CR, LF and CR LF end a line; a final break starts no line.
QStringList historyLines(const QString& text);

}  // namespace settings
