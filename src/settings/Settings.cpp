#include "settings/Settings.h"

namespace settings {

Settings& current()
{
    static Settings s;
    return s;
}

}  // namespace settings
