#pragma once
// The settings record: one program-wide value per key of the settings file, named by key.
#include <QString>

namespace settings {

struct Settings {
    // [general]
    bool pasteaftercaret = false;
    bool statusbar = true;
    bool synhighlight = false;
    // [editor]
    bool insertmode = true;
    bool readonly = false;
};

Settings& current();

}  // namespace settings
