// Options > Language and the dialogs' translation, driven through a fake window.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "app/CommandTable.h"
#include "platform/fs/ReadFile.h"
#include "settings/MessageTable.h"
#include "settings/Settings.h"
#include "settings/language/LanguageController.h"
#include "support/FakeWindow.h"
#include "support/TestUtil.h"

using settings::LanguageController;

namespace {

// Runs a LanguageController on a fake window whose program folder is a temporary directory with
// two language files. The language setting and the message table are global, so they are reset
// before and after each test.
class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings::current().language.clear();
        settings::resetMessages();
        // The program folder carries its trailing slash; the language files go in lang below it.
        window.folder = dir.path() + u'/';
        QDir(dir.path()).mkdir("lang");
        // A fairly full file, with gaps the tests rely on: no key 12 or 2001:0 style extras, no
        // 1001:1 and no 1201:0, so the English must survive there. In these literals \\n is a
        // backslash and an n in the file, not a line break.
        lang("de.lng",
             "[TranslationInfo]\nName=Deutsch\n[Main]\n0=Datei\n8=Rueckgaengig\n48=Neu\n85=Geaendert."
             "\\nSpeichern?\n"
             "106=Dateien\n60=Intern\n"
             "[SettingsDlg]\n1=Einstellungen\n11=Anwenden\n101=Liste\n304=Optionen\n1001:0=Senkrecht\n"
             "1201=Richtung\n1201:1=Rueckwaerts\n2001=Alle\n3001=Erste|Zur ersten Seite\n"
             "[SearchDlg]\n1=Suchen\n2=Ersetzen\n");
        // Holds one key and no Name, so the menu shows it under its file name and nearly every
        // text falls back to English.
        lang("part.lng", "[Main]\n0=Fichier\n");
        // The files are written first, but the menu lists them only once a test calls
        // listLanguages.
        controller.bindCommands(window.commands());
    }
    void TearDown() override
    {
        settings::current().language.clear();
        settings::resetMessages();
    }
    // ASSERT_TRUE in a helper leaves only the helper; the calling test goes on with the failure
    // recorded.
    void lang(const char* name, const char* text)
    {
        ASSERT_TRUE(testutil::writeFile(dir.filePath(QStringLiteral("lang/") + QLatin1String(name)), text));
    }
    QString caption(const char* id) { return window.commands().item(QString::fromLatin1(id))->text(); }
    // Index 0 is the built-in Internal item; the files follow by display name, here 1 for de.lng
    // and 2 for part.lng.
    QList<QAction*> languageItems() { return window.commands().item("N117")->menu()->actions(); }
    bool checked(int i) { return languageItems().at(i)->isChecked(); }

    // Members are built in this order: the controller takes the window, so the window must come
    // before it and outlive it.
    QTemporaryDir dir;
    testutil::FakeWindow window;
    LanguageController controller{window};
};

// Ties the key tables to the real command table: a caption key given to the wrong item would show
// as a differing English text.
TEST_F(LanguageTest, EveryCaptionKeyNamesAnItemShowingItsEnglishText)
{
    for (const settings::language::MenuCaptionKey& k : settings::language::menuCaptionKeys()) {
        if (QLatin1String(k.id) == "N75") continue;  // the syntax controller adds it
        const QAction* item = window.commands().item(QString::fromLatin1(k.id));
        ASSERT_TRUE(item) << k.id;
        EXPECT_EQ(item->text(), settings::englishMsg(k.key)) << k.id;
    }
    // A popup item has no caption key of its own here; it must show the same text as its twin.
    for (const settings::language::PopupTwin& p : settings::language::popupTwins())
        EXPECT_EQ(caption(p.id), caption(p.twin)) << p.id;
}

TEST_F(LanguageTest, ListsFilesAfterInternalAndAppliesTheRememberedOne)
{
    settings::current().language = "de.lng";
    controller.listLanguages();
    const QList<QAction*> items = languageItems();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[1]->text(), "Deutsch");
    EXPECT_EQ(items[2]->text(), "part.lng");
    EXPECT_TRUE(items[1]->isChecked());
    EXPECT_FALSE(checked(0));
    EXPECT_EQ(caption("N1"), "Datei");
    EXPECT_EQ(caption("N19"), "Rueckgaengig");  // the popup copies its twin
    EXPECT_EQ(caption("N73"), "Dateien");
    // Key 106 changes N73 alone; N177 has the same kind of caption but must not follow it.
    EXPECT_EQ(caption("N177"), "Files");
    EXPECT_EQ(settings::msg(settings::MsgSaveChanges), "Geaendert.\r\nSpeichern?");
    // Applying the remembered language at start is not a choice by the user, so nothing is saved.
    EXPECT_EQ(window.settingsSaves, 0);
}

