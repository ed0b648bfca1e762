// The document's language through the main window: after loads and saves, from the Syntax
// menu, at start-up and after the settings dialog, with "synhighlight" on and off.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>

#include "app/uMainFrm.h"
#include "platform/editor/TSynEdit.h"
#include "settings/Settings.h"
#include "support/TestUtil.h"
#include "syntax/Catalogue.h"
#include "syntax/Highlighter.h"
#include "syntax/SynStyler.h"

namespace {

using Sci = QsciScintillaBase;

// Drives a real main window through opens, saves, menu choices and settings changes, then reads
// back the highlighter's class, the checked menu entry and the document's style option. SetUp
// builds a window with highlighting on, and tests that need it off call start(false) for a fresh
// one. The window, the temporary folder and the global settings are the shared state. A test
// changes the settings or the dialog answer first and then triggers the action that reads them.
class SyntaxCommands : public ::testing::Test {
protected:
    void SetUp() override { start(true); }
    // The settings object outlives the window, so the flag is put back for whatever test runs next
    // in the same process.
    void TearDown() override { settings::current().synhighlight = false; }

    // The flag has to be set before the window exists and the folder before MySynAtStartup, so
    // that start-up sees both. A second call builds the new window before the old one is
    // destroyed, and keeps the same temporary folder.
    void start(bool highlighting)
    {
        settings::current().synhighlight = highlighting;
        main = std::make_unique<TMain>();
        main->appath = dir.path() + u'/';
        main->MessageHook = [this](const QString& text, int, int) {
            messages << text;
            return int(QMessageBox::Ok);
        };
        // The hook reads the member at the time of the call, so a test assigns dialog just before
        // it triggers a save. Until then the answer is an empty optional.
        main->FileDialogHook = [this](bool) { return dialog; };
        main->MySynAtStartup();
    }
    // Failure is reported with EXPECT because the ASSERT macros return without a value and cannot
    // be used in a function that returns one.
    QString file(const char* name, const QByteArray& text = "int x;\r\n")
    {
        const QString path = dir.filePath(QString::fromUtf8(name));
        EXPECT_TRUE(testutil::writeFile(path, text));
        return path;
    }
    // The highlighter's class, or "" without one.
    std::string language() const { return main->BESyn ? main->BESyn->ClassName() : ""; }
    QList<QAction*> items() const { return main->Item(QStringLiteral("N74"))->menu()->actions(); }
    // Gives the position of the first checked entry, or -1 when none is. Positions follow the
    // catalogue, so 0 is Default and 1 is C/C++.
    int checked() const
    {
        const QList<QAction*> all = items();
        for (int i = 0; i < all.size(); ++i)
            if (all[i]->isChecked()) return i;
        return -1;
    }
    // The option bit says that styles are absent, hence the negation.
    bool styledDocument() const
    {
        return !(main->Edit->SendScintilla(Sci::SCI_GETDOCUMENTOPTIONS) & Sci::SC_DOCUMENTOPTION_STYLES_NONE);
    }

