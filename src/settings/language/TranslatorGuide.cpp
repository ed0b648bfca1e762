/*
 * Produces the translators' guide as one string: a fixed introduction, followed by all sections in
 * the form of a language file. The sections come from the shared list in Sections, so that part
 * follows the program by itself, while the introduction is prose kept by hand. English texts are
 * first put into file form, so that a copy of the listing can be read back as a language file.
 */
#include "settings/language/TranslatorGuide.h"

#include "settings/language/LanguageFile.h"
#include "settings/language/Sections.h"

namespace settings::language {
namespace {

// A raw string, so the \n in the text is shown to the reader as two characters and quotes need no
// escape. A closing parenthesis directly before a double quote would end it early. The key numbers
// and limits named in it do not follow the tables and must be updated by hand.
const char kIntroduction[] = R"(Language files
==============

This folder holds the program's interface in other languages, one file per language.
Every file here whose name ends in ".lng" is listed under Options > Language, after
Internal (the built-in English), sorted by the language's name: the Name of
[TranslationInfo], or the file name in a file without one. The file name is the
language's identity: the settings file keeps it in the key "language" of [general], and
the same language is applied again at the next start. Any name will do ("German.lng");
letter case does not matter when the program looks the file up. Internal goes back to
English. Files added or removed are seen at the next start.

Encoding: UTF-8 (with or without a byte-order mark), or UTF-16 little endian with a
byte-order mark. A line that is not valid UTF-8 is read as Latin-1.

Format: an INI file. Section names in square brackets, one "key=text" per line, section
and key names in any letter case, lines starting with ";" are comments. Blanks around a
text are dropped, and a text enclosed in a pair of double or single quotation marks loses
them (write "  text  " to keep blanks). At most 2047 characters a text.

Every key a file lacks shows its English text, so a file may be partial; a missing section
leaves its whole part English. Texts are taken as they stand, except:
  - in the keys 66, 82, 83 and 85 of [Main], the two characters \n make a line break;
    anywhere else they stay as they are;
  - %s, %1, %2 stand for a name or number the program fills in: keep them;
  - in [PrintPreviewDlg] the text before "|" is the tool tip, the text after it the line
    shown in the status bar.
Keys 0 to 111 of [Main] are the menus and messages of the first language files; 112 on
came later (messages, reasons, small dialogs) and show English in files without them. In the dialogs' sections a key is a component's
number, "n:i" the item i (counted from 0) of the list numbered n; a component that
appears twice (the two "Options" pages, the two caret lists) shares its key.

Below is every section and key with its English text, in the form of a language file:
copy it to a new .lng file and translate the texts after "=".
)";

// The file form of an English text: line breaks as the two characters \n.
QString fileForm(const QString& english)
{
    QString text = english;
    // Reverses the replacement made by readMessageTable. It comes before the blank test because
    // trimmed() also strips line breaks: a text ending in a break now ends in a visible \n and
    // needs no quotes.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    // The reader drops blanks around a text, so one that starts or ends with a blank is quoted to
    // keep it. An empty text stays unquoted.
    if (text != text.trimmed()) text = u'"' + text + u'"';
    return text;
}

}  // namespace

QString translatorGuide()
{
    QString guide = QString::fromUtf8(kIntroduction);
    for (const Section& section : languageFileSections()) {
        // Both values are filled in by one arg call, so a %1 or %2 inside a description would not
        // be replaced in turn. The result looks like "; Search > Go to..." above "[GoToDlg]".
        guide += QStringLiteral("\n; %1\n[%2]\n").arg(section.about, section.name);
        // Plain joining instead of arg, because messages may hold %1 or %2 of their own, which
        // must reach the translator unchanged.
        for (const SectionKey& k : section.keys) guide += k.key + u'=' + fileForm(k.english) + u'\n';
    }
    return guide;
}

}  // namespace settings::language
