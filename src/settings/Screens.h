#pragma once
// The desktop the window opens on, from the screens Qt knows now.
#include "settings/WindowPlacement.h"

namespace settings {

// Every screen's area without panels, the primary screen first.
Desktop currentDesktop();

}  // namespace settings
