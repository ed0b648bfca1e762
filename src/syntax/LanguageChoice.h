#pragma once
// Which language the document gets: after a load or save, and after the settings changed.
// Language indices are the catalogue's (0 = Default); kNoLanguage means no highlighter.
#include <QString>

namespace syntax {

inline constexpr int kNoLanguage = -1;

// After reading or writing fileName through a dialog filter (1 = all files): the filter's
// language when it names one, else the extension's. A failed load or save gives Default.
int languageAfterFileOperation(bool highlighting, const QString& fileName, int filterIndex, bool succeeded);

// After the settings changed: the extension's language while the document's file exists,
// else Default.
int languageAfterSettings(bool highlighting, const QString& fileName, bool fileOnDisk);

}  // namespace syntax
