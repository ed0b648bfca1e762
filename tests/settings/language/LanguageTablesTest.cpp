// The tables of every section and key a language file may hold, and the translators' README
// made from them.
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

#include "settings/language/LanguageFile.h"
#include "settings/language/Sections.h"
#include "settings/language/TranslatorGuide.h"

using namespace settings;
using namespace settings::language;

namespace {

const QString kShippedFolder = QStringLiteral(NORVANE_LANG_DIR);

// Accepts a plain tag such as "304" or an item key such as "1201:1". Item keys are allowed only
// for kinds that hold a list, so "11:0" is refused because 11 is a button.
bool isDialogKey(const QString& key)
{
    const QStringList parts = key.split(u':');
    bool ok = false;
    const int tag = parts[0].toInt(&ok);
    if (!ok || parts.size() > 2) return false;
    // 1 and 2 are the caption keys; they lie below the tag ranges, so tagKind alone would refuse
    // them.
    if (parts.size() == 1) return tag == 1 || tag == 2 || tagKind(tag) != TagKind::None;
    const TagKind kind = tagKind(tag);
    const bool isList =
        kind == TagKind::ComboBox || kind == TagKind::CheckList || kind == TagKind::RadioGroup;
    // toInt sets ok before the right side of && reads it. A part that is no number gives 0, which
    // passes the comparison, so ok must be tested as well.
    return isList && parts[1].toInt(&ok) >= 0 && ok;
}

TEST(LanguageSections, NamesAndKeysAreUniqueAndDialogKeysAreTags)
{
    QSet<QString> names;
    for (const Section& s : languageFileSections()) {
        // Compared in lower case because a language file's section is found in any case; two names
        // differing only by case would collide.
        EXPECT_FALSE(names.contains(s.name.toLower())) << s.name.toStdString();
        names.insert(s.name.toLower());
        QSet<QString> keys;
        for (const SectionKey& k : s.keys) {
            EXPECT_FALSE(keys.contains(k.key)) << s.name.toStdString() << "/" << k.key.toStdString();
            keys.insert(k.key);
            if (dialogSection(s.name)) {
                EXPECT_TRUE(isDialogKey(k.key)) << s.name.toStdString() << "/" << k.key.toStdString();
            }
        }
    }
    const Section* main = nullptr;
    for (const Section& s : languageFileSections())
        if (s.name == u"Main") main = &s;
    ASSERT_TRUE(main);
    // Main is indexed by message key, so its size must equal the message count and entry 85 must
    // be message 85.
    ASSERT_EQ(int(main->keys.size()), kMessageCount);
    EXPECT_EQ(main->keys[85].english, "File has changed.\r\nSave the file?");
    EXPECT_TRUE(dialogSection("SettingsDlg"));
    EXPECT_FALSE(dialogSection("Main"));
    EXPECT_FALSE(dialogSection("NoSuchDlg"));
}

TEST(TranslatorGuide, ShippedReadmeIsMadeFromTheTables)
{
    QFile f(kShippedFolder + QStringLiteral("/README"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString shipped = QString::fromUtf8(f.readAll());
    const QString made = translatorGuide();
    // On a mismatch the new text is written to the build folder, ready to replace the shipped
    // README. FAIL then leaves the test.
    if (shipped != made) {
        const QString fresh = QStringLiteral(NORVANE_BINARY_DIR "/README.lang.new");
        QFile out(fresh);
        if (out.open(QIODevice::WriteOnly)) out.write(made.toUtf8());
        FAIL() << "lang/README is stale; the current one is in " << fresh.toStdString();
    }
    EXPECT_TRUE(made.contains("\n[SettingsDlg]\n1=Settings\n"));
    // The guide writes the table's line break as \n, the form a translator types.
    EXPECT_TRUE(made.contains("\n85=File has changed.\\nSave the file?\n"));
}

}  // namespace
