/*
 * Checks how program arguments become a document to open and a set of switches, how relative names
 * become full paths, and how byte counts are written for people. Raw argv bytes first become a
 * string list, which the parser then splits into switches and candidate file names. The parser
 * learns about files and printers through what the caller passes in, so these tests touch neither
 * the disk nor a printer. Size texts are a separate matter that shares only the file.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "app/CommandLine.h"
#include "app/SizeText.h"
#include "platform/fs/PathBytes.h"

namespace {

// One parse: the arguments and the printer's presence go in, and the fields from document onwards
// are what must come out.
struct CmdCase {
    const char* name;
    QStringList args;
    bool printer;
    QString document;
    bool create, print, paste, quit, unregister;
};

// Files that "exist" in these cases, as named relative to the current folder.
const QSet<QString> kExisting = {QStringLiteral("/home/me/a.txt"), QStringLiteral("/home/me/b.txt"),
                                 QStringLiteral("notes.txt")};

// The rows fix one order of choice: the last candidate that exists wins, else with /n the last
// candidate, else no document. So /n /tmp/x1 /tmp/x2 gives /tmp/x2, while /home/me/a.txt /tmp/new
// /n gives a.txt, with create still true because it only records the switch.
const CmdCase kCases[] = {
    {"no arguments: nothing to open", {}, true, "", false, false, false, false, false},
    {"two existing files: the last one wins",
     {"/home/me/a.txt", "/home/me/b.txt"},
     false,
     "/home/me/b.txt",
     false,
     false,
     false,
     false,
     false},
    {"an existing file before a missing one still wins",
     {"/home/me/a.txt", "/home/me/gone.txt"},
     false,
     "/home/me/a.txt",
     false,
     false,
     false,
     false,
     false},
    {"absolute paths are file names, not switches",
     {"/home/me/a.txt"},
     false,
     "/home/me/a.txt",
     false,
     false,
     false,
     false,
     false},
    {"switches in capitals act like lower case",
     {"/N", "/C", "/Q", "/U"},
     false,
     "",
     true,
     false,
     true,
     true,
     true},
    {"/p is noted only while a printer exists",
     {"/p", "/home/me/a.txt"},
     false,
     "/home/me/a.txt",
     false,
     false,
     false,
     false,
     false},
    {"/p with a printer", {"/P", "/home/me/a.txt"}, true, "/home/me/a.txt", false, true, false, false, false},
    {"an unknown switch is a candidate that names no file",
     {"/x"},
     false,
     "",
     false,
     false,
     false,
     false,
     false},
    {"-n is a candidate file name, not a switch", {"-n"}, false, "", false, false, false, false, false},
    {"/n with a missing file: the last candidate is created",
     {"/n", "/tmp/x1", "/tmp/x2"},
     false,
     "/tmp/x2",
     true,
     false,
     false,
     false,
     false},
    {"/n with an existing candidate opens it",
     {"/home/me/a.txt", "/tmp/new", "/n"},
     false,
     "/home/me/a.txt",
     true,
     false,
     false,
     false,
     false},
    {"/n without any candidate creates nothing", {"/n"}, false, "", true, false, false, false, false},
    {"a switch glued to text is a candidate", {"/nq"}, false, "", false, false, false, false, false},
};

TEST(CommandLine, Table)
{
    for (const CmdCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // The lambda stands in for the disk: a name exists exactly when kExisting holds it.
        const app::CommandLine cl =
            app::parseCommandLine(c.args, c.printer, [](const QString& n) { return kExisting.contains(n); });
        EXPECT_EQ(cl.documentName, c.document);
        EXPECT_EQ(cl.create, c.create);
        EXPECT_EQ(cl.print, c.print);
        EXPECT_EQ(cl.paste, c.paste);
        EXPECT_EQ(cl.quit, c.quit);
        EXPECT_EQ(cl.unregister, c.unregister);
    }
}

// The printer may be given as a function as well as a plain bool, and it must not be called unless
// /p is among the arguments.
TEST(CommandLine, PrinterIsAskedOnlyWhenPrintIsRead)
{
    int asked = 0;
    const auto printer = [&] {
        ++asked;
        return true;
    };
    const auto exists = [](const QString&) { return true; };
    EXPECT_FALSE(app::parseCommandLine({"a.txt", "/q"}, printer, exists).print);
    // The first parse had no /p, so the count is still 0; the second brings it to exactly 1, which
    // also rules out asking twice.
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(app::parseCommandLine({"a.txt", "/P"}, printer, exists).print);
    EXPECT_EQ(asked, 1);
}

// Names are joined to the folder and tidied as text, but a .. part is kept. Were
// /home/me/../x/a.txt shortened to /home/x/a.txt, it would name another file whenever /home/me is
// a link.
TEST(CommandLine, RelativeNamesMeanTheCurrentFolder)
{
    struct Case {
        const char* name;
        const char* given;
        const char* path;
    };
    const Case cases[] = {
        {"a bare name is the current folder's file", "notes.txt", "/home/me/notes.txt"},
        {"a name with folders starts there too", "sub/notes.txt", "/home/me/sub/notes.txt"},
        {"./ and doubled slashes go", "./sub//notes.txt", "/home/me/sub/notes.txt"},
        {".. stays: after a link it leads elsewhere than cutting the name", ".//../x/./a.txt",
         "/home/me/../x/a.txt"},
        {"a full name stays as it is", "/etc/hosts", "/etc/hosts"},
        {"no name stays empty", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::documentPath(QString::fromUtf8(c.given), QStringLiteral("/home/me")), c.path)
            << c.name;
}

TEST(CommandLine, ArgumentsAreOursByteForByte)
{
    // Qt's own options are plain file names here; a Latin-1 name keeps its byte.
    const char* argv[] = {"norvane", "-reverse", "-platform", "/n", "caf\xE9.txt", "--"};
    // Six entries give five arguments because the program's own name is dropped.
    const QStringList args = app::argumentsFromBytes(6, argv);
    ASSERT_EQ(args.size(), 5);
    EXPECT_EQ(args.mid(0, 3), QStringList({"-reverse", "-platform", "/n"}));
    // The byte E9 followed by a dot is not valid UTF-8, so a plain decoding would lose it. The
    // round trip through pathBytes shows the string still carries the original byte.
    EXPECT_EQ(platform::pathBytes(args[3]), QByteArray("caf\xE9.txt"));
    EXPECT_EQ(args[4], "--");
    // Only -platform exists here, so it wins although two more candidates follow it.
    const app::CommandLine cl =
        app::parseCommandLine(args, false, [](const QString& n) { return n == "-platform"; });
    EXPECT_EQ(cl.documentName, "-platform");
    EXPECT_TRUE(cl.create);
}

// The unit is chosen from the byte count before rounding. 1048575 is still below a megabyte, so it
// is divided by 1024 to 1023.999 and shown as 1024.00 KB, not 1.00 MB. Terabytes are the largest
// unit, so 4096 of them stay 4096.00 TB.
TEST(SizeText, Table)
{
    struct Case {
        const char* name;
        qint64 bytes;
        QLocale locale;
        const char* text;
    };
    const QLocale c(QLocale::C), german(QLocale::German, QLocale::Germany);
    const Case cases[] = {
        {"zero", 0, c, "0 Byte(s)"},
        {"just below a kilobyte stays bytes", 1023, c, "1023 Byte(s)"},
        {"exactly one kilobyte", 1024, c, "1.00 KB"},
        {"rounds to two decimals", 1536 + 5, c, "1.50 KB"},
        {"just below a megabyte rounds up inside KB", (1 << 20) - 1, c, "1024.00 KB"},
        {"megabytes", 100 * 1048576LL, c, "100.00 MB"},
        {"gigabytes", 3LL << 30, c, "3.00 GB"},
        {"terabytes", 5LL << 40, c, "5.00 TB"},
        {"no digit grouping in big quotients", 4096LL << 40, c, "4096.00 TB"},
        {"locale decimal comma", 1536, german, "1,50 KB"},
        {"no grouping dot in a German locale", 2000LL << 40, german, "2000,00 TB"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(app::sizeText(k.bytes, k.locale), QString::fromUtf8(k.text));
    }
}

}  // namespace