    // Declared before the window, so it is destroyed after it and the folder is still there while
    // the window closes.
    QTemporaryDir dir;
    std::unique_ptr<TMain> main;
    QStringList messages;
    std::optional<FileChoice> dialog;
};

TEST_F(SyntaxCommands, MenuHoldsTheCatalogueWithDefaultChecked)
{
    const QList<QAction*> all = items();
    ASSERT_EQ(all.size(), syntax::kLanguageCount);
    EXPECT_EQ(all[0]->text(), "Default");
    EXPECT_TRUE(all[0]->font().bold());
    EXPECT_EQ(all[1]->text(), "C/C++");
    EXPECT_EQ(all[51]->text(), "Resource");
    EXPECT_EQ(checked(), 0);
    EXPECT_TRUE(main->Item(QStringLiteral("N74"))->isEnabled());
    EXPECT_EQ(language(), "TSynGeneralSyn") << "an empty window at start-up uses Default";
    main->MyFillSyntaxMenu();
    EXPECT_EQ(items().size(), syntax::kLanguageCount) << "filling twice adds nothing";
}

TEST_F(SyntaxCommands, LanguageAfterOpening)
{
    // A filter above 1 picks the language one below its number: filter 43 checks entry 42 and
    // filter 34 checks entry 33. Filter 1 is All files and leaves the choice to the extension.
    struct Case {
        const char* name;
        const char* file;
        int filter;
        const char* language;
        int checked;
    };
    const Case cases[] = {
        {".c is C/C++", "a.c", 1, "TSynCppSyn", 1},
        {"an upper-case .C maps like .c", "B.C", 1, "TSynCppSyn", 1},
        {"readme.TXT is Default", "readme.TXT", 1, "TSynGeneralSyn", 0},
        {"no extension is Default", "Makefile", 1, "TSynGeneralSyn", 0},
        {"a backup name is Default", "a.cpp~", 1, "TSynGeneralSyn", 0},
        {"the Galaxy filter makes a .txt Galaxy", "g.txt", 43, "TSynGalaxySyn", 42},
        {"the All files filter leaves it to the extension", "g.txt", 1, "TSynGeneralSyn", 0},
        {".inc is Pascal", "x.inc", 1, "TSynPasSyn", 6},
        {"the filter wins over the extension", "y.asm", 34, "TSynHC11Syn", 33},
    };
    // One window serves all the cases, so a row also starts from the language of the row before.
    // readme.TXT follows a C file, which means Default must really be set again.
    for (const Case& c : cases) {
        main->MyOpenFile(file(c.file), std::nullopt, c.filter);
        EXPECT_EQ(language(), c.language) << c.name;
        EXPECT_EQ(checked(), c.checked) << c.name;
        EXPECT_TRUE(styledDocument()) << c.name;
    }
}

TEST_F(SyntaxCommands, AFailedLoadGivesDefault)
{
    // Loading a C file first makes the later Default a visible change, not just the start-up state
    // left over.
    main->MyOpenFile(file("a.c"), std::nullopt, 1);
    main->MyOpenFile(dir.filePath(QStringLiteral("missing.pas")), std::nullopt, 1);
    EXPECT_EQ(language(), "TSynGeneralSyn");
    EXPECT_EQ(checked(), 0);
}

TEST_F(SyntaxCommands, OpeningACFileShowsColours)
{
    // The program folder is the temporary one, so this file is the one that colours C/C++. It has
    // to exist before the document is opened.
    const QString path = dir.filePath(QStringLiteral("syn/cpp.ini"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("syn"))));
    ASSERT_TRUE(testutil::writeFile(path, "[Comment]\r\nForeground=$0000FF\r\n"));
    main->MyOpenFile(file("shown.c", "int main() { return 0; } // done\r\n"), std::nullopt, 1);
    platform::TSynEdit& e = *main->Edit;
    // Styles the text from 0 to its end (-1) at once, because the style bytes read below would
    // otherwise depend on what had been painted.
    e.SendScintilla(Sci::SCI_COLOURISE, 0UL, -1L);
    const syntax::Lexer& lexer = main->BESyn->lexer();
    const long reserved = e.SendScintilla(Sci::SCI_GETSTYLEAT, 0UL);
    EXPECT_EQ(reserved, syntax::scintillaStyle(lexer.attributeIndex("ReservedWord")));
    EXPECT_NE(e.SendScintilla(Sci::SCI_STYLEGETFORE, static_cast<unsigned long>(reserved)),
              e.SendScintilla(Sci::SCI_STYLEGETFORE, Sci::STYLE_DEFAULT));
    EXPECT_EQ(e.SendScintilla(Sci::SCI_STYLEGETBOLD, static_cast<unsigned long>(reserved)), 1);
    // Position 27 is the blank after the two slashes at 25 and 26, so this also shows that a space
    // inside a comment takes the comment's style.
    const long comment = e.SendScintilla(Sci::SCI_GETSTYLEAT, 27UL);
    EXPECT_EQ(comment, syntax::scintillaStyle(lexer.attributeIndex("Comment")));
    EXPECT_EQ(e.SendScintilla(Sci::SCI_STYLEGETFORE, static_cast<unsigned long>(comment)), 0x0000FF)
        << "the attribute file's colour";
}

TEST_F(SyntaxCommands, MenuChoiceLastsUntilTheNextSaveButNotPastNew)
{
    const QString path = file("notes.txt", "puts 'hi'\r\n");
    main->MyOpenFile(path, std::nullopt, 1);
    items()[24]->trigger();
    EXPECT_EQ(language(), "TSynRubySyn");
    EXPECT_EQ(checked(), 24);
    main->N105Click(nullptr);  // New keeps the language
    EXPECT_EQ(language(), "TSynRubySyn");
    // Opening again drops Ruby for Default, so the menu choice is made a second time before the
    // save is tried.
    main->MyOpenFile(path, std::nullopt, 1);
    items()[24]->trigger();
    main->Edit->SetSelText(QStringLiteral("x"));
    main->N4Click(nullptr);  // a plain save chooses again by extension
    EXPECT_EQ(language(), "TSynGeneralSyn");
    EXPECT_EQ(checked(), 0);
}

