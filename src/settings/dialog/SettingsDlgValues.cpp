/*
 * Converts between the settings record and the dialog's plain values. One walk over the field
 * table, forEachControl, pairs fields with controls, and spin ranges, filling and applying all go
 * through it with their own visitor. The option bits are handled outside that walk and masked in
 * both directions.
 */
#include "settings/dialog/SettingsDlgValues.h"

#include "settings/SettingsFields.h"

namespace settings::dialog {
namespace {

enum class Control { Check, Spin, List };
struct Prefix {
    const char* text;
    Control control;
};
constexpr Prefix kPrefixes[] = {{"Chk", Control::Check}, {"Spn", Control::Spin}, {"Cmb", Control::List}};

// The field table names the property that shows each key: visit(field, control, index).
template <typename Visit>
void forEachControl(Visit&& visit)
{
    // A control number of 0 counts as no match and is skipped. Others become array slots, so Spn4
    // is visited as index 3.
    for (const Field& f : settingsFields())
        for (const Prefix& p : kPrefixes)
            if (const int n = f.controlNumber(p.text)) visit(f, p.control, std::size_t(n - 1));
}

// A list's position is the enumeration value; Cmb3 shows a boolean (0 top line only, 1 top
// to bottom).
int position(const Value& v)
{
    return std::holds_alternative<bool>(v) ? int(std::get<bool>(v)) : std::get<qint32>(v);
}
Value fromPosition(const Value& like, int p)
{
    // Only the type of `like` matters: it decides whether the position is stored as a boolean or a
    // number.
    return std::holds_alternative<bool>(like) ? Value(p != 0) : Value(qint32(p));
}

std::array<SpinRange, kSpinCount> spinRanges()
{
    std::array<SpinRange, kSpinCount> out{};
    forEachControl([&](const Field& f, Control c, std::size_t i) {
        // A spin edit that no field names would keep the range 0 to 0.
        if (c == Control::Spin) out[i] = {int(f.low), int(f.high)};
    });
    return out;
}

}  // namespace

const std::array<SpinRange, kSpinCount> kSpinRanges = spinRanges();

// The order is the bit order: "Drop Files" is item 5, so it stands for bit value 32. Insert or
// move a caption only together with its option.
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

Values valuesFromRecord(const Settings& s)
{
    Values v;
    forEachControl([&](const Field& f, Control c, std::size_t i) {
        const Value value = f.get(s);
        // std::get throws on a type mismatch, so a field shown by a check box has to hold a
        // boolean, and one shown by a spin edit a qint32.
        if (c == Control::Check) v.chk[i] = std::get<bool>(value);
        if (c == Control::Spin) v.spn[i] = std::get<qint32>(value);
        if (c == Control::List) v.cmb[i] = position(value);
    });
    v.options = s.options & kAllEditorOptions;
    return v;
}

void valuesToRecord(const Values& v, Settings& s)
{
    forEachControl([&](const Field& f, Control c, std::size_t i) {
        if (c == Control::Check) f.set(s, v.chk[i]);
        if (c == Control::Spin) f.set(s, qint32(v.spn[i]));
        // The field's present value is read first, just to learn its type.
        if (c == Control::List) f.set(s, fromPosition(f.get(s), v.cmb[i]));
    });
    s.options = v.options & kAllEditorOptions;
    // Comes last because it is derived from the options stored just above and overrides any
    // earlier value.
    s.acceptdrag = (s.options & OptionBit(eoDropFiles)) == 0;
}

}  // namespace settings::dialog
