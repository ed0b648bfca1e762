// Every translatable dialog of the program, as it is created, against its section of the
// language file: each text the translation reaches has its key in the table with the
// dialog's own English text, and every key of the table reaches a component.
#include <gtest/gtest.h>

#include <QDialog>
#include <QMap>

#include "EveryDialog.h"
#include "search/SearchDialog.h"
#include "settings/language/DialogTranslator.h"
#include "settings/language/Sections.h"

using namespace settings::language;

namespace {

using Texts = QMap<QString, QString>;

// Key to the text it reaches; a key reached twice must find the same English both times.
Texts textsOf(QDialog& dialog)
{
    Texts texts;
    forEachDialogText(dialog, [&](const QString& key, const QString& current) {
        if (texts.contains(key)) {
            EXPECT_EQ(texts[key], current) << "shared key " << key.toStdString();
        }
        texts[key] = current;
        return current;
    });
    return texts;
}

Texts tableOf(const QString& section)
{
    Texts texts;
    const Section* s = dialogSection(section);
    EXPECT_TRUE(s) << section.toStdString();
    if (s)
        for (const SectionKey& k : s->keys) texts[k.key] = k.english;
    return texts;
}

TEST(DialogTags, EveryDialogMatchesItsSection)
{
    QMap<QString, Texts> reached;  // by section: the search and the replace dialog share one
    for (const testutil::DialogMaker& d : testutil::everyTranslatedDialog()) {
        SCOPED_TRACE(d.section);
        testutil::MadeDialog made = d.make();
        EXPECT_EQ(made.dialog->property("translationSection").toString(), d.section);
        reached[d.section].insert(textsOf(*made.dialog));
    }
    EXPECT_EQ(reached.size(), 7);
    for (auto it = reached.cbegin(); it != reached.cend(); ++it)
        EXPECT_EQ(it.value(), tableOf(it.key())) << it.key().toStdString();
}

TEST(DialogTags, SearchAndReplaceDialogsShareTheirSection)
{
    search::SearchDialog find;
    search::ReplaceDialog replace;
    const Texts findTexts = textsOf(find);
    const Texts replaceTexts = textsOf(replace);
    EXPECT_EQ(findTexts.value("1"), "Search text");
    EXPECT_FALSE(findTexts.contains("2"));
    EXPECT_FALSE(findTexts.contains("102"));  // no replacement field
    EXPECT_EQ(replaceTexts.value("2"), "Replace text");
    EXPECT_FALSE(replaceTexts.contains("1"));
}

}  // namespace
