// Every catalogue row: complete, its own, and its highlighter built from it.
#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include "syntax/Catalogue.h"
#include "syntax/Dump.h"
#include "syntax/Highlighter.h"
#include "syntax/LineState.h"

namespace {

using namespace syntax;

// Walks the language catalogue by index and checks that each row, its lexer and the highlighter
// made from it agree. Lexer and highlighter both number styles by the row's attribute order, so a
// number found through one can be asked of the other. The later tests fix what single languages
// do: styles embedded in a host, the tokens of row 0, and the state carried over a line end.
TEST(Languages, EveryRowIsCompleteAndItsOwn)
{
    QSet<QString> classes, files, captions;
    for (int i = 0; i < kLanguageCount; ++i) {
        const Language& l = languageAt(i);
        const auto h = createHighlighter(i);
        // An assertion, not an expectation, because the lines below dereference the highlighter.
        ASSERT_TRUE(h) << i;
        EXPECT_STREQ(h->ClassName(), l.className) << i;
        EXPECT_EQ(h->LanguageIndex(), i);
        EXPECT_TRUE(QString(l.className).startsWith("TSyn") && QString(l.className).endsWith("Syn"))
            << l.name;
        EXPECT_TRUE(QString(l.attributeFile).startsWith("syn/") && QString(l.attributeFile).endsWith(".ini"))
            << l.name;
        EXPECT_TRUE(l.filterName && *l.filterName) << l.name;
        EXPECT_FALSE(l.filterExtensions.empty()) << l.name;
        classes << l.className;
        files << l.attributeFile;
        captions << l.name;
        // The highlighter starts from the language's attributes, in their order.
        QSet<QString> names;
        // The counts must agree before the loop, which indexes the row's attributes up to the
        // highlighter's count.
        ASSERT_EQ(h->AttrCount(), int(l.attributes.size())) << l.name;
        for (int a = 0; a < h->AttrCount(); ++a) {
            EXPECT_EQ(h->Attribute(a).Name, QString::fromLatin1(l.attributes[std::size_t(a)].name));
            // Lower case makes two names that differ only in case count as one, so such a pair
            // fails the size check below.
            names << h->Attribute(a).Name.toLower();
        }
        EXPECT_EQ(names.size(), h->AttrCount()) << l.name << ": attribute names must differ";
    }
    // A set drops duplicates, so two rows sharing a class, a file or a caption leave it smaller
    // than the catalogue.
    EXPECT_EQ(classes.size(), kLanguageCount);
    EXPECT_EQ(files.size(), kLanguageCount);
    EXPECT_EQ(captions.size(), kLanguageCount);
    EXPECT_FALSE(createHighlighter(-1));
    EXPECT_FALSE(createHighlighter(kLanguageCount));
}

TEST(Languages, CommentAndStringKindsNameTheirOwnAttributes)
{
    for (int i = 0; i < kLanguageCount; ++i) {
        const Language& l = languageAt(i);
        const Lexer& lexer = Lexer::of(l);
        for (std::string_view list : {l.comments, l.strings}) {
            // The lists are names separated by blanks; skipping empty parts lets a row with an
            // empty list pass without a lookup.
            for (const QString& name :
                 QString::fromLatin1(list.data(), qsizetype(list.size())).split(u' ', Qt::SkipEmptyParts))
                EXPECT_GE(lexer.attributeIndex(name.toStdString()), 0)
                    << l.name << ": " << name.toStdString();
        }
        const auto h = createHighlighter(i);
        const int comment = lexer.attributeIndex("Comment");
        // A negative index means the language has no attribute of that name, and then there is
        // nothing to ask.
        if (comment >= 0) {
            EXPECT_TRUE(h->IsCommentStyle(comment)) << l.name;
        }
        // Style numbers run from 0 to styleCount() - 1, so these two lie just outside at either
        // end and must answer no.
        EXPECT_FALSE(h->IsCommentStyle(-1));
        EXPECT_FALSE(h->IsStringStyle(lexer.styleCount()));
    }
}

TEST(Languages, EmbeddedStylesFollowTheirHost)
{
    const Lexer& html = Lexer::of(languageAt(11));
    ASSERT_EQ(html.language().embedded.size(), 2u);
    const Lexer& js = html.embeddedLexer(1);
    const int string = js.attributeIndex("String");
    const auto h = createHighlighter(11);
    // An embedded language's styles sit in the host's numbering from embeddedBase on, so its own
    // index has to be added to that base before the host's highlighter is asked.
    EXPECT_TRUE(h->IsStringStyle(html.embeddedBase(1) + string));
    EXPECT_EQ(styleName(html, html.embeddedBase(1) + string), "js.String");
    EXPECT_LE(html.styleCount(), 32) << "past 31, styles skip Scintilla's own 32-39";
}

// Row 0 as the general highlighter's default configuration.
TEST(Languages, DefaultHasNoKeywordsNoCommentsAndApostropheStrings)
{
    const Lexer& lexer = Lexer::of(languageAt(0));
    EXPECT_EQ(dumpText(lexer, "if x_1 // 'a b' \"x\" #y"),
              "{Identifier}if{Space} {Identifier}x_1{Space} {Symbol}//{Space} {String}'a b'{Space} "
              "{Symbol}\"{Identifier}x{Symbol}\"{Space} {Symbol}#{Identifier}y\n");
    EXPECT_EQ(dumpText(lexer, "caf\xC3\xA9"), "{Identifier}caf{Symbol}\xC3\xA9\n")
        << "identifiers are ASCII letters, digits and _";
    EXPECT_EQ(dumpText(lexer, "it's\nnext"), "{Identifier}it{String}'s\n{Identifier}next\n")
        << "a string ends with its line";
}

}  // namespace

