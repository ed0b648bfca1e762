/*
 * Gathers the language rows into one table ordered by index and derives the dialog filters, the
 * association extensions and the extension lookup from it. Each of these is built from catalogue()
 * on first use and then kept, so later calls only read it. Row 0 is the fallback: an extension
 * nobody claims and an out-of-range languageAt() both end there.
 */
#include "syntax/Catalogue.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace syntax {

namespace lexers {
#define NORVANE_DECLARE(name) extern const Language name;
NORVANE_LANGUAGES(NORVANE_DECLARE)
#undef NORVANE_DECLARE
}  // namespace lexers

namespace {

constexpr std::string_view kEveryFile = ".*";

QStringList words(std::string_view list)
{
    return QString::fromLatin1(list.data(), qsizetype(list.size())).split(u' ', Qt::SkipEmptyParts);
}

// The languages by index; a gap or a clash is a mistake in a lexer file's row.
std::array<const Language*, kLanguageCount> buildCatalogue()
{
#define NORVANE_ADDRESS(name) &lexers::name,
    const Language* const all[] = {NORVANE_LANGUAGES(NORVANE_ADDRESS)};
#undef NORVANE_ADDRESS
    std::array<const Language*, kLanguageCount> byIndex{};
    for (const Language* language : all) {
        const int i = language->index;
        // The slots start out null, so a filled one means two rows claim the same index. The range
        // test comes first because the index addresses the array unchecked.
        if (i < 0 || i >= kLanguageCount || byIndex[std::size_t(i)])
            throw std::logic_error(std::string(language->name) + ": no free catalogue index " +
                                   std::to_string(i));
        byIndex[std::size_t(i)] = language;
    }
    return byIndex;
}

const std::array<const Language*, kLanguageCount>& catalogue()
{
    // Built once, on the first call, even with several threads calling; if buildCatalogue()
    // throws, the next call tries again.
    static const auto table = buildCatalogue();
    return table;
}

QStringList buildFilters()
{
    QStringList filters;
    for (const Language* language : catalogue()) {
        QStringList patterns = words(language->filterExtensions);
        // ".c" becomes "*.c", and the every-file entry ".*" becomes "*.*".
        for (QString& ext : patterns) ext.prepend(u'*');
        const QString list = patterns.join(u';');
        // A row named C with ".c .h" gives "|C (*.c;*.h)|*.c;*.h". The leading bar parts it from
        // the entry before, which is why dialogFilterText() can join with nothing between.
        filters << (language->index == 0 ? QString() : QStringLiteral("|")) +
                       QLatin1String(language->filterName) + QStringLiteral(" (") + list +
                       QStringLiteral(")|") + list;
    }
    return filters;
}

QStringList buildAssociationExtensions()
{
    QStringList exts;
    for (const Language* language : catalogue())
        for (const QString& ext : words(language->filterExtensions))
            if (ext != QLatin1String(kEveryFile) && !exts.contains(ext)) exts << ext;
    std::sort(exts.begin(), exts.end());
    return exts;
}

QHash<QString, int> buildExtensionMap()
{
    QHash<QString, int> map;
    for (const Language* language : catalogue()) {
        // Extensions also listed in filterOnly appear in this language's dialog filter but do not
        // select it by file name. Where two rows claim one extension, insert() overwrites and the
        // later row wins.
        const QStringList elsewhere = words(language->filterOnly);
        for (const QString& ext : words(language->filterExtensions))
            if (ext != QLatin1String(kEveryFile) && !elsewhere.contains(ext))
                map.insert(ext, language->index);
    }
    return map;
}

}  // namespace

std::span<const Language* const> languages()
{
    return catalogue();
}

const Language& languageAt(int index)
{
    return *catalogue()[index >= 0 && index < kLanguageCount ? std::size_t(index) : 0];
}

const QStringList& dialogFilters()
{
    static const QStringList filters = buildFilters();
    return filters;
}

const QStringList& associationExtensions()
{
    static const QStringList exts = buildAssociationExtensions();
    return exts;
}

QString dialogFilterText()
{
    return dialogFilters().join(QString());
}

int languageByExtension(QStringView ext)
{
    // The keys keep the rows' own spelling while the lookup is lower-cased, so rows must declare
    // their extensions in lower case to be found.
    static const QHash<QString, int> map = buildExtensionMap();
    // Full Unicode lower-casing: the Kelvin sign in ".\u212Aix" reads as ".kix".
    return map.value(ext.toString().toLower(), 0);
}

QStringList filterExtensions(int language)
{
    if (language < 0 || language >= kLanguageCount) return {};
    return words(languageAt(language).filterExtensions);
}

QString fileExtension(const QString& fileName)
{
    const qsizetype nameStart = fileName.lastIndexOf(u'/') + 1;
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // A dot in a folder name does not count: in "a.b/readme" the dot is at 1 and the name starts
    // at 4, so the result is empty.
    return dot >= nameStart ? fileName.mid(dot) : QString();
}

QString defaultExt(int filterIndex, const QString& fileName)
{
    // Filter indexes count from 1, so index 2 is row 1. Index 1, which is row 0, and anything out
    // of range leave the name as it is.
    if (filterIndex < 2 || filterIndex > kLanguageCount) return fileName;
    const QStringList exts = filterExtensions(filterIndex - 1);
    // With ".c" first in the filter, "x.C" stays and "x.txt" becomes "x.txt.c". first() needs a
    // non-empty list, so every row after row 0 must declare an extension.
    return exts.contains(fileExtension(fileName).toLower()) ? fileName : fileName + exts.first();
}

}  // namespace syntax
