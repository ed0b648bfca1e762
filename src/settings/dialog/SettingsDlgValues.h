#pragma once
// What the settings dialog shows and what it gives back, as plain values: Chk1 … Chk19,
// Spn1 … Spn9, Cmb1 … Cmb4 and the option list, tied to the keys of the settings record by
// one table, so filling the dialog and applying it can never disagree about a key.
#include <array>

#include "settings/Settings.h"

namespace settings::dialog {

constexpr int kCheckCount = 19;
constexpr int kSpinCount = 9;
constexpr int kComboCount = 4;

struct Values {
    std::array<bool, kCheckCount> chk{};  // chk[n - 1] is Chk<n>
    std::array<int, kSpinCount> spn{};    // spn[n - 1] is Spn<n>
    std::array<int, kComboCount> cmb{};   // cmb[n - 1] is Cmb<n>
    qint32 options = 0;                   // bit i: item i of the option list is checked
    bool operator==(const Values&) const = default;
};

// The dialog's values for a record that holds the window's and the editor's present state
// (settings::takeFromEditor, the status bar, the recent list's capacity).
Values valuesFromRecord(const Settings& s);

// The dialog's values into the record. acceptdrag follows the option list too: the window's
// drop target and the editor's own file dropping never work together.
void valuesToRecord(const Values& v, Settings& s);

struct SpinRange {
    int min;
    int max;
};
// Spin1 … Spin9; a spin edit keeps its value inside its range.
extern const std::array<SpinRange, kSpinCount> kSpinRanges;

// Items of the option list: item i stands for editor option i.
extern const std::array<const char*, kEditorOptionCount> kOptionCaptions;

}  // namespace settings::dialog
