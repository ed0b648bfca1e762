// Language files: which files the Language menu lists, how a name finds its file, and how the
// message table reads (line breaks in four keys only, English for what a file lacks).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include "platform/ini/IniFile.h"
#include "settings/language/LanguageFile.h"

using namespace settings;
using namespace settings::language;

namespace {

// A failed open ends this helper only; the test continues and fails on what it then reads.
void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

platform::IniFile ini(const char* text)
{
    return platform::IniFile::fromBytes(QByteArray(text));
}

// Covers which directory entries count as language files and how they sort.
TEST(LanguageList, LngFilesOnlySortedByDisplayName)
{
    QTemporaryDir dir;
    write(dir.filePath("ru.lng"), "[TranslationInfo]\nName=Russkij\n");
    // Upper-case extension, lower-case section and key, blanks round the equals sign and quotation
    // marks must all be accepted.
    write(dir.filePath("de.LNG"), "[translationinfo]\nname = \"Deutsch\"\n");
    write(dir.filePath("bare.lng"), "[Main]\n0=X\n");
    write(dir.filePath("notes.txt"), "[TranslationInfo]\nName=No\n");
    // A folder with the right extension must not be listed, nor the text file above despite its
    // Name.
    QDir(dir.path()).mkdir("folder.lng");
    const std::vector<LanguageEntry> list = listLanguages(dir.path());
    ASSERT_EQ(list.size(), 3u);
    // The order ignores case: by character code "Deutsch" would come before "bare.lng", since
    // capitals precede small letters.
    EXPECT_EQ(list[0].fileName, "bare.lng");  // no name: listed under the file name
    EXPECT_EQ(list[0].displayName, "bare.lng");
    EXPECT_EQ(list[1].displayName, "Deutsch");
    EXPECT_EQ(list[1].fileName, "de.LNG");
    EXPECT_EQ(list[2].displayName, "Russkij");
    EXPECT_TRUE(listLanguages(dir.filePath("missing")).empty());
}

TEST(LanguageList, FindFileIgnoresCaseEmptyNamesNothing)
{
    QTemporaryDir dir;
    write(dir.filePath("German.lng"), "");
    QDir(dir.path()).mkdir("sub.lng");
    // The name column is what the setting may hold; the found column is the name on disk, whose
    // own case the returned path must keep.
    struct Case {
        const char* name;
        const char* found;  // file name, or "" for none
    };
    const Case cases[] = {
        {"German.lng", "German.lng"},
        {"german.LNG", "German.lng"},
        {"", ""},
        {"French.lng", ""},
        {"sub.lng", ""},
    };
    for (const Case& c : cases) {
        const QString path = findLanguageFile(dir.path(), QString::fromLatin1(c.name));
        // An empty path means no file. The empty name needs its own case, because joined to the
        // folder it would name the folder itself.
        EXPECT_EQ(path.isEmpty() ? QString() : QFileInfo(path).fileName(), QString::fromLatin1(c.found))
            << c.name;
    }
}

TEST(MessageTable, PartialFileLeavesEveryOtherKeyEnglish)
{
    const MessageTexts t = readMessageTable(ini("[Main]\n0=Datei\n"));
    EXPECT_EQ(t[0], "Datei");
    // Starts at 1 because key 0 is the one the file translates; every other slot must be filled
    // from English, never left empty.
    for (int key = 1; key < kMessageCount; ++key) EXPECT_EQ(t[size_t(key)], englishMsg(key)) << key;
    EXPECT_EQ(englishMessageTable()[85], "File has changed.\r\nSave the file?");
}

// Keys 66, 82, 83 and 85 turn a written \n into a carriage return and line feed; other keys keep
// the two characters. The lower-case [main] shows that the section is found in any case.
TEST(MessageTable, LineBreaksOnlyInTheFourMessageKeys)
{
    const MessageTexts t =
        readMessageTable(ini("[main]\n"
                             "85=Changed.\\nSave?\n"
                             "66=A\\nB\\nC\n"
                             "82=x\\ny\n"
                             "83='v\\nw'\n"
                             "48=New\\nOne\n"
                             "37=  \"quoted\"  \n"
                             "106=Dateien\n"));
    EXPECT_EQ(t[85], "Changed.\r\nSave?");
    EXPECT_EQ(t[66], "A\r\nB\r\nC");
    EXPECT_EQ(t[82], "x\r\ny");
    // One pair of single quotation marks is dropped before the line break is expanded.
    EXPECT_EQ(t[83], "v\r\nw");
    EXPECT_EQ(t[48], "New\\nOne");  // stays as written
    EXPECT_EQ(t[37], "quoted");     // blanks and one pair of quotation marks dropped
    EXPECT_EQ(t[106], "Dateien");
    EXPECT_EQ(t[108], "Files");  // its own key, not 106's
}

// The same text in three encodings must read alike, through the message table and through a dialog
// section.
TEST(MessageTable, Utf16WithByteOrderMarkOrUtf8)
{
    QTemporaryDir dir;
    const QString text =
        QStringLiteral("[Main]\r\n0=\u0424\u0430\u0439\u043b\r\n[SettingsDlg]\r\n1=\u00c9\r\n");
    QByteArray utf16("\xFF\xFE", 2);
    // size() counts 16-bit units, hence two bytes each. utf16() gives them in the machine's own
    // order, which agrees with the FF FE mark on a little-endian machine.
    utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"UTF-16 LE with byte-order mark", utf16},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF" + text.toUtf8()},
        {"UTF-8", text.toUtf8()},
    };
    for (const auto& c : cases) {
        write(dir.filePath("ru.lng"), c.bytes);
        const platform::IniFile file = readLanguageFile(dir.filePath("ru.lng"));
        EXPECT_EQ(readMessageTable(file)[0], QStringLiteral("\u0424\u0430\u0439\u043b")) << c.name;
        EXPECT_EQ(file.readString("SettingsDlg", "1", {}), QStringLiteral("\u00c9")) << c.name;
    }
    // A line that is no UTF-8 is an older 8-bit file's: read as Latin-1.
    write(dir.filePath("fr.lng"), "[Main]\n0=Fen\xEAtre\n");
    // The byte EA followed by "tre" is not valid UTF-8; in Latin-1 it is the e with circumflex.
    EXPECT_EQ(readMessageTable(readLanguageFile(dir.filePath("fr.lng")))[0], QStringLiteral("Fen\u00eatre"));
}