// Goes from a full file to a sparse one. Texts must start again from English each time; otherwise
// N105 would keep "Neu" from de.lng, as part.lng has no key 48.
TEST_F(LanguageTest, PartialFileAfterACompleteOneShowsEnglishForWhatItLacks)
{
    controller.listLanguages();
    languageItems().at(1)->trigger();
    EXPECT_EQ(caption("N105"), "Neu");
    languageItems().at(2)->trigger();
    EXPECT_EQ(settings::current().language, "part.lng");
    EXPECT_EQ(caption("N1"), "Fichier");
    EXPECT_EQ(caption("N105"), "New");
    EXPECT_EQ(caption("N19"), "Undo");
    EXPECT_EQ(settings::msg(settings::MsgSaveChanges), "File has changed.\r\nSave the file?");
    EXPECT_TRUE(checked(2));
    EXPECT_FALSE(checked(1));
    // One save for each of the two menu choices; listing adds none.
    EXPECT_EQ(window.settingsSaves, 2);
}

TEST_F(LanguageTest, InternalPutsEnglishBackAndEmptiesTheSetting)
{
    settings::current().language = "de.lng";
    controller.listLanguages();
    // N126 is the Internal item, the same action as index 0 of the menu.
    ASSERT_TRUE(window.trigger("N126"));
    EXPECT_TRUE(checked(0));
    EXPECT_FALSE(checked(1));
    EXPECT_EQ(caption("N1"), "File");
    EXPECT_EQ(caption("N126"), "Internal");
    EXPECT_EQ(caption("N19"), "Undo");
    EXPECT_EQ(settings::current().language, "");
    EXPECT_EQ(window.settingsSaves, 1);
    // The setting is empty now, so the dialog keeps its title although de.lng, still on disk, has
    // a translation for key 1.
    QDialog dialog;
    dialog.setProperty("translationSection", "SettingsDlg");
    dialog.setWindowTitle("Settings");
    controller.translateDialog(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Settings");
}

// Messages shown by code outside the settings must follow the language too: the reason for
// refusing a pipe comes from key 127 of the chosen file.
TEST_F(LanguageTest, OwnKeysReachTheFileLayersReasonsAndFallBackToEnglish)
{
    lang("own.lng", "[Main]\n112=Nicht gespeichert.\\nNie.\n127=Eine benannte Pipe.\n");
    const QString fifo = dir.filePath("fifo");
    // A pipe without a writer would make a plain blocking open wait, so openForReading has to
    // report it as an error instead.
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    controller.listLanguages();
    languageItems().at(2)->trigger();  // "de.lng", "own.lng", "part.lng"
    ASSERT_EQ(settings::current().language, "own.lng");
    EXPECT_EQ(settings::msg(settings::MsgCannotSave), "Nicht gespeichert.\\nNie.");  // no line break
    EXPECT_EQ(platform::openForReading(fifo).error, "Eine benannte Pipe.");
    EXPECT_EQ(settings::msg(settings::MsgNotRegular), "It is not a regular file.");

    // Changing to a file without keys 112 and 127 must bring the English back, in the message
    // table and in the file layer alike.
    languageItems().at(1)->trigger();  // a file without them
    EXPECT_EQ(platform::openForReading(fifo).error, "It is a named pipe, not a regular file.");
    EXPECT_EQ(settings::msg(settings::MsgCannotSave), "Cannot save file.");
}

// Two comparisons differ: finding the file ignores case, so DE.LNG loads de.lng, while the check
// mark wants the exact file name. With no match the mark falls on Internal.
TEST_F(LanguageTest, NameInOtherCaseAppliesButChecksNothing)
{
    settings::current().language = "DE.LNG";
    controller.listLanguages();
    EXPECT_EQ(caption("N1"), "Datei");
    EXPECT_TRUE(checked(0));
    EXPECT_FALSE(checked(1));
}

TEST_F(LanguageTest, MissingRememberedOrDeletedFileTranslatesNothing)
{
    settings::current().language = "gone.lng";
    controller.listLanguages();
    EXPECT_EQ(caption("N1"), "File");
    EXPECT_TRUE(checked(0));
    // The missing name stays in the setting, so the language would apply again once its file is
    // back.
    EXPECT_EQ(settings::current().language, "gone.lng");

    // The menu was filled before the file is removed, so its item can still be chosen. The choice
    // is stored and saved, but with nothing to read the captions are English.
    ASSERT_TRUE(QFile::remove(dir.filePath("lang/de.lng")));
    languageItems().at(1)->trigger();
    EXPECT_EQ(settings::current().language, "de.lng");
    EXPECT_EQ(caption("N1"), "File");
    EXPECT_EQ(window.settingsSaves, 1);
}

TEST_F(LanguageTest, NoLanguageFolderLeavesInternalAlone)
{
    QDir(dir.filePath("lang")).removeRecursively();
    controller.listLanguages();
    EXPECT_EQ(languageItems().size(), 1);
}

// Builds a dialog by hand with one component of each tagged kind. The translation finds a
// component by its tag property and looks the key up in the section named by translationSection; a
// key the file lacks leaves the current text.
TEST_F(LanguageTest, DialogTextsByTagWithTheCurrentTextAsDefault)
{
    settings::current().language = "de.lng";
    QDialog dialog;
    dialog.setProperty("translationSection", "SettingsDlg");
    dialog.setWindowTitle("Settings");
    // Takes a QObject because tags sit on actions as well as on widgets.
    auto tagged = [](QObject* o, int tag) {
        o->setProperty("tag", tag);
        return o;
    };
    auto* apply = new QPushButton("Apply", &dialog);
    auto* cancel = new QPushButton("Cancel", &dialog);
    tagged(apply, 11);
    tagged(cancel, 12);
    auto* label = new QLabel("Recent files capacity", &dialog);
    tagged(label, 101);
    auto* tabs = new QTabWidget(&dialog);
    auto* page1 = new QWidget;
    auto* page2 = new QWidget;
    // The tag sits on the page while the text belongs to the tab. Both pages share 304, so one key
    // must rename tabs 0 and 2, and the untagged page between them stays.
    tagged(page1, 304);
    tagged(page2, 304);
    tabs->addTab(page1, "Options");
    tabs->addTab(new QWidget, "Advanced");
    tabs->addTab(page2, "Options");
    // Both boxes share tag 1001, and each item has its own key: 1001:0 turns the first into
    // "Senkrecht", while 1001:1 is not in the file and the second stays English.
    QComboBox* combos[2];
    for (QComboBox*& c : combos) {
        c = new QComboBox(&dialog);
        c->addItems({"Vertical Line", "Horizontal Line"});
        tagged(c, 1001);
    }
    // The group's own tag 1201 is the title's key; the radio buttons are untagged and are keyed by
    // position, so Backward, the second, takes 1201:1.
    auto* direction = new QGroupBox("Direction", &dialog);
    tagged(direction, 1201);
    auto* forward = new QRadioButton("Forward", direction);
    auto* backward = new QRadioButton("Backward", direction);
    auto* checkAll = new QAction("Check all", &dialog);
    tagged(checkAll, 2001);
    auto* first = new QAction(&dialog);
    // The hint is one text with two halves split by a bar, and it is translated as a whole.
    first->setProperty("hint", "First|Go to first page");
    tagged(first, 3001);
    auto* untagged = new QLabel("Options", &dialog);
    auto* outOfRange = new QLabel("Options", &dialog);
    // 600 lies in a gap between the tag ranges, so the tag names no kind and the label is left
    // alone.
    tagged(outOfRange, 600);

    controller.translateDialog(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Einstellungen");
    EXPECT_EQ(apply->text(), "Anwenden");
    EXPECT_EQ(cancel->text(), "Cancel");
    EXPECT_EQ(label->text(), "Liste");
    EXPECT_EQ(tabs->tabText(0), "Optionen");
    EXPECT_EQ(tabs->tabText(1), "Advanced");
    EXPECT_EQ(tabs->tabText(2), "Optionen");
    for (QComboBox* c : combos) {
        EXPECT_EQ(c->itemText(0), "Senkrecht");
        EXPECT_EQ(c->itemText(1), "Horizontal Line");
    }
    EXPECT_EQ(direction->title(), "Richtung");
    EXPECT_EQ(forward->text(), "Forward");
    EXPECT_EQ(backward->text(), "Rueckwaerts");
    EXPECT_EQ(checkAll->text(), "Alle");
    EXPECT_EQ(first->property("hint").toString(), "Erste|Zur ersten Seite");
    EXPECT_EQ(untagged->text(), "Options");
    EXPECT_EQ(outOfRange->text(), "Options");
}

TEST_F(LanguageTest, ReplaceDialogTakesCaptionTwoAndSharesTheRest)
{
    settings::current().language = "de.lng";
    // Without translationCaptionKey the title comes from key 1, "Suchen"; with the property set to
    // 2 it comes from key 2, "Ersetzen". That lets two dialogs share a section under different
    // titles.
    for (const int captionKey : {1, 2}) {
        QDialog dialog;
        dialog.setProperty("translationSection", "SearchDlg");
        if (captionKey == 2) dialog.setProperty("translationCaptionKey", 2);
        controller.translateDialog(dialog);
        EXPECT_EQ(dialog.windowTitle(), captionKey == 2 ? "Ersetzen" : "Suchen");
    }
}

}  // namespace
