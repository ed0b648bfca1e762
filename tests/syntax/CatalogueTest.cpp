/*
 * Checks the language catalogue: the extension lookup, the file dialog filters, the association
 * list and the default extension for saving. Part of the tests pin exact values in tables, and the
 * rest compare the catalogue's tables with each other for every language. Adding a language or an
 * extension therefore needs matching changes in the catalogue, and usually in the counts and last
 * entries expected here. Languages are numbered from 0, which is Default, while dialog filters are
 * numbered from 1.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>

#include "syntax/Catalogue.h"

namespace {

struct ExtCase {
    const char* name;
    // UTF-16 text, so that cases can hold characters outside ASCII. The Kelvin sign U+212A
    // lower-cases to a plain k, making the extension .kix; U+0130 becomes i plus a combining dot,
    // which is not the i of .ini.
    const char16_t* ext;
    int language;
};
const ExtCase kExtCases[] = {
    {"upper case maps like lower case", u".PAS", 6},
    {"upper-case .C is C, not some other language", u".C", 1},
    {"no extension is Default", u"", 0},
    {"a lone dot is Default", u".", 0},
    {"unknown extension is Default", u".cpp~", 0},
    {".txt is listed only under Galaxy yet gives Default", u".TXT", 0},
    {".inc shared by five filters gives Pascal", u".inc", 6},
    {".prg shared by Clipper and Foxpro gives Foxpro", u".prg", 28},
    {".asm shared by two assemblers gives x86", u".asm", 32},
    {".ch is the only way to CA-Clipper", u".ch", 26},
    {".xsl is XML", u".xsl", 15},
    {".h and .hxx are C/C++ (1)", u".h", 1},
    {".h and .hxx are C/C++ (2)", u".hxx", 1},
    {"the whole extension is compared, not a prefix", u".html5", 0},
    {"without the dot it is not an extension", u"pas", 0},
    {"Kelvin sign lower-cases to k (full Unicode mapping)", u".\u212Aix", 19},
    {"dotted capital I does not fold to plain i", u".\u0130ni", 0},
    {"last row is reachable", u".rc", 51},
};

TEST(Catalogue, ExtensionLookup)
{
    for (const ExtCase& c : kExtCases)
        EXPECT_EQ(syntax::languageByExtension(QStringView(c.ext)), c.language) << c.name;
}

TEST(Catalogue, EveryFilterExtensionMapsToALanguageClaimingIt)
{
    // The lookup may only pick, for each extension, one of the languages whose filter lists
    // it (or Default for .txt); a typo in either table breaks this.
    for (int lang = 1; lang < syntax::kLanguageCount; ++lang) {
        for (const QString& ext : syntax::filterExtensions(lang)) {
            const int got = syntax::languageByExtension(ext);
            // Default claims no extension of its own, so a result of 0 is accepted for .txt alone.
            if (got == 0) {
                EXPECT_EQ(ext, ".txt") << "filter of language " << lang;
                continue;
            }
            EXPECT_TRUE(syntax::filterExtensions(got).contains(ext))
                << ext.toStdString() << " maps to " << got << " whose filter lacks it";
        }
    }
}

TEST(Catalogue, AssociationListIsTheSortedDistinctFilterExtensions)
{
    const QStringList& exts = syntax::associationExtensions();
    EXPECT_EQ(exts.size(), 92);
    // is_sorted() accepts equal neighbours, so the comparison with the size of a set is what rules
    // out duplicates.
    EXPECT_TRUE(std::is_sorted(exts.begin(), exts.end()));
    EXPECT_EQ(QSet<QString>(exts.begin(), exts.end()).size(), exts.size()) << "each extension once";
    EXPECT_EQ(exts.first(), ".ace");
    EXPECT_EQ(exts.last(), ".xslt");
    EXPECT_TRUE(exts.contains(".txt")) << "offered although the lookup gives it to Default";
    EXPECT_FALSE(exts.contains(".*")) << "the all-files filter names no extension";
}

TEST(Catalogue, FilterEntriesAndRows)
{
    const QStringList& filters = syntax::dialogFilters();
    ASSERT_EQ(filters.size(), syntax::kLanguageCount);
    // The first entry has no leading separator, because the entries are joined directly into one
    // text. Each later one brings its own.
    EXPECT_EQ(filters[0], "All files (*.*)|*.*");
    EXPECT_EQ(
        filters[1],
        "|C/C++ files (*.c;*.cpp;*.cc;*.h;*.hpp;*.hh;*.cxx;*.hxx;*.cu)|*.c;*.cpp;*.cc;*.h;*.hpp;*.hh;*.cxx;"
        "*.hxx;*.cu");
    EXPECT_EQ(filters[42], "|Galaxy files (*.gtv;*.galrep;*.txt)|*.gtv;*.galrep;*.txt");
    for (int i = 1; i < syntax::kLanguageCount; ++i) {
        EXPECT_TRUE(filters[i].startsWith(u'|')) << "entry " << i;
        // "|Description|patterns": exactly two separators in every later entry.
        EXPECT_EQ(filters[i].count(u'|'), 2) << "entry " << i;
    }
    const QString text = syntax::dialogFilterText();
    EXPECT_TRUE(text.startsWith("All files (*.*)|*.*|C/C++ files ("));
    EXPECT_TRUE(text.endsWith("|Resource files (*.rc)|*.rc"));
    // The first entry holds one separator and each of the 51 others holds two, which makes 103.
    EXPECT_EQ(text.count(u'|'), 1 + 51 * 2);

    EXPECT_EQ(syntax::filterExtensions(1).first(), ".c");
    EXPECT_EQ(syntax::filterExtensions(43), (QStringList{".w", ".p", ".i"}));
    // Languages run from 0 to 51, so 52 is just past the end and yields an empty list.
    EXPECT_TRUE(syntax::filterExtensions(52).isEmpty());

    for (int i = 0; i < syntax::kLanguageCount; ++i) {
        // A language's index equals its position, and languages() points at the same objects that
        // languageAt() returns, not at copies.
        EXPECT_EQ(syntax::languageAt(i).index, i);
        EXPECT_EQ(syntax::languages()[std::size_t(i)], &syntax::languageAt(i));
    }
    EXPECT_STREQ(syntax::languageAt(1).attributeFile, "syn/cpp.ini");
    EXPECT_STREQ(syntax::languageAt(33).className, "TSynHC11Syn");
    // An index out of range falls back to Default, so the returned reference can still be used.
    EXPECT_STREQ(syntax::languageAt(-1).name, "Default");
}

TEST(Catalogue, EveryLookupExtensionLeadsToOneLanguage)
{
    // A language's filter may list an extension the lookup gives elsewhere (filterOnly);
    // then exactly one other language must claim it, or none for .txt.
    for (const syntax::Language* language : syntax::languages()) {
        for (const QString& ext : syntax::filterExtensions(language->index)) {
            // Skips the all-files pattern of Default, which is not an extension.
            if (ext == ".*") continue;
            int claims = 0;
            for (const syntax::Language* other : syntax::languages()) {
                // filterOnly is a space-separated list. Its size is passed along with the data,
                // and an empty list gives no entries because empty parts are skipped.
                const QStringList only =
                    QString::fromLatin1(other->filterOnly.data(), qsizetype(other->filterOnly.size()))
                        .split(u' ', Qt::SkipEmptyParts);
                // Adds 1 when this language lists the extension and does not mark it as
                // filter-only. For example .inc stands in five filters but the lookup gives
                // Pascal, so the other four must mark it. For .txt even Galaxy must, which leaves
                // 0 claims.
                claims += syntax::filterExtensions(other->index).contains(ext) && !only.contains(ext);
            }
            EXPECT_EQ(claims, ext == ".txt" ? 0 : 1) << ext.toStdString();
        }
    }
}

struct DefaultExtCase {
    const char* name;
    // The dialog's filter number, one higher than the language index: 2 is C/C++ (language 1), 34
    // is 68HC11 (33) and 52 is Resource (51). 0 and 53 lie outside the range and leave the name
    // alone.
    int filter;
    const char* in;
    const char* out;
};
// A name is kept only if its last extension belongs to the chosen filter; otherwise the filter's
// first extension is added at the end. So x.c.bak becomes x.c.bak.c, and "notes." keeps its dot
// and becomes "notes..c".
const DefaultExtCase kDefaultExtCases[] = {
    {"no extension gets the first filter extension", 2, "notes", "notes.c"},
    {"a foreign extension is appended to, never replaced", 2, "a.txt", "a.txt.c"},
    {"own extension compared without case", 2, "A.HPP", "A.HPP"},
    {"shared .inc belongs to Clipper's filter too", 27, "a.inc", "a.inc"},
    {"68HC11 first extension is .hc11", 34, "x", "x.hc11"},
    {".asm is in the 68HC11 filter", 34, "y.asm", "y.asm"},
    {"filter 1 (All files) never changes the name", 1, "x", "x"},
    {"filter 0 is not a language", 0, "x", "x"},
    {"filter past the last language", 53, "x", "x"},
    {"last filter is Resource", 52, "app", "app.rc"},
    {"dot in a folder name is not an extension", 2, "/home/a.c/notes", "/home/a.c/notes.c"},
    {"a trailing dot is an extension of its own", 2, "notes.", "notes..c"},
    {"only the last extension counts", 2, "x.c.bak", "x.c.bak.c"},
};

TEST(Catalogue, DefaultExt)
{
    for (const DefaultExtCase& c : kDefaultExtCases)
        EXPECT_EQ(syntax::defaultExt(c.filter, c.in), QString(c.out)) << c.name;
}

}  // namespace
