#pragma once
// Base of the per-subsystem controllers. The window creates each one with its services,
// asks it to bind its commands, and tells it when the settings were (re)applied.
#include <QObject>

namespace settings {
struct Settings;
}

namespace app {

class Commands;
class WindowServices;

class Controller : public QObject {
public:
    explicit Controller(WindowServices& window, QObject* parent = nullptr) : QObject(parent), m_window(window)
    {
    }
    virtual void bindCommands(Commands& commands) = 0;
    // After the settings file was read at start-up, and after the settings dialog's Apply.
    virtual void settingsApplied(const settings::Settings&) {}

protected:
    WindowServices& m_window;
};

}  // namespace app
