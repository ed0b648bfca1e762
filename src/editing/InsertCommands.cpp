/*
 * Computes the texts of the Insert menu and puts them in place of the selection. Facts about the
 * system come through m_sources, the document's name through the window, and the formatting from
 * the functions in InsertTexts. Most commands end in replaceSelectionWithCaretRule, which also
 * does their read-only check; the computer and user names check for themselves.
 */
#include "editing/InsertCommands.h"

#include <QStandardPaths>

#include "app/services/Commands.h"
#include "app/services/Prompter.h"
#include "app/services/WindowServices.h"
#include "document/DocumentState.h"
#include "editing/FolderScanProgress.h"
#include "editing/InsertTexts.h"
#include "editing/ReplaceSelection.h"
#include "platform/system/SystemInfo.h"
#include "settings/MessageTable.h"

namespace editing {

namespace {
constexpr int kFolderBrowserTitle = 111;  // "Please specify a directory"
}

InsertSources InsertSources::system()
{
    return {platform::computerName, platform::userName, platform::colourUnderMouse,
            [] { return QDateTime::currentDateTime(); }, fileSystemReader()};
}

void InsertCommands::bind(app::Commands& commands)
{
    commands.bind(QStringLiteral("N169"), [this] { computerName(); });
    commands.bind(QStringLiteral("N170"), [this] { userName(); });
    commands.bind(QStringLiteral("N48"), [this] { colourUnderMouse(); });
    commands.bind(QStringLiteral("N99"), [this] { dateTime(); });
    commands.bind(QStringLiteral("N100"), [this] { fileName(); });
    commands.bind(QStringLiteral("N102"), [this] { filePath(); });
    // The three ids share one handler, and the position passed to it selects the mode.
    for (const char* id : {"N177", "N178", "N179"})
        commands.bindByPosition(QString::fromLatin1(id), [this](int position) { folderContents(position); });
}

// The two names go in without the caret rule: the caret ends behind them.
void InsertCommands::computerName()
{
    if (!m_window.editor().ReadOnly()) m_window.editor().ReplaceSelection(m_sources.computerName());
}

void InsertCommands::userName()
{
    if (!m_window.editor().ReadOnly()) m_window.editor().ReplaceSelection(m_sources.userName());
}

void InsertCommands::colourUnderMouse()
{
    // Without a readable pixel the colour is white, "$FFFFFF". The shifted values still carry
    // higher bits, which colourText masks off: for 0x12AB05 the green argument is 0x12AB and comes
    // out as AB.
    const unsigned rgb = m_sources.colourUnderMouse().value_or(0xFFFFFFu);
    replaceSelectionWithCaretRule(m_window.editor(), colourText(int(rgb >> 16), int(rgb >> 8), int(rgb)));
}

void InsertCommands::dateTime()
{
    replaceSelectionWithCaretRule(m_window.editor(), dateTimeText(m_sources.now(), QLocale::system()));
}

void InsertCommands::fileName()
{
    replaceSelectionWithCaretRule(m_window.editor(), fileNamePart(m_window.document().fileName));
}

void InsertCommands::filePath()
{
    replaceSelectionWithCaretRule(m_window.editor(), m_window.document().fileName);
}

void InsertCommands::folderContents(int position)
{
    // The position is cast to FolderListMode below, so it has to be 0 to 2. A read-only document
    // ends the command before a folder is asked for.
    if (m_window.editor().ReadOnly() || position < 0 || position > 2) return;
    const QString folder =
        m_window.prompter().chooseFolder(settings::msg(kFolderBrowserTitle),
                                         QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    if (folder.isEmpty()) return;
    const FolderListing listing =
        scanWithProgress(m_window.window(), folder, FolderListMode(position), m_sources.readFolder);
    // A cancelled scan holds only part of the tree, so nothing is inserted and the selection
    // stays.
    if (listing.cancelled) return;
    replaceSelectionWithCaretRule(m_window.editor(), listingText(listing.lines, QStringLiteral("\n")));
}

}  // namespace editing
