#pragma once
// The keys of the settings file as one table: section, key, where the value lives in the
// record, its kind, its default, whether the program only reads it, and the values it
// accepts. Reading, writing (in the table's order, which is the file's), the record's
// defaults and the settings dialog's controls all come from it.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>

#include "settings/Settings.h"

namespace platform {
class IniFile;
}

namespace settings {

enum class Kind : std::uint8_t {
    Boolean,  // 0 is false, any other number true; written "0" or "1"
    Integer,  // a number in [low, high]
    Byte,     // the number's low 8 bits, in [low, high]
    Style,    // the font style bits of the number's low 8 bits; other bits are dropped
    Colour,   // one of the colour forms of EditorTypes.h
    Real,     // a float in [low, high], in the locale's notation
    Text,     // the text after "="
};

// A value as the record holds it.
using Value = std::variant<bool, qint32, double, QString>;

struct Field {
    using BoolRef = bool& (*)(Settings&);
    using IntRef = int& (*)(Settings&);
    using RealRef = double& (*)(Settings&);
    using TextRef = QString& (*)(Settings&);

    const char* section;
    const char* key;
    Kind kind;
    std::variant<BoolRef, IntRef, RealRef, TextRef> member;
    double byDefault = 0;   // every kind but Text
    const char* text = "";  // Text's default
    double low = 0, high = 0;
    bool readOnly = false;  // never written: the file keeps what the user typed
    // The window's size and position: bounded by the screens, written only while the
    // window is in its normal state; a missing position centres the window.
    enum class Placement : std::uint8_t { None, Width, Height, Left, Top } placement = Placement::None;
    const char* control = nullptr;  // the settings dialog's property showing it ("Chk4")

    Value defaultValue() const;
    Value get(const Settings& s) const;
    void set(Settings& s, const Value& v) const;
    // What the file's text gives this field; nullopt where it gives the default (missing,
    // not a number, out of range).
    std::optional<Value> parse(QStringView text, QStringView decimalPoint) const;
    std::optional<Value> readFrom(const platform::IniFile& ini) const;
    // Writes v unless the file's text already reads as v, so values the program did not
    // change keep their bytes (spelling, hexadecimal, blanks, quotes).
    void writeTo(platform::IniFile& ini, const Value& v) const;

    // n for the dialog property prefix<n>, 0 when the field has none.
    int controlNumber(const char* prefix) const;
};

// Every key of the file, in the file's order: each section's written keys as they are
// written, then the keys only read.
std::span<const Field> settingsFields();
const Field* findField(QStringView section, QStringView key);

// One line a field (section, key, kind, default, range, read-only, control), for checking
// the table against a reference.
QString describeFields();

}  // namespace settings
