#pragma once
// Language files: INI files "*.lng" in the folder "lang" of the program folder. They hold the
// message table (section Main, keys 0 to 111), the display name, and the dialogs' texts.
// Everything here is pure: listing, lookup, reading; the controller applies the result.
#include <QString>
#include <array>
#include <span>
#include <vector>

#include "settings/MessageTable.h"

namespace platform {
class IniFile;
}

namespace settings::language {

using MessageTexts = std::array<QString, kMessageCount>;

// "<programFolder>lang/".
QString languageFolder(const QString& programFolder);

struct LanguageEntry {
    QString fileName;     // without folder: the language's identity and the setting's value
    QString displayName;  // TranslationInfo/Name, the file name without one
};
// Every file (not folder) directly in `folder` whose name ends in ".lng" (any case), sorted by
// display name without regard to case, then by file name. A missing folder gives none.
std::vector<LanguageEntry> listLanguages(const QString& folder);

// The full name of the language file `fileName` in `folder`, file names compared without
// regard to case (an exact match wins); empty when there is none. An empty name names none.
QString findLanguageFile(const QString& folder, const QString& fileName);

// Reads a language file; a file that cannot be read reads as empty (every text English).
platform::IniFile readLanguageFile(const QString& path);

// Keys whose value turns the two characters "\n" into a line break (CR LF).
bool expandsLineBreaks(int key);
// The message table of a file: each key its value, or English where the file lacks it.
MessageTexts readMessageTable(const platform::IniFile& ini);
MessageTexts englishMessageTable();

// Which menu item shows the caption of a message-table key.
struct MenuCaptionKey {
    int key;
    const char* id;
};
std::span<const MenuCaptionKey> menuCaptionKeys();  // the 92 captions
// Context-menu items and the menu-bar item whose caption each copies.
struct PopupTwin {
    const char* id;
    const char* twin;
};
std::span<const PopupTwin> popupTwins();

// What a component tag of a dialog stands for.
enum class TagKind {
    None,
    Button,      // 11-100: caption
    Label,       // 101-200: caption
    CheckBox,    // 201-300: caption
    TabPage,     // 301-400: the tab's caption
    GroupBox,    // 401-500: title
    ComboBox,    // 1001-1100: every item
    CheckList,   // 1101-1200: every item
    RadioGroup,  // 1201-1300: title, then every item
    PopupItem,   // 2001-3000: caption of a dialog's popup-menu item
    ActionHint,  // 3001-4000: hint "short|long"
};
TagKind tagKind(int tag);
// "1001:2": the key of item `index` of the list tagged `tag`.
QString itemKey(int tag, int index);

}  // namespace settings::language
