// Every catalogue row: complete, its own, and its highlighter built from it.
#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include "syntax/Catalogue.h"
#include "syntax/Dump.h"
#include "syntax/Highlighter.h"

namespace {

using namespace syntax;

TEST(Languages, EveryRowIsCompleteAndItsOwn)
{
    QSet<QString> classes, files, captions;
    for (int i = 0; i < kLanguageCount; ++i) {
        const Language& l = languageAt(i);
        const auto h = createHighlighter(i);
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
        ASSERT_EQ(h->AttrCount(), int(l.attributes.size())) << l.name;
        for (int a = 0; a < h->AttrCount(); ++a) {
            EXPECT_EQ(h->Attribute(a).Name, QString::fromLatin1(l.attributes[std::size_t(a)].name));
            names << h->Attribute(a).Name.toLower();
        }
        EXPECT_EQ(names.size(), h->AttrCount()) << l.name << ": attribute names must differ";
    }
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
            for (const QString& name :
                 QString::fromLatin1(list.data(), qsizetype(list.size())).split(u' ', Qt::SkipEmptyParts))
                EXPECT_GE(lexer.attributeIndex(name.toStdString()), 0)
                    << l.name << ": " << name.toStdString();
        }
        const auto h = createHighlighter(i);
        const int comment = lexer.attributeIndex("Comment");
        if (comment >= 0) {
            EXPECT_TRUE(h->IsCommentStyle(comment)) << l.name;
        }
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
