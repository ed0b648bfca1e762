#pragma once
// The document's language: the Syntax menu, and the highlighter the editor gets after a load
// or save, from the menu, at start-up and after the settings changed.
#include <QList>
#include <memory>

#include "app/services/Controller.h"

class QAction;

namespace syntax {

class TSynCustomHighlighter;

class SyntaxController : public app::Controller {
    Q_OBJECT
public:
    explicit SyntaxController(app::WindowServices& window, QObject* parent = nullptr);
    ~SyntaxController() override;
    // Binds nothing by id: fills the Syntax menu, one item a language.
    void bindCommands(app::Commands& commands) override;
    void settingsApplied(const settings::Settings& s) override;

    // The highlighter attached to the editor, or null.
    TSynCustomHighlighter* highlighter() const { return m_highlighter.get(); }
    // Attaches the language's highlighter (kNoLanguage: none) and marks its menu item.
    void applyLanguage(int index);
    // After a load or save of fileName through a dialog filter.
    void chooseLanguage(const QString& fileName, int filterIndex, bool succeeded);

private:
    app::Commands* m_commands = nullptr;
    QList<QAction*> m_items;  // the Syntax menu, in catalogue order
    std::unique_ptr<TSynCustomHighlighter> m_highlighter;
};

}  // namespace syntax