namespace {

// A host keeps the whole state of the language it embeds, however much it needs.
TEST(Languages, AnEmbeddedStateTooBigForTheHostsBitsSurvivesTheLine)
{
    // The backquote on the second script line is inside a quoted string inside ${ }, so it must
    // not end the template. That works only if the state stored at the line end still knows the
    // open expression; the real end is the backquote after b.
    const syntax::Lexer& html = syntax::Lexer::of(syntax::languageAt(11));
    EXPECT_EQ(
        syntax::dumpText(html, "<script>\nvar s = `a ${\n\"`\" } b`;\n</script>"),
        "{Symbol}<{ReservedWord}script{Symbol}>\n"
        "{js.ReservedWord}var{js.Space} {js.Identifier}s{js.Space} {js.Symbol}={js.Space} {js.String}`a ${\n"
        "{js.String}\"`\" } b`{js.Symbol};\n"
        "{Symbol}</{ReservedWord}script{Symbol}>\n")
        << "the template's expression goes on over the line";
}

}  // namespace

namespace {

// Here-documents keep their end word itself in the line state: only that word ends them.
TEST(Languages, HereDocumentsEndAtTheirOwnWordOnly)
{
    struct Case {
        const char* name;
        int language;
        const char* text;
        std::vector<bool> openAfter;  // per line: the document is still open after it
    };
    // In the first row the opening line and EOTX leave the document open, EOT closes it, and x is
    // ordinary code again, hence true, true, false, false.
    const Case cases[] = {
        {"Perl: a longer word is text", 20, "print <<EOT;\nEOTX\nEOT\nx", {true, true, false, false}},
        {"Perl: <<~ lets the end word be indented", 20, "print <<~EOT;\n  a\n  EOT", {true, true, false}},
        {"Ruby: a word of the same length is text", 24, "x = <<-EOS\nEOT\n  EOS", {true, true, false}},
        {"shell: <<- strips tabs, not blanks", 25, "cat <<-END\n  END\n\tEND", {true, true, false}},
        {"PHP: the label ends the document inside a line",
         13,
         "<?php $a = <<<EOT\nEOTX\nEOT;\n",
         {true, true, false}},
    };
    for (const Case& c : cases) {
        const auto lines = syntax::lexText(syntax::Lexer::of(syntax::languageAt(c.language)), c.text);
        // The loop indexes openAfter by line, so a row whose flags do not match its line count has
        // to stop here.
        ASSERT_EQ(lines.size(), c.openAfter.size()) << c.name;
        // The end word is kept as the context's text, so an empty text means no document is open.
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(!syntax::unpackContext(lines[i].endState).text.empty(), c.openAfter[i])
                << c.name << " line " << i + 1;
    }
}

}  // namespace
