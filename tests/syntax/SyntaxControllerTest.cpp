// The document's language through the main window: after loads and saves, from the Syntax
// menu, at start-up and after the settings changed, with "synhighlight" on and off.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>

#include "app/MainWindow.h"
#include "platform/editor/EditorProbe.h"
#include "platform/editor/TSynEdit.h"
#include "settings/Settings.h"
#include "support/FakeWindow.h"
#include "support/TestUtil.h"
#include "syntax/Catalogue.h"
#include "syntax/Highlighter.h"
#include "syntax/SynStyler.h"

namespace {

using platform::EditorProbe;

// Checks which highlighter a main window ends up with by working its document actions, its command
// items and its settings, with a fake prompter answering in place of dialogs. Each test starts
// from a new window with highlighting on, and some replace it by calling start(false).
// applySettings serves both as the start-up step and as the step after a settings change, so the
// tests edit the global settings and then call it. Results are read from the highlighter, the
// menu's check marks and the editor's Scintilla options.
class SyntaxController : public ::testing::Test {
protected:
    void SetUp() override { start(true); }
    // The flag lives in global settings, not in the fixture, so it would otherwise carry over into
    // later tests.
    void TearDown() override { settings::current().synhighlight = false; }

    // Settings come first, then the window, then its program folder, and applySettings last
    // because it acts on all three. Calling this again swaps in a new window and a new prompter
    // but keeps the folder and its files.
    void start(bool highlighting)
    {
        settings::current().synhighlight = highlighting;
        auto fake = std::make_unique<testutil::FakePrompter>();
        // The plain pointer is taken before the move, which leaves fake empty. The window owns the
        // prompter from then on, so prompts is only for use while that window lives.
        prompts = fake.get();
        prompts->fallback = QMessageBox::Ok;
        main = std::make_unique<app::MainWindow>(std::move(fake));
        main->setProgramFolder(dir.path() + u'/');
        main->applySettings();  // as at start-up, after the settings file
    }
    QAction* item(const char* id) const { return main->commands().item(QString::fromLatin1(id)); }
    // The default filter 1 is All files, which leaves the language to the extension.
    void open(const QString& path, int filter = 1) { main->documents().openFile(path, filter); }
    // Returns the full path, ready for open(). A failed write is recorded by EXPECT and the path
    // is still returned, since ASSERT cannot leave a function with a return value.
    QString file(const char* name, const QByteArray& text = "int x;\r\n")
    {
        const QString path = dir.filePath(QString::fromUtf8(name));
        EXPECT_TRUE(testutil::writeFile(path, text));
        return path;
    }
    // The highlighter's class, or "" without one.
    std::string language() const { return main->highlighter() ? main->highlighter()->ClassName() : ""; }
    QList<QAction*> items() const { return item("N74")->menu()->actions(); }
    // The index doubles as the catalogue number, as the entries stand in catalogue order. -1 means
    // that nothing is checked.
    int checked() const
    {
        const QList<QAction*> all = items();
        for (int i = 0; i < all.size(); ++i)
            if (all[i]->isChecked()) return i;
        return -1;
    }
    // True when the document can hold style bytes: the Scintilla flag marks their absence, so it
    // is inverted.
    bool styledDocument() const
    {
        return !(EditorProbe::send(main->editor(), SCI_GETDOCUMENTOPTIONS) & SC_DOCUMENTOPTION_STYLES_NONE);
    }

