/*
 * Checks which language index is chosen after a load or save and after the settings change. Both
 * choices give kNoLanguage while highlighting is off; otherwise the filter, the file's extension
 * or the fallback 0 decides.
 */
#include <gtest/gtest.h>

#include "syntax/LanguageChoice.h"

namespace {

using syntax::kNoLanguage;

TEST(LanguageChoice, AfterALoadOrSave)
{
    struct Case {
        const char* name;
        bool highlighting;
        const char* file;
        int filter;
        bool succeeded;
        int language;
    };
    // Filter 1 is All files, so a language's filter is its index plus one: 34 gives 33 and 52
    // gives 51. 53 is past the end, so the extension of a.c decides and gives 1.
    const Case cases[] = {
        {"highlighting off: no highlighter, even after a failure", false, "a.c", 2, false, kNoLanguage},
        {"highlighting off and success: none", false, "a.c", 1, true, kNoLanguage},
        {"a failure gives Default whatever the filter", true, "a.c", 2, false, 0},
        {"All files: the extension decides", true, "a.c", 1, true, 1},
        {"a language filter beats the extension", true, "y.asm", 34, true, 33},
        {"the last filter is still a language", true, "x", 52, true, 51},
        {"a filter past the catalogue falls back to the extension", true, "a.c", 53, true, 1},
        {"no extension is Default", true, "Makefile", 1, true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(syntax::languageAfterFileOperation(c.highlighting, c.file, c.filter, c.succeeded),
                  c.language)
            << c.name;
}

TEST(LanguageChoice, AfterTheSettingsChanged)
{
    EXPECT_EQ(syntax::languageAfterSettings(false, "a.py", true), kNoLanguage);
    EXPECT_EQ(syntax::languageAfterSettings(true, "a.py", false), 0) << "no file on disk: Default";
    EXPECT_NE(syntax::languageAfterSettings(true, "a.py", true), 0) << "the extension's language";
    EXPECT_EQ(syntax::languageAfterSettings(true, "", false), 0) << "untitled: Default";
}

}  // namespace
