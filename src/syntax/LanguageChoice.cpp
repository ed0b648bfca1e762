/*
 * Picks a catalogue index by early returns: switched-off highlighting outranks a failed operation,
 * which outranks the filter.
 */
#include "syntax/LanguageChoice.h"

#include "syntax/Catalogue.h"

namespace syntax {

int languageAfterFileOperation(bool highlighting, const QString& fileName, int filterIndex, bool succeeded)
{
    if (!highlighting) return kNoLanguage;
    if (!succeeded) return 0;
    // Filter 2 means language 1; index 1 and values past the last language go by the extension.
    if (filterIndex >= 2 && filterIndex <= kLanguageCount) return filterIndex - 1;
    return languageByExtension(fileExtension(fileName));
}

int languageAfterSettings(bool highlighting, const QString& fileName, bool fileOnDisk)
{
    if (!highlighting) return kNoLanguage;
    return fileOnDisk ? languageByExtension(fileExtension(fileName)) : 0;
}

}  // namespace syntax
