#pragma once
// Options > Selection, Read only, Word wrap and Font...: the editor's view modes, and their
// check marks kept in step with the editor.
#include "app/services/Controller.h"

namespace settings {

class ViewController : public app::Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    void bindCommands(app::Commands& commands) override;
    // The check marks from what the editor now runs with.
    void settingsApplied(const Settings& s) override;

    void setSelectionMode(int mode);  // smNormal, smLine, smColumn
    void toggleReadOnly();
    void toggleWordWrap();  // the editor only: the stored word wrap changes in the dialog alone
    void chooseFont();

private:
    void showMarks();
    app::Commands* m_commands = nullptr;
};

}  // namespace settings