TEST_F(SyntaxCommands, SaveAsWithALanguageFilter)
{
    main->Edit->SetSelText(QStringLiteral("ldaa #$10\r\n"));
    // The name has no extension, so the filter's own is added and "x" becomes "x.hc11". The next
    // choice already ends in .asm and is kept as typed, though the filter still decides the
    // language.
    dialog = FileChoice{dir.filePath(QStringLiteral("x")), 34, 0};
    main->N5Click(nullptr);
    EXPECT_EQ(main->MyFileName, dir.filePath(QStringLiteral("x.hc11")));
    EXPECT_EQ(language(), "TSynHC11Syn");
    dialog = FileChoice{dir.filePath(QStringLiteral("y.asm")), 34, 0};
    main->N5Click(nullptr);
    EXPECT_EQ(main->MyFileName, dir.filePath(QStringLiteral("y.asm")));
    EXPECT_EQ(language(), "TSynHC11Syn");
    main->N4Click(nullptr);  // plain save: by extension now
    EXPECT_EQ(language(), "TSynAsmSyn");
    // Filter 2 is C/C++ by the same offset of one, so "notes" gets .c.
    EXPECT_EQ(main->MyDefaultExt(2, QStringLiteral("notes")), "notes.c");
}

TEST_F(SyntaxCommands, HighlightingOffMeansNoHighlighterAndNoMenu)
{
    // Replaces the window from SetUp, so that start-up itself runs with highlighting off.
    start(false);
    EXPECT_FALSE(main->Item(QStringLiteral("N74"))->isEnabled());
    main->MyOpenFile(file("unit.pas", "begin end.\r\n"), std::nullopt, 1);
    EXPECT_EQ(language(), "");
    EXPECT_FALSE(styledDocument()) << "a document nobody styles is loaded without styles";
    // With highlighting off, a failed load must not bring in the Default highlighter that it gives
    // otherwise.
    main->MyOpenFile(dir.filePath(QStringLiteral("missing.pas")), std::nullopt, 1);
    EXPECT_EQ(language(), "");
}

TEST_F(SyntaxCommands, SettingsDialogRule)
{
    main->MyOpenFile(file("a.py", "import os\r\n"), std::nullopt, 1);
    // C/C++ is forced on a Python file so that the later result can tell a new choice by extension
    // from a restored menu choice.
    items()[1]->trigger();
    settings::current().synhighlight = false;
    main->MySynAfterSettings();
    EXPECT_EQ(language(), "");
    EXPECT_FALSE(main->Item(QStringLiteral("N74"))->isEnabled());
    settings::current().synhighlight = true;
    main->MySynAfterSettings();
    EXPECT_EQ(language(), "TSynPythonSyn") << "chosen again from the file's extension";
    EXPECT_TRUE(main->Item(QStringLiteral("N74"))->isEnabled());
    // Only the name changes and no such file is written. The extension alone would give Python, so
    // Default shows that the file must exist.
    main->MyFileName = dir.filePath(QStringLiteral("gone.py"));
    main->MySynAfterSettings();
    EXPECT_EQ(language(), "TSynGeneralSyn") << "no file on disk: Default";
}

TEST_F(SyntaxCommands, TurningHighlightingOnMovesTheTextIntoAStyledDocument)
{
    start(false);
    // Scintilla fixes the option for styles when a document is created, so turning highlighting on
    // later needs another document and the text has to be carried over.
    main->MyOpenFile(file("m.c", "int a;\r\nint b;\r\n"), std::nullopt, 1);
    ASSERT_FALSE(styledDocument());
    settings::current().synhighlight = true;
    main->MySynAfterSettings();
    EXPECT_TRUE(styledDocument());
    EXPECT_EQ(language(), "TSynCppSyn");
    EXPECT_EQ(main->Edit->Lines(), (QStringList{"int a;", "int b;"}));
    // Carrying the text over must not count as an edit, or the user would be asked to save an
    // untouched file.
    EXPECT_FALSE(main->Edit->Modified());
}

}  // namespace
