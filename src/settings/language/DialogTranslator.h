#pragma once
// Puts a freshly created dialog's texts into the language of a language file. The dialog
// names its section in the property "translationSection"; the integer property
// "translationCaptionKey" picks the caption key (1 when unset, 2 for the replace dialog).
// Each child carrying an integer "tag" gets the text of that key, or its current text where
// the file has none.
class QWidget;

namespace platform {
class IniFile;
}

namespace settings::language {

void translateDialog(QWidget& dialog, const platform::IniFile& ini);

}  // namespace settings::language
