#pragma once
// What the program asks of the system about itself and the screen.
#include <QString>
#include <optional>

namespace platform {

QString computerName();
// The name of the user the program runs as.
QString userName();
// 0xRRGGBB of the screen pixel under the mouse pointer, whatever window shows there;
// nullopt where the screen cannot be read.
std::optional<unsigned> colourUnderMouse();

}  // namespace platform
