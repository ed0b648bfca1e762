#pragma once
// Puts a freshly created dialog's texts into the language of a language file. The dialog
// names its section in the property "translationSection"; the integer property
// "translationCaptionKey" picks the caption key (1 when unset, 2 for the replace dialog).
// Each child carrying an integer "tag" gets the text of that key, or its current text where
// the file has none.
#include <QString>
#include <functional>

class QWidget;

namespace platform {
class IniFile;
}

namespace settings::language {

void translateDialog(QWidget& dialog, const platform::IniFile& ini);

// Every translatable text of the dialog, the caption first, then its components in the order
// of its children: `text` gets the key and the current text and returns the text to show.
using TextFor = std::function<QString(const QString& key, const QString& current)>;
void forEachDialogText(QWidget& dialog, const TextFor& text);

}  // namespace settings::language
