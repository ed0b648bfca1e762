// Every catalogue row: its highlighter class, and the attributes under the names and in the
// order the attribute files use.
#include <gtest/gtest.h>

#include <QStringList>

#include "syntax/Catalogue.h"
#include "syntax/Dump.h"
#include "syntax/Highlighter.h"

namespace {

using namespace syntax;

// Storage names of each language's attributes, in order.
const char* const kSections[kLanguageCount] = {
    /*  0 */ "Comment Identifier ReservedWord Number Space String Symbol Preprocessor",
    /*  1 */
    "Assembler Comment Identifier IllegalChar ReservedWord Number Character Float Hexadecimal Octal Space "
    "String Symbol Preprocessor",
    /*  2 */
    "BasicTypes Comment Identifier ReservedWord Lace OperatorAndSymbols Predefined ResultValue Space String",
    /*  3 */ "Comment Identifier ReservedWord Number Space String Symbol",
    /*  4 */ "Comment Documentation Identifier InvalidSymbol ReservedWord Number Space String Symbol",
    /*  5 */ "Comment Identifier Key Number Preprocessor ReservedWord Space String Symbol SyntaxError",
    /*  6 */
    "Assembler Comment Preprocessor Identifier ReservedWord Number Float Hexadecimal Space String Character "
    "Symbol",
    /*  7 */ "Comment Identifier ReservedWord Number Space String Symbol",
    /*  8 */
    "Comment Identifier Area_A_Identifier Preprocessor ReservedWord Number Booleanvalue Space String "
    "SequenceNumberArea IndicatorArea TagArea DebuggingLines",
    /*  9 */ "Assembler Comment Identifier IllegalChar ReservedWord Number Space String Symbol Preprocessor",
    /* 10 */
    "Comment Property ReservedWord UndefinedProperty Space ColorValue Number String Symbol Text Value",
    /* 11 */ "Comment Identifier ReservedWord Space Symbol Text UnknownWord Value EscapeAmpersand",
    /* 12 */ "Comment Identifier ReservedWord NonreservedKeyword Event Number Space String Symbol",
    /* 13 */ "Comment Identifier ReservedWord Number Space String Symbol Variable",
    /* 14 */ "Comment Identifier ReservedWord Number Space String Symbol",
    /* 15 */
    "ElementName Text Whitespace EntityReference ProcessingInstruction CDATA-Section Comment DOCTYPE-Section "
    "AttributeName NamespaceAttributeName AttributeValue NamespaceAttributeValue Symbol",
    /* 16 */
    "Comment Identifier ReservedWord NonreservedKeyword Event Number Space String Symbol Vrml_Appearance "
    "Vrml_Attribute Vrml_Definition Vrml_Event Vrml_Grouping Vrml_Interpolator Vrml_Light Vrml_Node "
    "Vrml_Parameter Vrml_Proto Vrml_Sensor Vrml_Shape Vrml_Shape_Hint Vrml_Time_dependent Vrml_Viewpoint "
    "Vrml_WorldInfo X3DDocType X3DHeader",
    /* 17 */ "Comment Identifier InternalFunction ReservedWord Number Space String Symbol SystemValue",
    /* 18 */ "Comment Identifier Key Number Space Variable",
    /* 19 */ "Comment Identifier Key Miscellaneous Number Space String Symbol Variable",
    /* 20 */
    "Comment Identifier IllegalChar ReservedWord Number Operator Pragma Space String Symbol Variable",
    /* 21 */
    "Comment Identifier ReservedWord NonreservedKeyword SystemFunctionsAndVariables Number Hexadecimal Octal "
    "Float Space String Documentation Symbol SyntaxError",
    /* 22 */
    "Comment Identifier ReservedWord SecondReservedWord Tix-Keywords Widget-Keywords Number Space String "
    "Symbol Options Variable PathName",
    /* 23 */ "Comment Identifier IllegalChar ReservedWord Number Space String Symbol",
    /* 24 */ "Comment Identifier ReservedWord SecondReservedWord Number Space String Symbol",
    /* 25 */ "Comment Identifier ReservedWord SecondReservedWord Number Space String Symbol Variable",
    /* 26 */ "Comment Identifier ReservedWord Number Space String Operator Preprocessor",
    /* 27 */
    "Class Comment Function Identifier ReservedWord Number Direction Space String Symbol Indirect Label "
    "Macro UserFunctions EmbeddedSQL EmbeddedText",
    /* 28 */ "Comment Identifier ReservedWord Number Space String Symbol",
    /* 29 */
    "Comment ConditionalComment DataType DefaultPackages DelimitedIdentifier Exception Function Identifier "
    "ReservedWord Number PLSQL-ReservedWord Space SQLPlus-Command String Symbol TableName Variable",
    /* 30 */ "Comment Identifier ReservedWord DataType Space Number Symbol",
    /* 31 */ "Comment Identifier ReservedWord Number Register Condition Space Symbol String Null UnknownWord",
    /* 32 */ "Comment Identifier ReservedWord Number Space String Symbol",
    /* 33 */ "Comment Identifier IllegalChar ReservedWord Number Space String Symbol Preprocessor",
    /* 34 */ "Assembler Comment Identifier ReservedWord Number Space String Symbol",
    /* 35 */
    "Form Block Key Comment Qualifier Function Variable SpecialVariable Identifier Number Space String "
    "Symbol",
    /* 36 */ "Comment Directive Identifier ReservedWord Number Space String Symbol",
    /* 37 */ "Character Comment Identifier ReservedWord Number Operator Space String Symbol SyntaxError",
    /* 38 */ "Comment Identifier Key Number Space String Symbol",
    /* 39 */ "Comment Text Section Key Number Space String Symbol",
    /* 40 */
    "Comment Identifier IllegalChar ReservedWord Number Space String Directive Symbol Preprocessor Section",
    /* 41 */ "Comment Directive Identifier ReservedWord Number Space String Symbol Variable",
    /* 42 */ "Comment Identifier ReservedWord Space Message Symbol",
    /* 43 */
    "Comment Event Identifier Include ReservedWord NonreservedKeyword Number Preprocessor Space DataType "
    "String Symbol",
    /* 44 */ "Comment Identifier ReservedWord Space String Symbol Terminator",
    /* 45 */ "Comment DataType Identifier ReservedWord Number Preprocessor Space String Symbol",
    /* 46 */
    "Comment Identifier ReservedWord Number Space SQL-Keyword String Symbol SpecialVariable "
    "SystemFunctionsAndVariables Variable",
    /* 47 */ "Comment Text MathMode Space TeX-Command SquareBracket RoundBracket",
    /* 48 */ "Comment Identifier ReservedWord Number Space String Symbol",
    /* 49 */
    "ColorValue Comment FirstTri FourthTri Identifier ReservedWord Line OpLine Quad SecondTri ThirdTri "
    "Triangle",
    /* 50 */ "ArrowHead Attribute Comment Directions Identifier ReservedWord Shape Space String Value Symbol",
    /* 51 */ "Comment Preprocessor Identifier ReservedWord Number Space String Symbol",
};

TEST(Languages, ClassAndAttributesOfEveryRow)
{
    for (int i = 0; i < kLanguageCount; ++i) {
        const auto h = createHighlighter(i);
        ASSERT_TRUE(h) << i;
        EXPECT_STREQ(h->ClassName(), catalogueRow(i).className) << i;
        EXPECT_EQ(h->LanguageIndex(), i);
        QStringList names;
        for (int a = 0; a < h->AttrCount(); ++a) names << h->Attribute(a).Name;
        EXPECT_EQ(names.join(u' '), QString::fromLatin1(kSections[i])) << catalogueRow(i).caption;
    }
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