    // Members are destroyed in reverse order, so the window goes before the folder that it may
    // still refer to.
    QTemporaryDir dir;
    std::unique_ptr<app::MainWindow> main;
    testutil::FakePrompter* prompts = nullptr;
};

TEST_F(SyntaxController, MenuHoldsTheCatalogueWithDefaultChecked)
{
    const QList<QAction*> all = items();
    ASSERT_EQ(all.size(), syntax::kLanguageCount);
    EXPECT_EQ(all[0]->text(), "Default");
    EXPECT_TRUE(all[0]->font().bold());
    EXPECT_EQ(all[1]->text(), "C/C++");
    EXPECT_EQ(all[51]->text(), "Resource");
    EXPECT_EQ(checked(), 0);
    EXPECT_TRUE(item("N74")->isEnabled());
    EXPECT_EQ(language(), "TSynGeneralSyn") << "an empty window at start-up uses Default";
    main->applySettings();
    EXPECT_EQ(items().size(), syntax::kLanguageCount) << "applying the settings again adds no items";
}

TEST_F(SyntaxController, LanguageAfterOpening)
{
    // The filter counts from 1 with All files in front, so it is one more than the menu entry it
    // leads to: 34 gives HC11 at 33. The g.txt rows differ only in the filter, 43 against 1.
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
    // The window is not renewed between rows, so a row expecting Default after a C file proves
    // that the old language was dropped.
    for (const Case& c : cases) {
        open(file(c.file), c.filter);
        EXPECT_EQ(language(), c.language) << c.name;
        EXPECT_EQ(checked(), c.checked) << c.name;
        EXPECT_TRUE(styledDocument()) << c.name;
    }
}

TEST_F(SyntaxController, AFailedLoadGivesDefault)
{
    // Without this first load the window would already be at Default and the test could not fail.
    open(file("a.c"));
    open(dir.filePath(QStringLiteral("missing.pas")));
    EXPECT_EQ(language(), "TSynGeneralSyn");
    EXPECT_EQ(checked(), 0);
}

TEST_F(SyntaxController, OpeningACFileShowsColours)
{
    const QString path = dir.filePath(QStringLiteral("syn/cpp.ini"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("syn"))));
    // Written before the open so that the colours are there when C/C++ is chosen. The value and
    // the one Scintilla reports both keep red in the low byte, so they compare equal as they
    // stand.
    ASSERT_TRUE(testutil::writeFile(path, "[Comment]\r\nForeground=$0000FF\r\n"));
    open(file("shown.c", "int main() { return 0; } // done\r\n"));
    platform::TSynEdit& e = main->editor();
    // Forces styling of the whole text, with -1 standing for its end, since nothing here waits for
    // the editor to paint.
    EditorProbe::send(e, SCI_COLOURISE, 0UL, -1L);
    const syntax::Lexer& lexer = main->highlighter()->lexer();
    const long reserved = EditorProbe::send(e, SCI_GETSTYLEAT, 0UL);
    EXPECT_EQ(reserved, syntax::scintillaStyle(lexer.attributeIndex("ReservedWord")));
    EXPECT_NE(EditorProbe::send(e, SCI_STYLEGETFORE, std::uintptr_t(reserved)),
              EditorProbe::send(e, SCI_STYLEGETFORE, STYLE_DEFAULT));
    EXPECT_EQ(EditorProbe::send(e, SCI_STYLEGETBOLD, std::uintptr_t(reserved)), 1);
    // "int main() { return 0; }" fills positions 0 to 23 and the slashes are at 25 and 26, so 27
    // is the blank within the comment.
    const long comment = EditorProbe::send(e, SCI_GETSTYLEAT, 27UL);
    EXPECT_EQ(comment, syntax::scintillaStyle(lexer.attributeIndex("Comment")));
    EXPECT_EQ(EditorProbe::send(e, SCI_STYLEGETFORE, std::uintptr_t(comment)), 0x0000FF)
        << "the attribute file's colour";
}

TEST_F(SyntaxController, MenuChoiceLastsUntilTheNextSaveButNotPastNew)
{
    const QString path = file("notes.txt", "puts 'hi'\r\n");
    open(path);
    items()[24]->trigger();
    EXPECT_EQ(language(), "TSynRubySyn");
    EXPECT_EQ(checked(), 24);
    main->documents().newDocument();  // New keeps the language
    EXPECT_EQ(language(), "TSynRubySyn");
    // Loading the file again resets the language to Default, hence the second menu choice before
    // the save.
    open(path);
    items()[24]->trigger();
    // The edit gives the save a changed document to write.
    main->editor().SetSelText(QStringLiteral("x"));
    item("N4")->trigger();  // a plain save chooses again by extension
    EXPECT_EQ(language(), "TSynGeneralSyn");
    EXPECT_EQ(checked(), 0);
}

