/*
 * Checks the window caption against a table of document states, each row giving the inputs and the
 * whole expected text. Whether the file exists is handed in as a flag, so the paths in the table
 * need not be on the disk that runs the test.
 */
#include <gtest/gtest.h>

#include "app/Caption.h"

namespace {

struct Case {
    const char* name;
    bool modified, readOnly;
    const char* fileName;
    bool exists;
    const char* readOnlyText;
    const char* expected;
};

const Case kCases[] = {
    {"untitled, unchanged: the name alone", false, false, "", false, "read only", "Norvane"},
    {"modified, read-only file on disk: all parts in order", true, true, "/home/me/docs/a.txt", true,
     "read only", "* Norvane (read only) - [/home/me/docs/a.txt]"},
    {"named file vanished from disk: no path, the mark stays", true, false, "/home/me/gone.txt", false,
     "read only", "* Norvane"},
    {"read-only untitled: the note without a path", false, true, "", false, "read only",
     "Norvane (read only)"},
    {"the read-only text is taken as translated", false, true, "/a.txt", true, "nur lesen",
     "Norvane (nur lesen) - [/a.txt]"},
    {"the name is shown as the document keeps it", false, false, "/opt/norvane/notes.txt", true, "read only",
     "Norvane - [/opt/norvane/notes.txt]"},
};

TEST(Caption, Table)
{
    for (const Case& c : kCases)
        EXPECT_EQ(app::caption(c.modified, c.readOnly, QString::fromUtf8(c.fileName), c.exists,
                               QString::fromUtf8(c.readOnlyText)),
                  QString::fromUtf8(c.expected))
            << c.name;
}

}  // namespace
