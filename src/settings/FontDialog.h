#pragma once
// The font dialog of Options > Font...: fixed-pitch fonts only, with colour, underline and
// strike-out.
#include <optional>

#include "platform/editor/TSynEdit.h"

class QWidget;

namespace settings {

// nullopt when cancelled. printers: whether printer fonts may be offered too; fontconfig
// serves screen and printer alike, so the list is the same either way.
std::optional<platform::TFont> chooseFixedFont(QWidget* parent, const platform::TFont& current,
                                               bool printers);

// The font a dialog choice stands for, keeping what the dialog does not show (charset,
// orientation) from the current font.
platform::TFont fontFromChoice(const QFont& chosen, platform::TColor color, const platform::TFont& current);

}  // namespace settings
