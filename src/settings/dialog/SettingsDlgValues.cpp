#include "settings/dialog/SettingsDlgValues.h"

#include <limits>

namespace settings::dialog {
namespace {

template <typename T>
using Field = T& (*)(Settings&);

// Chk1 … Chk19, in property order.
constexpr std::array<Field<bool>, kCheckCount> kChecks = {
    [](Settings& s) -> bool& { return s.readonly; },
    [](Settings& s) -> bool& { return s.gutter.usefontstyle; },
    [](Settings& s) -> bool& { return s.gutter.gradient; },
    [](Settings& s) -> bool& { return s.pasteaftercaret; },
    [](Settings& s) -> bool& { return s.scandropfolders; },
    [](Settings& s) -> bool& { return s.scansubfolders; },
    [](Settings& s) -> bool& { return s.hidetotray; },
    [](Settings& s) -> bool& { return s.statusbar; },
    [](Settings& s) -> bool& { return s.gutter.visible; },
    [](Settings& s) -> bool& { return s.wordwrap; },
    [](Settings& s) -> bool& { return s.gutter.autosize; },
    [](Settings& s) -> bool& { return s.gutter.leadingzeros; },
    [](Settings& s) -> bool& { return s.gutter.showlinenumbers; },
    [](Settings& s) -> bool& { return s.gutter.zerostart; },
    [](Settings& s) -> bool& { return s.synhighlight; },
    [](Settings& s) -> bool& { return s.print.colors; },
    [](Settings& s) -> bool& { return s.print.highlight; },
    [](Settings& s) -> bool& { return s.print.linenumbers; },
    [](Settings& s) -> bool& { return s.activelinehighlight; },
};

// Spn1 … Spn9.
constexpr std::array<Field<int>, kSpinCount> kSpins = {
    [](Settings& s) -> int& { return s.recent; },
    [](Settings& s) -> int& { return s.maxscrollwidth; },
    [](Settings& s) -> int& { return s.maxundo; },
    [](Settings& s) -> int& { return s.rightedge; },
    [](Settings& s) -> int& { return s.tabwidth; },
    [](Settings& s) -> int& { return s.gutter.digitcount; },
    [](Settings& s) -> int& { return s.gutter.linenumberstart; },
    [](Settings& s) -> int& { return s.gutter.gradientsteps; },
    [](Settings& s) -> int& { return s.extralinespacing; },
};

// Cmb1 … Cmb4: the list position is the enumeration value; the scroll hint format is
// stored as a boolean (true: top to bottom).
struct ComboField {
    int (*get)(const Settings&);
    void (*set)(Settings&, int);
};
constexpr std::array<ComboField, kComboCount> kCombos = {{
    {[](const Settings& s) { return s.insertcaret; }, [](Settings& s, int p) { s.insertcaret = p; }},
    {[](const Settings& s) { return s.overwritecaret; }, [](Settings& s, int p) { s.overwritecaret = p; }},
    {[](const Settings& s) { return s.scrollhintformat ? 1 : 0; },
     [](Settings& s, int p) { s.scrollhintformat = p != 0; }},
    {[](const Settings& s) { return s.selectionmode; }, [](Settings& s, int p) { s.selectionmode = p; }},
}};

constexpr int kMaxInt = std::numeric_limits<int>::max();

}  // namespace

const std::array<SpinRange, kSpinCount> kSpinRanges = {{
    {1, kMaxInt},                                // recent files capacity
    {1, kMaxInt},                                // maximum scroll width
    {0, kMaxInt},                                // undo limit
    {std::numeric_limits<int>::min(), kMaxInt},  // right edge: 0 and below draw no line
    {1, 256},                                    // tab width
    {2, kMaxInt},                                // digit count
    {0, kMaxInt},                                // line number start
    {2, kMaxInt},                                // gradient steps
    {0, kMaxInt},                                // extra line spacing
}};

const std::array<const char*, kEditorOptionCount> kOptionCaptions = {
    "Alt Sets Column Mode",
    "Auto Indent",
    "Auto Size Maximum Scroll Width",
    "Disable Scroll Arrows",
    "Drag Drop Editing",
    "Drop Files",
    "Enhance Home Key",
    "Enhance End Key",
    "Group Undo",
    "Half Page Scroll",
    "Hide/Show Scrollbars",
    "Keep Caret X",
    "No Caret",
    "No Selection",
    "Right Mouse Moves Cursor",
    "Scroll By One Less",
    "Scroll Hint Follows Cursor",
    "Scroll Past End Of File",
    "Scroll Past End Of Line",
    "Show Scroll Hint",
    "Show Special Chars",
    "Smart Tab Delete",
    "Smart Tabs",
    "Special Line Default Foreground",
    "Tab Indent",
    "Tabs To Spaces",
    "Trim Trailing Spaces",
};

Values valuesFromRecord(const Settings& record)
{
    Settings s = record;  // the accessors hand out references into a record they may change
    Values v;
    for (int i = 0; i < kCheckCount; ++i) v.chk[i] = kChecks[i](s);
    for (int i = 0; i < kSpinCount; ++i) v.spn[i] = kSpins[i](s);
    for (int i = 0; i < kComboCount; ++i) v.cmb[i] = kCombos[i].get(s);
    v.options = s.options & kAllEditorOptions;
    return v;
}

void valuesToRecord(const Values& v, Settings& s)
{
    for (int i = 0; i < kCheckCount; ++i) kChecks[i](s) = v.chk[i];
    for (int i = 0; i < kSpinCount; ++i) kSpins[i](s) = v.spn[i];
    for (int i = 0; i < kComboCount; ++i) kCombos[i].set(s, v.cmb[i]);
    s.options = v.options & kAllEditorOptions;
    s.acceptdrag = (s.options & OptionBit(eoDropFiles)) == 0;
}

}  // namespace settings::dialog
