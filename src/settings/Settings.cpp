/*
 * Fills a new record from the field table and owns the program-wide one.
 */
#include "settings/Settings.h"

#include "settings/SettingsFields.h"

namespace settings {

Settings::Settings()
{
    for (const Field& f : settingsFields()) f.set(*this, f.defaultValue());
}

Settings& current()
{
    static Settings s;
    return s;
}

}  // namespace settings
