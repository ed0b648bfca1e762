#pragma once
// Base of the per-subsystem controllers. The window creates each one with its services,
// asks it to bind its commands, and tells it when the settings were (re)applied.
#include <QObject>

namespace settings {
struct Settings;
struct Lists;
}  // namespace settings

namespace app {

class Commands;
class WindowServices;
struct EnableState;

class Controller : public QObject {
public:
    explicit Controller(WindowServices& window, QObject* parent = nullptr) : QObject(parent), m_window(window)
    {
    }
    virtual void bindCommands(Commands& commands) = 0;
    // After the settings file was read at start-up, and after the settings dialog's Apply.
    virtual void settingsApplied(const settings::Settings&) {}
    // The lists of the settings file (search and replace histories): given once after the
    // file was read, and asked for each time it is written.
    virtual void listsLoaded(const settings::Lists&) {}
    virtual void listsSaving(settings::Lists&) const {}
    // Before each run of the enabling rules: what only this controller knows (whether a
    // search text exists ...).
    virtual void fillEnableState(EnableState&) const {}

protected:
    WindowServices& m_window;
};

}  // namespace app
