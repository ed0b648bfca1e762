#pragma once
// The language catalogue: 52 languages numbered 0..51, the dialog filter list and the
// extensions offered for shell association. Pure data and lookups, no widget.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <string_view>

namespace syntax {

constexpr int kLanguageCount = 52;

// The open/save dialogs' filter text, one entry per filter; every entry after the first
// begins with "|". Entry k is dialog filter index k + 1 and language k for k >= 1.
extern const std::array<const char*, kLanguageCount> SynFilters;

// Every distinct extension of SynFilters ("*.*" excepted), ascending, with leading dot.
extern const std::array<const char*, 92> AssocExts;

struct CatalogueRow {
    int index;
    const char* caption;          // "Syntax" submenu caption (untranslated)
    const char* className;        // highlighter class, e.g. "TSynCppSyn"
    const char* attributeFile;    // relative to the program folder, e.g. "syn/cpp.ini"
    std::string_view extensions;  // what the extension lookup maps here, space separated
};

// Row 0..51; an index outside that range gives row 0.
const CatalogueRow& catalogueRow(int index);

// All 52 filter entries concatenated: the filter text of the open and save-as dialogs.
QString dialogFilterText();

// Language for a file-name extension given with its dot in any case ("" or "." -> 0).
int languageByExtension(QStringView ext);

// A file name's extension as the file-name routines give it: from the last "." of the
// name part to the end, dot included; empty when the name part has no dot.
QString fileExtension(const QString& fileName);

// The patterns after the last "|" of the language's filter, without "*": {".c", ".cpp", ...}.
QStringList filterExtensions(int language);

// The name a Save As with this dialog filter index stands for: the language's first filter
// extension is appended unless the name already ends in one of its filter extensions.
QString defaultExt(int filterIndex, const QString& fileName);

}  // namespace syntax
