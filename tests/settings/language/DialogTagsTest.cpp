// Every translatable dialog of the program, as it is created, against its section of the
// language file: each text the translation reaches has its key in the table with the
// dialog's own English text, and every key of the table reaches a component.
#include <gtest/gtest.h>

#include <QDialog>
#include <QMap>
#include <functional>
#include <memory>

#include "editing/EncloseDialog.h"
#include "printing/PrintEngine.h"
#include "printing/PrintPreviewDialog.h"
#include "search/GoToDialog.h"
#include "search/SearchDialog.h"
#include "settings/dialog/SettingsDialog.h"
#include "settings/language/DialogTranslator.h"
#include "settings/language/Sections.h"
#include "shell/AssociationsDialog.h"
#include "shell/DropDialog.h"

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

struct Made {
    std::shared_ptr<void> keep;  // what the dialog needs alive
    std::unique_ptr<QDialog> dialog;
};

TEST(DialogTags, EveryDialogMatchesItsSection)
{
    const struct {
        const char* name;
        std::function<Made()> make;
    } dialogs[] = {
        {"GoToDlg",
         [] {
             return Made{{}, std::make_unique<search::GoToDialog>()};
         }},
        {"EnclSelDlg",
         [] {
             return Made{{}, std::make_unique<editing::EncloseDialog>(nullptr)};
         }},
        {"DropDlg",
         [] {
             return Made{{},
                         std::make_unique<shell::DropDialog>(QStringList{"/tmp/a"}, shell::DropOptions{})};
         }},
        {"FAssocDlg",
         [] {
             return Made{{},
                         std::make_unique<shell::AssociationsDialog>(
                             std::vector<shell::AssociationRow>{{".txt", "text/plain"}})};
         }},
        {"PrintPreviewDlg",
         [] {
             printing::PrintSource source;
             source.text = printing::DocumentText("x");
             auto engine = std::make_shared<printing::PrintEngine>(printing::PrintOptions{}, source);
             return Made{engine, std::make_unique<printing::PrintPreviewDialog>(*engine)};
         }},
        {"SettingsDlg",
         [] {
             return Made{{}, std::make_unique<settings::SettingsDialog>()};
         }},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.name);
        Made made = d.make();
        EXPECT_EQ(made.dialog->property("translationSection").toString(), d.name);
        EXPECT_EQ(textsOf(*made.dialog), tableOf(d.name));
    }
}

TEST(DialogTags, SearchAndReplaceDialogsShareTheirSection)
{
    search::SearchDialog find;
    search::ReplaceDialog replace;
    const Texts findTexts = textsOf(find);
    const Texts replaceTexts = textsOf(replace);
    Texts both = findTexts;
    both.insert(replaceTexts);
    EXPECT_EQ(both, tableOf("SearchDlg"));
    EXPECT_EQ(findTexts.value("1"), "Search text");
    EXPECT_FALSE(findTexts.contains("2"));
    EXPECT_FALSE(findTexts.contains("102"));  // no replacement field
    EXPECT_EQ(replaceTexts.value("2"), "Replace text");
    EXPECT_FALSE(replaceTexts.contains("1"));
}

}  // namespace