// The set drops keys used by several items. It holds 92 different caption keys, and 92 keys of the
// table are not message texts, so with no message key among them each caption key is used by some
// menu item.
TEST(MessageTable, CaptionKeysCoverEveryMenuCaption)
{
    QSet<int> keys;
    for (const MenuCaptionKey& k : menuCaptionKeys()) {
        EXPECT_FALSE(isMessageText(k.key)) << k.key;
        keys.insert(k.key);
    }
    EXPECT_EQ(keys.size(), 92);
    int captions = 0;
    for (int key = 0; key < kMessageCount; ++key) captions += isMessageText(key) ? 0 : 1;
    EXPECT_EQ(captions, 92);
}

// Tests the edges of the tag ranges: 11 to 100 are buttons, 500 is still a group box and 501
// nothing. Values below 11, the gap from 501 to 1000 and anything past 4000 have no kind.
TEST(TagKinds, RangesAndGaps)
{
    struct Case {
        int tag;
        TagKind kind;
    };
    const Case cases[] = {
        {0, TagKind::None},          {10, TagKind::None},         {11, TagKind::Button},
        {100, TagKind::Button},      {101, TagKind::Label},       {201, TagKind::CheckBox},
        {304, TagKind::TabPage},     {401, TagKind::GroupBox},    {500, TagKind::GroupBox},
        {501, TagKind::None},        {1000, TagKind::None},       {1001, TagKind::ComboBox},
        {1101, TagKind::CheckList},  {1201, TagKind::RadioGroup}, {1300, TagKind::RadioGroup},
        {1301, TagKind::None},       {2001, TagKind::PopupItem},  {3000, TagKind::PopupItem},
        {3001, TagKind::ActionHint}, {4000, TagKind::ActionHint}, {4001, TagKind::None},
        {-5, TagKind::None},
    };
    for (const Case& c : cases) EXPECT_EQ(tagKind(c.tag), c.kind) << c.tag;
    // An item's key is the tag, a colon and the position counted from 0.
    EXPECT_EQ(itemKey(1001, 3), "1001:3");
}

}  // namespace
