/*
 * Finds and reads language files and holds the fixed tables that tie numbers to parts of the
 * interface. A folder is listed or searched for a name, the resulting path is read into an INI
 * object, and that object fills a message table in which English covers the gaps. Separate tables
 * tell which menu item shows which key, which items copy another's caption, and what kind of
 * component a tag number means. No state is kept and nothing on screen is touched.
 */
#include "settings/language/LanguageFile.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "platform/ini/IniFile.h"

namespace settings::language {
namespace {

const QString kMain = QStringLiteral("Main");

// Keys without a menu item, such as 14 and 37, have no row. The controller indexes the message
// table with these keys unchecked, so each must be below kMessageCount. Ids do not follow the key
// order: key 5 belongs to N168.
constexpr MenuCaptionKey kMenuCaptions[] = {
    {0, "N1"},     {1, "N2"},     {2, "N3"},     {3, "N4"},    {4, "N5"},     {5, "N168"},   {6, "N7"},
    {7, "N10"},    {8, "N11"},    {9, "N12"},    {10, "N14"},  {11, "N15"},   {12, "N16"},   {13, "N17"},
    {15, "N38"},   {16, "N30"},   {17, "N37"},   {18, "N18"},  {19, "N39"},   {20, "N41"},   {21, "N46"},
    {22, "N40"},   {23, "N48"},   {24, "N49"},   {25, "N50"},  {26, "N56"},   {27, "N57"},   {28, "N59"},
    {29, "N60"},   {30, "N66"},   {31, "N68"},   {32, "N69"},  {33, "N70"},   {34, "N76"},   {35, "N77"},
    {36, "N100"},  {38, "N80"},   {39, "N86"},   {40, "N87"},  {41, "N88"},   {42, "N90"},   {43, "N43"},
    {44, "N99"},   {45, "N101"},  {47, "N104"},  {48, "N105"}, {49, "N42"},   {50, "N36"},   {51, "N141"},
    {52, "N114"},  {53, "N51"},   {54, "N117"},  {56, "N119"}, {57, "N120"},  {58, "N122"},  {59, "N124"},
    {60, "N126"},  {61, "N127"},  {62, "N130"},  {63, "N132"}, {64, "N102"},  {65, "N33"},   {67, "N26"},
    {68, "N27"},   {79, "N28"},   {80, "N29"},   {81, "N31"},  {84, "N44"},   {86, "N32"},   {87, "N53"},
    {88, "N74"},   {89, "N75"},   {90, "N71"},   {91, "N72"},  {92, "N161"},  {93, "N162"},  {95, "N163"},
    {96, "N166"},  {97, "N167"},  {98, "N165"},  {99, "N169"}, {100, "N170"}, {101, "N78"},  {102, "N8"},
    {103, "N174"}, {104, "N173"}, {105, "N175"}, {106, "N73"}, {107, "N52"},  {108, "N177"}, {109, "N178"},
    {110, "N179"},
};

// The first id receives the caption and the second supplies it. Every supplier also has a row in
// kMenuCaptions, so its text is already translated when it is copied.
constexpr PopupTwin kPopupTwins[] = {
    {"N19", "N11"}, {"N20", "N12"}, {"N22", "N17"},  {"N23", "N15"}, {"N24", "N16"},
    {"N25", "N14"}, {"N45", "N39"}, {"N55", "N30"},  {"N65", "N56"}, {"N85", "N59"},
    {"N95", "N57"}, {"N96", "N46"}, {"N171", "N78"},
};

struct TagRange {
    int first;
    int last;
    TagKind kind;
};
// Both ends of a range belong to it, and the ranges do not overlap, so their order does not
// matter. Numbers below 11 are left out, which keeps the caption keys 1 and 2 from being taken for
// components.
constexpr TagRange kTagRanges[] = {
    {11, 100, TagKind::Button},        {101, 200, TagKind::Label},        {201, 300, TagKind::CheckBox},
    {301, 400, TagKind::TabPage},      {401, 500, TagKind::GroupBox},     {1001, 1100, TagKind::ComboBox},
    {1101, 1200, TagKind::CheckList},  {1201, 1300, TagKind::RadioGroup}, {2001, 3000, TagKind::PopupItem},
    {3001, 4000, TagKind::ActionHint},
};

bool isLanguageFileName(const QString& name)
{
    return name.endsWith(QStringLiteral(".lng"), Qt::CaseInsensitive);
}

QStringList filesIn(const QString& folder)
{
    // Hidden files are included and folders are not. The order is whatever the file system gives,
    // so callers sort or choose for themselves; a missing folder gives an empty list.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
}

}  // namespace

QString languageFolder(const QString& programFolder)
{
    // No separator is added, so the program folder must end in a slash: "/opt/app/" gives
    // "/opt/app/lang/".
    return programFolder + QStringLiteral("lang/");
}

std::vector<LanguageEntry> listLanguages(const QString& folder)
{
    std::vector<LanguageEntry> languages;
    for (const QString& name : filesIn(folder)) {
        if (!isLanguageFileName(name)) continue;
        // Each file is opened just to learn its display name. One that cannot be read is still
        // listed, under its file name.
        const platform::IniFile ini = readLanguageFile(QDir(folder).filePath(name));
        languages.push_back(
            {name, ini.readString(QStringLiteral("TranslationInfo"), QStringLiteral("Name"), name)});
    }
    // Falling back on the file name, which is unique in a folder, makes the order the same
    // whatever order the files were found in. Two files both named "English" come out as a.lng,
    // then b.lng.
    std::sort(languages.begin(), languages.end(), [](const LanguageEntry& a, const LanguageEntry& b) {
        if (const int c = a.displayName.compare(b.displayName, Qt::CaseInsensitive); c != 0) return c < 0;
        return a.fileName < b.fileName;
    });
    return languages;
}

QString findLanguageFile(const QString& folder, const QString& fileName)
{
    if (fileName.isEmpty()) return {};
    QString found;
    // An exact match ends the search at once, while a match in other letter case is only
    // remembered. With "German.lng" and "german.lng" side by side, asking for "german.lng" gives
    // that very file, whichever comes first.
    for (const QString& name : filesIn(folder)) {
        if (name == fileName) return QDir(folder).filePath(name);
        if (found.isEmpty() && name.compare(fileName, Qt::CaseInsensitive) == 0)
            found = QDir(folder).filePath(name);
    }
    return found;
}

platform::IniFile readLanguageFile(const QString& path)
{
    platform::IniFile ini(path);
    // A failed load returns a new object rather than the one load() worked on, so no half-read
    // content gets through.
    if (!ini.load()) return platform::IniFile();
    return ini;
}

// The translator guide names these keys by number in its prose, so a change here needs a change
// there too.
bool expandsLineBreaks(int key)
{
    return key == MsgReadOnlyAttr || key == MsgChangedOutside || key == MsgVanished || key == MsgSaveChanges;
}

MessageTexts readMessageTable(const platform::IniFile& ini)
{
    MessageTexts texts;
    for (int key = 0; key < kMessageCount; ++key) {
        QString value = ini.readString(kMain, QString::number(key), englishMsg(key));
        // The search text is a backslash followed by the letter n, as typed in the file, not a
        // real line break. The English fallback goes through the same replacement.
        if (expandsLineBreaks(key)) value.replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
        texts[size_t(key)] = value;
    }
    return texts;
}

// Has the same shape as a table read from a file, so the controller can apply either one in the
// same way.
MessageTexts englishMessageTable()
{
    MessageTexts texts;
    for (int key = 0; key < kMessageCount; ++key) texts[size_t(key)] = englishMsg(key);
    return texts;
}

std::span<const MenuCaptionKey> menuCaptionKeys()
{
    return kMenuCaptions;
}

std::span<const PopupTwin> popupTwins()
{
    return kPopupTwins;
}

TagKind tagKind(int tag)
{
    // Tag 500 falls in the GroupBox range, while 501 lies in a gap and gives None, which leaves
    // the component untranslated.
    for (const TagRange& r : kTagRanges)
        if (tag >= r.first && tag <= r.last) return r.kind;
    return TagKind::None;
}

QString itemKey(int tag, int index)
{
    return QString::number(tag) + u':' + QString::number(index);
}

}  // namespace settings::language
