// The document's language: which highlighter the editor gets after a load or save, from
// the Syntax menu, at start-up and after the settings dialog.
#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QMenu>

#include "app/CommandTable.h"
#include "app/uMainFrm.h"
#include "platform/editor/TSynEdit.h"
#include "settings/MessageTable.h"
#include "settings/Settings.h"
#include "syntax/Catalogue.h"
#include "syntax/Highlighter.h"
#include "syntax/SynStyler.h"

namespace {

QMenu* syntaxMenu(const TMain& main)
{
    QAction* item = main.Item(QStringLiteral("N74"));
    return item ? item->menu() : nullptr;
}

void enableSyntaxMenu(const TMain& main, bool enabled)
{
    if (QAction* item = main.Item(QStringLiteral("N74"))) item->setEnabled(enabled);
}

}  // namespace

// Fills the menu once; later calls find entries and return. Entries go in by catalogue order, so
// an action's position in the menu is its language index, which MyApplySyn and MySetSyn rely on.
void TMain::MyFillSyntaxMenu()
{
    QMenu* menu = syntaxMenu(*this);
    if (!menu || !menu->actions().isEmpty()) return;
    menu->menuAction()->setText(settings::msg(settings::MsgSyntax));
    for (int i = 0; i < syntax::kLanguageCount; ++i) {
        // Of the captions only "Default" follows the interface language.
        const QString caption = i == 0 ? settings::msg(settings::MsgDefault)
                                       : QString::fromLatin1(syntax::catalogueRow(i).caption);
        QAction* action =
            m_commands->addDynamicItem(QStringLiteral("N74"), caption, [this, i] { MyApplySyn(i); });
        action->setObjectName(QStringLiteral("N74_%1").arg(i));
        if (i == 0) {
            action->setChecked(true);
            QFont bold = action->font();
            bold.setBold(true);
            action->setFont(bold);
        }
    }
}

// An index of -1 turns highlighting off and leaves the menu's check mark as it was; 0 is the
// "Default" entry.
void TMain::MyApplySyn(int index)
{
    // This must come before the new attachment: the old styler's destructor resets the editor's
    // looks and clears its styles, which would wipe those of a new one.
    BESyn.reset();  // freeing it detaches it from the editor
    if (index >= 0 && index < syntax::kLanguageCount) {
        BESyn = syntax::createHighlighter(index);
        // Attributes are loaded before attaching because the styler applies them to the editor as
        // soon as it is constructed.
        BESyn->LoadFromFile(appath + QString::fromLatin1(syntax::catalogueRow(index).attributeFile));
        if (!syntax::attachHighlighter(*BESyn, *Edit)) BESyn.reset();
    }
    if (index < 0) return;
    MyFillSyntaxMenu();
    // An index past the last entry yields a null action here, so nothing gets checked.
    if (QMenu* menu = syntaxMenu(*this))
        if (QAction* item = menu->actions().value(index)) item->setChecked(true);
}

void TMain::MySynByExt(const QString& extension)
{
    MyApplySyn(syntax::languageByExtension(extension));
}

QString TMain::MyDefaultExt(int filterIndex, const QString& fileName) const
{
    return syntax::defaultExt(filterIndex, fileName);
}

// File dialog filters count from 1 and the first names no language: filter 2 picks language 1, and
// kLanguageCount picks the last one. Filter 1 or a value out of range falls back to the file's
// extension. After a failure the language is "Default", whatever the name.
void TMain::MyChooseSyn(const QString& fileName, int filterIndex, bool succeeded)
{
    const bool on = settings::current().synhighlight;
    if (!succeeded)
        MyApplySyn(on ? 0 : -1);
    else if (!on)
        MyApplySyn(-1);
    else if (filterIndex >= 2 && filterIndex <= syntax::kLanguageCount)
        MyApplySyn(filterIndex - 1);
    else
        MySynByExt(syntax::fileExtension(fileName));
}

void TMain::MySetSyn(QObject* Sender)
{
    QMenu* menu = syntaxMenu(*this);
    // A sender that is no action of this menu gives -1 and is ignored, so it cannot switch
    // highlighting off.
    const int index = menu ? int(menu->actions().indexOf(qobject_cast<QAction*>(Sender))) : -1;
    if (index >= 0) MyApplySyn(index);
}

void TMain::MySynAtStartup()
{
    MyFillSyntaxMenu();
    const bool on = settings::current().synhighlight;
    if (on) MyApplySyn(0);
    enableSyntaxMenu(*this, on);
}

// The language is chosen afresh from the extension, so one picked by hand in the menu is not kept.
// A name with no file on disk gets "Default".
void TMain::MySynAfterSettings()
{
    const bool on = settings::current().synhighlight;
    if (!on)
        MyApplySyn(-1);
    else if (QFileInfo(MyFileName).isFile())
        MySynByExt(syntax::fileExtension(MyFileName));
    else
        MyApplySyn(0);
    enableSyntaxMenu(*this, on);
}