TEST_F(SyntaxController, SaveAsWithALanguageFilter)
{
    main->editor().SetSelText(QStringLiteral("ldaa #$10\r\n"));
    // The prompter's answer must be in place before the item is triggered. A bare "x" with filter
    // 34 gets that language's extension, while "y.asm" further down keeps its own.
    prompts->file = app::FileChoice{dir.filePath(QStringLiteral("x")), 34, 0};
    item("N5")->trigger();
    EXPECT_EQ(main->document().fileName, dir.filePath(QStringLiteral("x.hc11")));
    EXPECT_EQ(language(), "TSynHC11Syn");
    prompts->file = app::FileChoice{dir.filePath(QStringLiteral("y.asm")), 34, 0};
    item("N5")->trigger();
    EXPECT_EQ(main->document().fileName, dir.filePath(QStringLiteral("y.asm")));
    EXPECT_EQ(language(), "TSynHC11Syn");
    // No filter takes part in a plain save, so the same y.asm moves from HC11 to the assembler
    // language.
    item("N4")->trigger();  // plain save: by extension now
    EXPECT_EQ(language(), "TSynAsmSyn");
}

TEST_F(SyntaxController, HighlightingOffMeansNoHighlighterAndNoMenu)
{
    // The window from SetUp started with highlighting on, so a new one is needed to see start-up
    // without it.
    start(false);
    EXPECT_FALSE(item("N74")->isEnabled());
    open(file("unit.pas", "begin end.\r\n"));
    EXPECT_EQ(language(), "");
    EXPECT_FALSE(styledDocument()) << "a document nobody styles is loaded without styles";
    // The fallback to Default after a failed load applies only while highlighting is on.
    open(dir.filePath(QStringLiteral("missing.pas")));
    EXPECT_EQ(language(), "");
}

TEST_F(SyntaxController, SettingsDialogRule)
{
    open(file("a.py", "import os\r\n"));
    // Entry 1 is C/C++, at odds with the .py name, so Python further down can only come from a
    // fresh choice by extension.
    items()[1]->trigger();
    settings::current().synhighlight = false;
    main->applySettings();
    EXPECT_EQ(language(), "");
    EXPECT_FALSE(item("N74")->isEnabled());
    settings::current().synhighlight = true;
    main->applySettings();
    EXPECT_EQ(language(), "TSynPythonSyn") << "chosen again from the file's extension";
    EXPECT_TRUE(item("N74")->isEnabled());
    // The name is set directly, with no file behind it. Its .py ending would mean Python if the
    // extension alone decided.
    main->document().fileName = dir.filePath(QStringLiteral("gone.py"));
    main->applySettings();
    EXPECT_EQ(language(), "TSynGeneralSyn") << "no file on disk: Default";
}

TEST_F(SyntaxController, TurningHighlightingOnMovesTheTextIntoAStyledDocument)
{
    start(false);
    // Loaded without styles, which Scintilla settles when it creates a document. Styling it later
    // therefore takes a new document with the same text.
    open(file("m.c", "int a;\r\nint b;\r\n"));
    ASSERT_FALSE(styledDocument());
    settings::current().synhighlight = true;
    main->applySettings();
    EXPECT_TRUE(styledDocument());
    EXPECT_EQ(language(), "TSynCppSyn");
    EXPECT_EQ(main->editor().Lines(), (QStringList{"int a;", "int b;"}));
    // The transfer must leave the document unmodified, as the user has changed nothing.
    EXPECT_FALSE(main->editor().Modified());
}

}  // namespace
