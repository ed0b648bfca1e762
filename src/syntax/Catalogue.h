#pragma once
// The language catalogue, built from the rows the languages declare themselves (Language.h):
// the languages in catalogue order, the dialog filter list, the extensions offered for
// shell association and the extension lookup. Pure data and lookups, no widget.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <span>

#include "syntax/Language.h"
#include "syntax/LanguageList.h"

namespace syntax {

// Every language of the catalogue, ordered by index (0 .. kLanguageCount - 1).
std::span<const Language* const> languages();

// The language of catalogue row `index`; an index outside the catalogue gives row 0.
const Language& languageAt(int index);

// The open/save dialogs' filter entries, one a language in catalogue order: entry k is
// dialog filter index k + 1. Every entry after the first begins with "|".
const QStringList& dialogFilters();

// Every distinct extension of the dialog filters ("*.*" excepted), ascending, with its dot:
// the extensions offered for shell association.
const QStringList& associationExtensions();

// All filter entries concatenated: the filter text of the open and save-as dialogs.
QString dialogFilterText();

// Language for a file-name extension given with its dot in any case ("" or "." -> 0).
int languageByExtension(QStringView ext);

// A file name's extension as the file-name routines give it: from the last "." of the
// name part to the end, dot included; empty when the name part has no dot.
QString fileExtension(const QString& fileName);

// The language's dialog filter extensions, in the filter's order: {".c", ".cpp", ...}.
QStringList filterExtensions(int language);

// The name a Save As with this dialog filter index stands for: the language's first filter
// extension is appended unless the name already ends in one of its filter extensions.
QString defaultExt(int filterIndex, const QString& fileName);

}  // namespace syntax
