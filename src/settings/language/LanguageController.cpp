/*
 * Connects the language menu, the saved setting and the texts on screen. Choosing a language
 * stores its file name, reads the file into a message table and spreads that table over messages,
 * menu items and context-menu twins; going back to English sends the built-in table down the same
 * path. Dialogs are not part of that step: each is translated on request from the file the setting
 * names at that moment. The setting must be up to date before a file is loaded, because the check
 * mark is found by comparing with it.
 */
#include "settings/language/LanguageController.h"

#include <QAction>
#include <QWidget>

#include "app/services/Commands.h"
#include "app/services/WindowServices.h"
#include "platform/ini/IniFile.h"
#include "settings/MessageTable.h"
#include "settings/Settings.h"
#include "settings/language/DialogTranslator.h"

namespace settings {

namespace {
const QString kLanguageMenu = QStringLiteral("N117");
const QString kInternal = QStringLiteral("N126");
}  // namespace

LanguageController::LanguageController(app::WindowServices& window, QObject* parent)
    : Controller(window, parent)
{
}

// Only the fixed item is bound here; the generated ones get their callbacks in listLanguages.
void LanguageController::bindCommands(app::Commands& commands)
{
    commands.bind(kInternal, [this] { useInternal(); });
}

QString LanguageController::folder() const
{
    return language::languageFolder(m_window.programFolder());
}

void LanguageController::listLanguages()
{
    app::Commands& commands = m_window.commands();
    commands.clearDynamicItems(kLanguageMenu);
    // Emptied together with the menu, so the list holds just the items of this listing.
    m_items.clear();
    for (const language::LanguageEntry& entry : language::listLanguages(folder())) {
        // Copied into the callback by value, because the entry is gone once the loop ends while
        // the item can be chosen much later.
        const QString fileName = entry.fileName;
        QAction* item = commands.addDynamicItem(kLanguageMenu, entry.displayName,
                                                [this, fileName] { chooseLanguage(fileName); });
        // Skipping null here is what lets loadLanguage use the stored pointers unchecked.
        if (!item) continue;
        item->setData(fileName);  // the item's identity
        m_items.push_back(item);
    }
    // Comes after the items exist, since loadLanguage also checks the matching one. If the file is
    // gone, the texts stay as they are and the setting keeps its value.
    if (const QString path = language::findLanguageFile(folder(), current().language); !path.isEmpty())
        loadLanguage(path);
}

void LanguageController::chooseLanguage(const QString& fileName)
{
    // Set before loading, as loadLanguage compares the items with it. It is kept and saved even
    // when the file cannot be found.
    current().language = fileName;
    if (const QString path = language::findLanguageFile(folder(), fileName); !path.isEmpty())
        loadLanguage(path);
    m_window.saveSettings();
}

void LanguageController::useInternal()
{
    m_window.commands().setChecked(kInternal, true);
    applyTexts(language::englishMessageTable());
    // An empty name finds no file, so dialogs opened from now on keep the texts they were created
    // with.
    current().language.clear();
    m_window.saveSettings();
}

void LanguageController::loadLanguage(const QString& path)
{
    // A file that fails to load reads as empty, so the whole table comes out English and is still
    // applied.
    applyTexts(language::readMessageTable(language::readLanguageFile(path)));
    // Hints compare exactly: a setting that differs in case applies the file, checks nothing.
    for (QAction* item : m_items)
        if (item->data().toString() == current().language) item->setChecked(true);
}

// Looks among the registered commands first, then by object name among the window's descendants.
// The result may be null, which applyTexts tests for.
QAction* LanguageController::item(const char* id) const
{
    const QString name = QString::fromLatin1(id);
    if (QAction* fixed = m_window.commands().item(name)) return fixed;
    return m_window.window().findChild<QAction*>(name);  // a generated item that has an id (Default)
}

void LanguageController::applyTexts(const language::MessageTexts& texts)
{
    // Keys that isMessageText turns down are not passed to setMsg; the full table is still used
    // for the captions below.
    for (int key = 0; key < kMessageCount; ++key)
        if (isMessageText(key)) setMsg(key, texts[size_t(key)]);
    for (const language::MenuCaptionKey& k : language::menuCaptionKeys())
        if (QAction* a = item(k.id)) a->setText(texts[size_t(k.key)]);
    // Must follow the caption loop, because a twin copies what its partner shows now. N19, for
    // example, copies N11, which has just received the text of key 8; run earlier, it would take
    // the previous language.
    for (const language::PopupTwin& p : language::popupTwins()) {
        QAction* a = item(p.id);
        const QAction* twin = item(p.twin);
        if (a && twin) a->setText(twin->text());
    }
}

void LanguageController::translateDialog(QWidget& dialog) const
{
    // The file is looked up and read again for each dialog, so there is no cached copy to refresh
    // when the language changes.
    const QString path = language::findLanguageFile(folder(), current().language);
    if (path.isEmpty()) return;
    language::translateDialog(dialog, language::readLanguageFile(path));
}

}  // namespace settings
