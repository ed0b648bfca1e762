#pragma once
// Every section and key a language file may hold, with its English text: the message table
// (section Main), the display name, and one section per translatable dialog. Translators
// work from this list (lang/README is generated from it) and the shipped files are checked
// against it; each dialog's own texts are checked against its section.
#include <QString>
#include <span>
#include <vector>

namespace settings::language {

struct SectionKey {
    QString key;      // "1", "201", "1001:2"
    QString english;  // line breaks as CR LF
};
struct Section {
    QString name;   // "Main", "SettingsDlg"
    QString about;  // what the section translates, one line for translators
    std::vector<SectionKey> keys;
};

// TranslationInfo, Main, then the dialogs' sections.
const std::vector<Section>& languageFileSections();
// The dialogs' sections alone, by name; null for a name that is none.
const Section* dialogSection(const QString& name);

}  // namespace settings::language
