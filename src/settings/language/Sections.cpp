/*
 * Builds the full list of sections, keys and English texts that a language file can contain. The
 * dialogs' texts are written out here as constant tables, while the message section is generated
 * from the program's own message table. Everything is turned into Qt strings once, on first use,
 * and the same list then serves every caller. The order of the list is also the order in which the
 * translator guide prints it.
 */
#include "settings/language/Sections.h"

#include "settings/MessageTable.h"

namespace settings::language {
namespace {

// Keys are strings because list items need forms such as "1201:0" that a number cannot hold.
struct DialogText {
    const char* key;
    const char* english;
};

// The dialogs' texts, each under the key its component's tag gives (list items as
// "tag:position"); the search and replace dialogs share SearchDlg.
const DialogText kSearchDlg[] = {
    {"1", "Search text"},
    {"2", "Replace text"},
    {"11", "OK"},
    {"12", "Cancel"},
    {"101", "Search for"},
    {"102", "Replace with"},
    {"201", "Case sensitivity"},
    {"202", "Whole words only"},
    {"203", "Search from caret"},
    {"204", "Selected text only"},
    {"205", "Regular expression"},
    {"206", "Cycle search"},
    {"401", "Options"},
    {"1201", "Direction"},
    {"1201:0", "Forward"},
    {"1201:1", "Backward"},
};
// The single caption sits under 1, the key used when a dialog sets no caption key of its own. Keys
// 101 and 102 lie in the label range and 11 in the button range.
const DialogText kGoToDlg[] = {
    {"1", "Go to..."},
    {"11", "OK"},
    {"101", "Line"},
    {"102", "Column"},
};
const DialogText kEnclSelDlg[] = {
    {"1", "Enclose Selection"},
    {"11", "OK"},
    {"101", "Insert before selection"},
    {"102", "Insert after selection"},
};
// Keys 2001 to 2003 lie in the popup range, so their texts go to QActions rather than to widgets.
const DialogText kDropDlg[] = {
    {"1", "Dropped files"},  {"11", "Open checked"}, {"2001", "Check all"},
    {"2002", "Uncheck all"}, {"2003", "Invert"},
};
// The three popup texts repeat those of DropDlg because a dialog reads from its own section alone;
// a change in wording has to be made in both tables.
const DialogText kFAssocDlg[] = {
    {"1", "File associations"}, {"11", "Apply"},         {"12", "Cancel"},
    {"2001", "Check all"},      {"2002", "Uncheck all"}, {"2003", "Invert"},
};
// Apart from the caption these are all hints. Each is one text with a "|" inside, and a
// translation has to keep that sign for the two parts to be told apart.
const DialogText kPrintPreviewDlg[] = {
    {"1", "Print preview"},
    {"3001", "First|Go to first page"},
    {"3002", "Previous|Go to previous page"},
    {"3003", "Next|Go to next page"},
    {"3004", "Last|Go to last page"},
    {"3005", "Zoom|Zoom In/Out"},
    {"3006", "Print|Print the document"},
    {"3007", "Close|Close Print Preview"},
};
// Numbers may have gaps, as at 102, and need not be closed: a key is tied to a component's tag,
// not to its row here. List items are different, as the number after the colon is the position in
// the list: "1101:4" is the fifth entry. Putting a new entry in the middle shifts the keys of all
// later ones, so existing language files would show the wrong texts. The lists 1001 to 1003 and
// 1101 have no bare key because they have no title.
const DialogText kSettingsDlg[] = {
    {"1", "Settings"},
    {"11", "Apply"},
    {"12", "Cancel"},
    {"101", "Recent files capacity"},
    {"103", "Maximum scroll width"},
    {"104", "Undo limit"},
    {"105", "Right edge"},
    {"106", "Tab width"},
    {"107", "Extra line spacing"},
    {"108", "Insert caret"},
    {"109", "Overwrite caret"},
    {"110", "Scroll hint format"},
    {"111", "Selection mode"},
    {"112", "Digit count"},
    {"113", "Line number start"},
    {"114", "Gradient steps"},
    {"115", "[*] Not recommended. Incompatible with non-latin symbols."},
    {"201", "Minimize to tray"},
    {"202", "Show status bar"},
    {"203", "Show gutter"},
    {"204", "Scan dropped folders"},
    {"205", "Scan subfolders in dropped folders"},
    {"206", "Use syntax highlighting [*]"},
    {"207", "Read only"},
    {"208", "Word wrap"},
    {"209", "Paste text after caret"},
    {"210", "Autosize"},
    {"211", "Leading zeros"},
    {"212", "Show line numbers"},
    {"213", "Use font style"},
    {"214", "Zero start"},
    {"215", "Use gradient"},
    {"216", "Use colors"},
    {"217", "Syntax print"},
    {"218", "Line numbers"},
    {"219", "Enable active line highlight"},
    {"301", "Application"},
    {"302", "Editor"},
    {"303", "Other"},
    {"304", "Options"},
    {"305", "Advanced"},
    {"401", "Gutter"},
    {"402", "Print"},
    {"1001:0", "Vertical Line"},
    {"1001:1", "Horizontal Line"},
    {"1001:2", "Half of Block"},
    {"1001:3", "Block"},
    {"1002:0", "Top Line Only"},
    {"1002:1", "Top to Bottom"},
    {"1003:0", "Normal"},
    {"1003:1", "Line"},
    {"1003:2", "Column"},
    {"1101:0", "Alt Sets Column Mode"},
    {"1101:1", "Auto Indent"},
    {"1101:2", "Auto Size Maximum Scroll Width"},
    {"1101:3", "Disable Scroll Arrows"},
    {"1101:4", "Drag Drop Editing"},
    {"1101:5", "Drop Files"},
    {"1101:6", "Enhance Home Key"},
    {"1101:7", "Enhance End Key"},
    {"1101:8", "Group Undo"},
    {"1101:9", "Half Page Scroll"},
    {"1101:10", "Hide/Show Scrollbars"},
    {"1101:11", "Keep Caret X"},
    {"1101:12", "No Caret"},
    {"1101:13", "No Selection"},
    {"1101:14", "Right Mouse Moves Cursor"},
    {"1101:15", "Scroll By One Less"},
    {"1101:16", "Scroll Hint Follows Cursor"},
    {"1101:17", "Scroll Past End Of File"},
    {"1101:18", "Scroll Past End Of Line"},
    {"1101:19", "Show Scroll Hint"},
    {"1101:20", "Show Special Chars"},
    {"1101:21", "Smart Tab Delete"},
    {"1101:22", "Smart Tabs"},
    {"1101:23", "Special Line Default Foreground"},
    {"1101:24", "Tab Indent"},
    {"1101:25", "Tabs To Spaces"},
    {"1101:26", "Trim Trailing Spaces"},
};

// The span refers to one of the constant arrays above, which live as long as the program, so
// nothing is copied until dialog() runs.
struct DialogTable {
    const char* name;
    const char* about;
    std::span<const DialogText> texts;
};
// A dialog's texts reach the section list and the guide through a row here; a table without a row
// would go unnoticed. The name is what the dialog puts in its translationSection property.
constexpr DialogTable kDialogs[] = {
    {"SearchDlg", "Search > Find... (caption 1) and Search > Replace... (caption 2)", kSearchDlg},
    {"GoToDlg", "Search > Go to...", kGoToDlg},
    {"EnclSelDlg", "Edit > Block > Enclose selection", kEnclSelDlg},
    {"DropDlg", "the list of files dropped on the window", kDropDlg},
    {"FAssocDlg", "Options > Associations", kFAssocDlg},
    {"PrintPreviewDlg", "File > Print preview; each hint is \"tool tip|status bar text\"", kPrintPreviewDlg},
    {"SettingsDlg", "Options > Settings", kSettingsDlg},
};

// Names and keys are plain ASCII and are read as Latin-1; descriptions and English texts are read
// as UTF-8, so they may hold other characters.
Section dialog(const DialogTable& table)
{
    Section s{QString::fromLatin1(table.name), QString::fromUtf8(table.about), {}};
    for (const DialogText& t : table.texts)
        s.keys.push_back({QString::fromLatin1(t.key), QString::fromUtf8(t.english)});
    return s;
}

std::vector<Section> allSections()
{
    std::vector<Section> sections;
    sections.push_back({QStringLiteral("TranslationInfo"),
                        QStringLiteral("the language's name as Options > Language lists it"),
                        // An example: a file without a name is listed under its file name.
                        {{QStringLiteral("Name"), QStringLiteral("English")}}});
    Section main{
        QStringLiteral("Main"), QStringLiteral("the menus' captions and the program's messages"), {}};
    // Taken from the message table itself, so a new message gets its key here without any edit.
    // Keys run from 0 to kMessageCount - 1.
    for (int key = 0; key < kMessageCount; ++key)
        main.keys.push_back({QString::number(key), englishMsg(key)});
    // Moved in after it has been filled, so main must not be used below this point.
    sections.push_back(std::move(main));
    for (const DialogTable& t : kDialogs) sections.push_back(dialog(t));
    return sections;
}

}  // namespace

const std::vector<Section>& languageFileSections()
{
    // Built on the first call and kept until the program ends. Pointers and references into the
    // list therefore stay valid, which dialogSection relies on when it returns one.
    static const std::vector<Section> sections = allSections();
    return sections;
}

const Section* dialogSection(const QString& name)
{
    // The two general sections are in the same list, so they are ruled out by name: asking for
    // "Main" gives null although that section exists. Names are compared with regard to case,
    // unlike section names in a language file.
    for (const Section& s : languageFileSections())
        if (s.name == name && s.name != u"Main" && s.name != u"TranslationInfo") return &s;
    return nullptr;
}

}  // namespace settings::language
