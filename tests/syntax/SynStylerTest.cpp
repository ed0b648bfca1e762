// The Scintilla adapter: the style bytes it leaves in the editor equal what the pure lexer
// gives for the same text, after loading and after any edit; an edit costs only the lines
// whose state it changes.
#include <gtest/gtest.h>

#include <QApplication>
#include <random>

#include "platform/editor/EditorProbe.h"
#include "platform/editor/TSynEdit.h"
#include "support/TestUtil.h"
#include "syntax/Catalogue.h"
#include "syntax/Highlighter.h"
#include "syntax/SynStyler.h"

namespace {

using namespace syntax;
using platform::EditorProbe;

QByteArray sample(const char* name)
{
    return testutil::readFile(QStringLiteral(NORVANE_TEST_DATA "/samples/") + name);
}

std::unique_ptr<platform::TSynEdit> editWith(const QByteArray& text, bool styled = true)
{
    auto edit = std::make_unique<platform::TSynEdit>();
    auto loader = edit->BeginLoad(text.size(), styled);
    EXPECT_TRUE(loader && loader->addData(text.constData(), text.size()) && loader->commit());
    return edit;
}

long send(platform::TSynEdit& e, unsigned msg, unsigned long w = 0, long l = 0)
{
    return EditorProbe::send(e, msg, w, l);
}

// What Scintilla does before it paints: asks for styles up to a position.
void styleUpTo(platform::TSynEdit& e, long position)
{
    send(e, SCI_COLOURISE, std::uintptr_t(send(e, SCI_GETENDSTYLED)), position);
}
void styleAll(platform::TSynEdit& e)
{
    styleUpTo(e, -1);
}

// The Scintilla style of every byte as the pure lexer has it.
std::vector<int> expectedStyles(const Lexer& lexer, std::string_view text)
{
    std::vector<int> styles(text.size(), scintillaStyle(lexer.lineEndStyle()));
    std::size_t lineStart = 0;
    for (const LexedLine& line : lexText(lexer, text)) {
        lineStart = std::size_t(line.text.data() - text.data());
        for (const Run& r : line.runs)
            for (std::size_t i = 0; i < r.length; ++i)
                styles[lineStart + r.start + i] = scintillaStyle(r.style);
    }
    return styles;
}

// The first position where the editor's styles differ from the pure lexer's, within the
// lines before the one holding Scintilla's end of styling (an edit in a line may change the
// tokens before it on that line); -1 when none does.
long firstWrongStyle(platform::TSynEdit& e, const Lexer& lexer)
{
    const std::string text(e.TextView());
    const std::vector<int> expected = expectedStyles(lexer, text);
    const long end = send(e, SCI_GETENDSTYLED);
    const long styled = end >= long(text.size())
                            ? long(text.size())
                            : send(e, SCI_POSITIONFROMLINE,
                                   std::uintptr_t(send(e, SCI_LINEFROMPOSITION, std::uintptr_t(end))));
    for (long i = 0; i < styled; ++i)
        if (send(e, SCI_GETSTYLEAT, std::uintptr_t(i)) != expected[std::size_t(i)]) return i;
    return -1;
}

TEST(SynStyler, StylesEqualThePureLexer)
{
    // python.py holds non-ASCII text: offsets must be bytes, not characters.
    for (const char* name : {"python.py", "cpp.cpp", "html.html", "xml.xml", "shell.sh"}) {
        const QByteArray text = sample(name);
        auto edit = editWith(text);
        const int language = languageByExtension(fileExtension(QString::fromLatin1(name)));
        auto h = createHighlighter(language);
        ASSERT_TRUE(attachHighlighter(*h, *edit));
        styleAll(*edit);
        EXPECT_EQ(send(*edit, SCI_GETENDSTYLED), text.size()) << name;
        EXPECT_EQ(firstWrongStyle(*edit, h->lexer()), -1) << name;
    }
}

TEST(SynStyler, OnlyWhatIsAskedForIsLexed)
{
    QByteArray text;
    for (int i = 0; i < 5000; ++i)
        text += "int value" + QByteArray::number(i) + " = " + QByteArray::number(i) + ";\r\n";
    auto edit = editWith(text);
    TSynCustomHighlighter h{languageAt(1)};
    ASSERT_TRUE(attachHighlighter(h, *edit));
    styleUpTo(*edit, 100);
    EXPECT_LE(linesLexed(&h), 10u);
    EXPECT_EQ(firstWrongStyle(*edit, h.lexer()), -1);
}

// Typing in the middle of a long text: restyling ends at the edited line once its end
// state is the one stored, and lines split or joined cost only themselves.
TEST(SynStyler, AnEditCostsTheLinesWhoseStateItChanges)
{
    QByteArray text;
    for (int i = 0; i < 2000; ++i) text += "int value" + QByteArray::number(i) + " = 1; // note\r\n";
    auto edit = editWith(text);
    TSynCustomHighlighter h{languageAt(1)};
    ASSERT_TRUE(attachHighlighter(h, *edit));
    styleAll(*edit);
    const long line1000 = send(*edit, SCI_POSITIONFROMLINE, 1000);

    struct Step {
        const char* name;
        std::function<void()> edit;
        std::uint64_t maxLines;
    };
    platform::TSynEdit& e = *edit;
    const Step steps[] = {
        {"typing a letter", [&] { EditorProbe::send(e, SCI_INSERTTEXT, line1000 + 5, "x"); }, 1},
        {"splitting a line", [&] { EditorProbe::send(e, SCI_INSERTTEXT, line1000 + 3, "\r\n"); }, 2},
        {"joining it again", [&] { send(e, SCI_DELETERANGE, line1000 + 3, 2); }, 1},
        {"deleting three whole lines",
         [&] { send(e, SCI_DELETERANGE, line1000, send(e, SCI_POSITIONFROMLINE, 1003) - line1000); }, 1},
        {"undo brings them back", [&] { send(e, SCI_UNDO); }, 4},
        {"opening a comment restyles every line after",
         [&] { EditorProbe::send(e, SCI_INSERTTEXT, line1000, "/*"); }, 1001},
        {"closing it again stops at once", [&] { send(e, SCI_UNDO); }, 1001},
    };
    for (const Step& s : steps) {
        const std::uint64_t before = linesLexed(&h);
        s.edit();
        styleAll(e);
        EXPECT_LE(linesLexed(&h) - before, s.maxLines) << s.name;
        EXPECT_EQ(firstWrongStyle(e, h.lexer()), -1) << s.name;
    }
    // Once the comment is closed again the lines after it were lexed once more; a second
    // pass finds nothing to do.
    const std::uint64_t before = linesLexed(&h);
    styleAll(e);
    EXPECT_EQ(linesLexed(&h) - before, 0u);
}

// Random edits, undos, redos and partial styling, checked after every step against a
// fresh lex: what the line states and the stretch of unchanged lines claim must hold.
TEST(SynStyler, RandomEditsNeverLeaveAWrongStyle)
{
    const char* const snippets[] = {"x",    "/*",  "*/", "\"",       "\r\n", "// c\r\n", "#define A \\\r\n",
                                    "R\"(", ")\"", "'",  "\r\n\r\n", "\\",   "__asm {",  "}",
                                    "\r",   "\n"};
    for (unsigned seed = 1; seed <= 20; ++seed) {
        auto edit = editWith(sample("cpp.cpp") + sample("cpp.cpp"));
        TSynCustomHighlighter h{languageAt(1)};
        ASSERT_TRUE(attachHighlighter(h, *edit));
        platform::TSynEdit& e = *edit;
        std::mt19937 random(seed);
        for (int step = 0; step < 1000; ++step) {
            const long len = send(e, SCI_GETLENGTH);
            const int kind = int(random() % 10);
            if (kind < 5) {
                const long at = long(random() % std::uint32_t(len + 1));
                EditorProbe::send(e, SCI_INSERTTEXT, std::uintptr_t(at),
                                  snippets[random() % std::size(snippets)]);
            } else if (kind < 8 && len > 0) {
                const long at = long(random() % std::uint32_t(len));
                send(e, SCI_DELETERANGE, std::uintptr_t(at), std::min<long>(len - at, long(random() % 40)));
            } else if (kind == 8) {
                send(e, SCI_UNDO);
            } else {
                send(e, SCI_REDO);
            }
            // What a paint of some part of the text would ask for.
            const long upTo = long(random() % std::uint32_t(send(e, SCI_GETLENGTH) + 1));
            if (random() % 3 == 0) styleUpTo(e, upTo);
            ASSERT_EQ(firstWrongStyle(e, h.lexer()), -1) << "seed " << seed << " step " << step;
        }
        styleAll(e);
        EXPECT_EQ(firstWrongStyle(e, h.lexer()), -1) << "seed " << seed;
    }
}

// A batch of replacements made with change notifications off, of the same length as what
// they replace: nothing the styler sees tells it the text changed, until it is told.
TEST(SynStyler, ChangesMadeUnseenAreForgottenOnRequest)
{
    QByteArray text;
    for (int i = 0; i < 200; ++i) text += "int a" + QByteArray::number(i) + ";\r\n";
    auto edit = editWith(text);
    TSynCustomHighlighter h{languageAt(1)};
    ASSERT_TRUE(attachHighlighter(h, *edit));
    platform::TSynEdit& e = *edit;
    styleAll(e);
    // A letter typed on line 10 as usual: the lines after it are known to be unchanged...
    EditorProbe::send(e, SCI_INSERTTEXT, std::uintptr_t(send(e, SCI_POSITIONFROMLINE, 10)), "x");
    const long mask = send(e, SCI_GETMODEVENTMASK);
    send(e, SCI_SETMODEVENTMASK, 0);
    // ... until "int" on line 150 becomes "/*t" unseen, opening a comment to the end.
    const long at150 = send(e, SCI_POSITIONFROMLINE, 150);
    send(e, SCI_SETTARGETRANGE, std::uintptr_t(at150), at150 + 2);
    EditorProbe::send(e, SCI_REPLACETARGET, 2UL, "/*");
    send(e, SCI_SETMODEVENTMASK, std::uintptr_t(mask));
    forgetStyledLines(&h);
    styleAll(e);
    EXPECT_EQ(firstWrongStyle(e, h.lexer()), -1);
}

TEST(SynStyler, AnUnstyledDocumentMovesIntoAStyledOneOnce)
{
    const QByteArray text = sample("python.py");
    auto edit = editWith(text, false);
    ASSERT_TRUE(send(*edit, SCI_GETDOCUMENTOPTIONS) & SC_DOCUMENTOPTION_STYLES_NONE);
    EditorProbe::send(*edit, SCI_INSERTTEXT, 0UL, "# top\r\n");
    send(*edit, SCI_SETSEL, 10, 20);
    TSynCustomHighlighter h{languageAt(21)};
    ASSERT_TRUE(attachHighlighter(h, *edit));
    EXPECT_FALSE(send(*edit, SCI_GETDOCUMENTOPTIONS) & SC_DOCUMENTOPTION_STYLES_NONE);
    EXPECT_BYTES_EQ(QByteArray("# top\r\n") + text,
                    QByteArray(edit->TextView().data(), qsizetype(edit->TextView().size())));
    EXPECT_TRUE(edit->Modified());
    EXPECT_EQ(send(*edit, SCI_GETANCHOR), 10);
    EXPECT_EQ(send(*edit, SCI_GETCURRENTPOS), 20);
    styleAll(*edit);
    EXPECT_EQ(firstWrongStyle(*edit, h.lexer()), -1);
}

TEST(SynStyler, FreeingTheHighlighterRestoresThePlainLook)
{
    auto edit = editWith(sample("cpp.cpp"));
    const long plainFore = send(*edit, SCI_STYLEGETFORE, STYLE_DEFAULT);
    auto h = createHighlighter(1);
    ASSERT_TRUE(attachHighlighter(*h, *edit));
    styleAll(*edit);
    const int reserved = h->lexer().attributeIndex("ReservedWord");
    EXPECT_NE(send(*edit, SCI_STYLEGETFORE, std::uintptr_t(scintillaStyle(reserved))), plainFore);
    h.reset();
    EXPECT_EQ(send(*edit, SCI_STYLEGETFORE, std::uintptr_t(scintillaStyle(reserved))), plainFore);
    EXPECT_EQ(send(*edit, SCI_STYLEGETBOLD, std::uintptr_t(scintillaStyle(reserved))), 0);
    for (long i = 0; i < send(*edit, SCI_GETLENGTH); i += 97) EXPECT_EQ(send(*edit, SCI_GETSTYLEAT, i), 0);
}

TEST(SynStyler, ColoursFromTheFileStayWhileBuiltInsFollowADarkPalette)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("cpp.ini"));
    ASSERT_TRUE(testutil::writeFile(file, "[String]\r\nForeground=$000080\r\nStyle=4\r\n"));
    auto edit = editWith("int s = \"x\"; // c\r\n");
    QPalette dark = edit->palette();
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    edit->setPalette(dark);  // the editor's background follows the palette's base
    TSynCustomHighlighter h{languageAt(1)};
    h.LoadFromFile(file);
    ASSERT_TRUE(attachHighlighter(h, *edit));
    auto fore = [&](const char* attr) {
        const long c =
            send(*edit, SCI_STYLEGETFORE, std::uintptr_t(scintillaStyle(h.lexer().attributeIndex(attr))));
        return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
    };
    EXPECT_EQ(fore("String"), QColor(0x80, 0, 0)) << "the file's colour exactly";
    EXPECT_EQ(send(*edit, SCI_STYLEGETUNDERLINE,
                   std::uintptr_t(scintillaStyle(h.lexer().attributeIndex("String")))),
              1);
    EXPECT_GT(fore("Comment").lightnessF(), 0.5) << "built-in green lightened on a dark background";
    EXPECT_EQ(fore("Identifier"), QColor(230, 230, 230)) << "no colour of its own: the editor's text colour";
    // A font change resets Scintilla's styles; the highlighter's come back.
    platform::TFont font = edit->Font();
    font.SetSize(14);
    edit->SetFont(font);
    EXPECT_EQ(fore("String"), QColor(0x80, 0, 0));
}

TEST(SynStyler, StyleAtTellsCommentsAndStringsFromCode)
{
    const QByteArray text = "x = \"a(\" /* ( */ (y);\r\n";
    auto edit = editWith(text);
    TSynCustomHighlighter h{languageAt(1)};
    ASSERT_TRUE(attachHighlighter(h, *edit));
    auto kind = [&](long pos) {
        const int s = lexerStyleAt(&h, pos);
        return h.IsCommentStyle(s) ? 'c' : h.IsStringStyle(s) ? 's' : '-';
    };
    EXPECT_EQ(kind(text.indexOf('(')), 's');
    EXPECT_EQ(kind(text.indexOf("( */")), 'c');
    EXPECT_EQ(kind(text.indexOf("(y")), '-');
    EXPECT_EQ(lexerStyleAt(nullptr, 0), -1);
}

}  // namespace
