#include "syntax/SyntaxController.h"

#include <QAction>
#include <QFileInfo>
#include <QFont>

#include "app/services/Commands.h"
#include "app/services/WindowServices.h"
#include "document/DocumentState.h"
#include "settings/MessageTable.h"
#include "settings/Settings.h"
#include "syntax/Catalogue.h"
#include "syntax/Highlighter.h"
#include "syntax/LanguageChoice.h"
#include "syntax/SynStyler.h"

namespace syntax {

namespace {
const QString kSyntaxMenu = QStringLiteral("N74");
}

SyntaxController::SyntaxController(app::WindowServices& window, QObject* parent) : Controller(window, parent)
{
}

SyntaxController::~SyntaxController() = default;

void SyntaxController::bindCommands(app::Commands& commands)
{
    m_commands = &commands;
    if (QAction* menu = commands.item(kSyntaxMenu)) menu->setText(settings::msg(settings::MsgSyntax));
    for (int i = 0; i < kLanguageCount; ++i) {
        // Of the captions only "Default" follows the interface language.
        const QString caption =
            i == 0 ? settings::msg(settings::MsgDefault) : QString::fromLatin1(languageAt(i).name);
        QAction* action = commands.addDynamicItem(kSyntaxMenu, caption, [this, i] { applyLanguage(i); });
        // "Default" keeps its component id: the language files caption it by that.
        action->setObjectName(i == 0 ? QStringLiteral("N75") : QStringLiteral("N74_%1").arg(i));
        if (i == 0) {
            action->setChecked(true);
            QFont bold = action->font();
            bold.setBold(true);
            action->setFont(bold);
        }
        m_items << action;
    }
}

void SyntaxController::applyLanguage(int index)
{
    m_highlighter.reset();  // freeing it detaches it from the editor
    if (index >= 0 && index < kLanguageCount) {
        m_highlighter = createHighlighter(index);
        m_highlighter->LoadFromFile(m_window.programFolder() +
                                    QString::fromLatin1(languageAt(index).attributeFile));
        if (!attachHighlighter(*m_highlighter, m_window.editor())) m_highlighter.reset();
    }
    if (QAction* item = m_items.value(index)) item->setChecked(true);
}

void SyntaxController::chooseLanguage(const QString& fileName, int filterIndex, bool succeeded)
{
    applyLanguage(
        languageAfterFileOperation(settings::current().synhighlight, fileName, filterIndex, succeeded));
}

void SyntaxController::settingsApplied(const settings::Settings& s)
{
    const QString& name = m_window.document().fileName;
    applyLanguage(languageAfterSettings(s.synhighlight, name, !name.isEmpty() && QFileInfo(name).isFile()));
    if (m_commands)
        if (QAction* menu = m_commands->item(kSyntaxMenu)) menu->setEnabled(s.synhighlight);
}

}  // namespace syntax
