#pragma once
// Options > Language: one radio item per language file after Internal, the message table
// applied to the menus and message texts, dialogs translated as they are created, and the
// choice kept in the `language` setting.
#include <QString>
#include <vector>

#include "app/services/Controller.h"
#include "settings/language/LanguageFile.h"

class QAction;
class QWidget;

namespace settings {

class LanguageController : public app::Controller {
public:
    explicit LanguageController(app::WindowServices& window, QObject* parent = nullptr);

    void bindCommands(app::Commands& commands) override;

    // At start-up, after the settings were read: the Language items, then the remembered
    // language when its file exists.
    void listLanguages();
    // A Language item was chosen.
    void chooseLanguage(const QString& fileName);
    // Internal: every text back to English, and the setting emptied.
    void useInternal();
    // The dialog's texts from the current language file; nothing when it has none.
    void translateDialog(QWidget& dialog) const;

private:
    QString folder() const;
    void loadLanguage(const QString& path);
    void applyTexts(const language::MessageTexts& texts);
    QAction* item(const char* id) const;

    std::vector<QAction*> m_items;  // the generated items, listing order
};

}  // namespace settings
