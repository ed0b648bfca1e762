// The language files shipped in lang/, held against the English tables: every key of every
// section, in table order, none other, and the placeholders, line breaks and hint halves of
// each text; UTF-8, and copied by the build beside the program.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

#include "platform/ini/IniFile.h"
#include "settings/language/LanguageFile.h"
#include "settings/language/Sections.h"

using namespace settings::language;

namespace {

const QString kShippedFolder = QStringLiteral(NORVANE_LANG_DIR);

// A file that cannot be opened gives no bytes, which the callers' checks then report.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// %s, %1 ... and, where they make line breaks, the "\n" of a text.
QStringList marks(const QString& text, bool lineBreaks)
{
    // Takes one digit after the percent sign. The marks are sorted, so a translation may reorder
    // them: "%2 of %1" and "%1 of %2" both give %1, %2. Dropping or repeating one still shows.
    static const QRegularExpression placeholder(QStringLiteral("%(s|\\d)"));
    QStringList found;
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text)) found << m.captured();
    found.sort();
    // Adds the number of breaks as one more entry: a text with two of them ends the list with
    // "2n".
    if (lineBreaks) found << QString::number(text.count(QStringLiteral("\\n"))) + u'n';
    return found;
}

TEST(ShippedLanguages, EveryFileHasEveryKeyOfEverySectionAndNoOther)
{
    const QStringList files = QDir(kShippedFolder).entryList({QStringLiteral("*.lng")}, QDir::Files);
    EXPECT_GE(files.size(), 4) << "German, French, Spanish and Russian at least";
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const platform::IniFile ini = readLanguageFile(QDir(kShippedFolder).filePath(file));
        QStringList expectedSections;
        for (const Section& s : languageFileSections()) {
            expectedSections << s.name;
            QStringList expected;
            for (const SectionKey& k : s.keys) expected << k.key;
            // Comparing lists checks missing keys, extra keys and their order at once.
            EXPECT_EQ(ini.keys(s.name), expected) << "keys of " << s.name.toStdString() << ", in table order";
            for (const SectionKey& k : s.keys) {
                // The empty default makes a missing key look like an empty text, and both fail
                // below.
                const QString text = ini.readString(s.name, k.key, QString());
                const QString where = s.name + u'/' + k.key;
                EXPECT_FALSE(text.isEmpty()) << where.toStdString();
                // Only in Main, and only for the keys that expand it, is \n a line break;
                // elsewhere it is not compared.
                const bool breaks = s.name == u"Main" && expandsLineBreaks(k.key.toInt());
                QString english = k.english;
                // The table holds real line breaks while the file holds a backslash and an n, so
                // the English is brought to the file's form before counting.
                english.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
                EXPECT_EQ(marks(text, breaks), marks(english, breaks)) << where.toStdString();
                // A hint such as "First|Go to first page" has one bar; losing it would merge the
                // halves.
                EXPECT_EQ(text.count(u'|'), english.count(u'|'))
                    << where.toStdString() << ": hints split by |";
            }
        }
        // Catches a section no table knows, which the loop above cannot see as it visits only
        // known ones.
        EXPECT_EQ(ini.sections(), expectedSections) << "sections, in table order";
    }
}

TEST(ShippedLanguages, Utf8FilesWithTheirOwnNamesCopiedBesideTheProgram)
{
    QSet<QString> names;
    for (const QString& file : QDir(kShippedFolder).entryList({QStringLiteral("*.lng")}, QDir::Files)) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray bytes = fileBytes(QDir(kShippedFolder).filePath(file));
        // Decoded here apart from readLanguageFile, which falls back to Latin-1 and would hide a
        // wrong encoding. The error state is read after decoding, and the empty check catches an
        // unreadable file.
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString decoded = utf8(bytes);
        EXPECT_FALSE(utf8.hasError() || decoded.isEmpty()) << "not UTF-8";
        const QString name =
            readLanguageFile(QDir(kShippedFolder).filePath(file))
                .readString(QStringLiteral("TranslationInfo"), QStringLiteral("Name"), QString());
        // The menu shows these names, so two alike could not be told apart. A missing name reads
        // as empty, so a second file without one also fails.
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        names.insert(name);
        // Byte for byte, so a changed file in lang/ fails until the build has copied it again.
        EXPECT_EQ(fileBytes(QStringLiteral(NORVANE_BINARY_DIR "/lang/") + file), bytes)
            << "the build's lang/";
    }
}

}  // namespace
