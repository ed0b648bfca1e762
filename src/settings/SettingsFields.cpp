/*
 * One constant table describes the keys of the settings file: type, default, range and the record
 * member each belongs to. Reading goes from readFrom through parse, which yields a typed Value or
 * nullopt, and set then stores that value in the record. writeTo goes the other way and asks
 * readFrom first, so that an entry already meaning the same is left alone. A Value must hold the
 * type of the field's member (bool, qint32, double or QString), and the field's kind decides which
 * one is made. A new setting therefore needs a record member and a table line, not new reading
 * code.
 */
#include "settings/SettingsFields.h"

#include <QLocale>
#include <cstring>
#include <limits>

#include "platform/ini/IniFile.h"

namespace settings {
namespace {

using S = Settings;
using F = FontSettings;
using Placement = Field::Placement;

// A member of the record, reached through the nested records on the way (wndpos, font ...).
template <auto... Path>
struct At {
    // Folds the member pointers from left to right: At<&S::wndpos, &S::WndPos::height> becomes
    // s.wndpos.height. The result is a reference, so one accessor serves both reading and writing,
    // and the function's address can stand in a constant table.
    static auto& of(Settings& s) { return (s.*....*Path); }
};

// As bounds these two mean no limit, since a parsed integer cannot lie outside them.
constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();
// Far past any font one would edit with, well inside what the font engine can draw.
constexpr int kMaxFontPoints = 1000;
// Points to pixels at 96 pixels an inch, rounded up: 96000 / 72 is 1333 in whole numbers, plus 1
// gives 1334. Multiplying first matters, as 96 / 72 alone would be 1.
constexpr int kMaxFontPixels = kMaxFontPoints * 96 / 72 + 1;

// The default is kept as 1.0 or 0.0 because all numeric kinds share one double. The range 0 to 1
// is only nominal: parse takes any number other than 0 as true. A null control means that no
// dialog control is named for the key.
constexpr Field flag(const char* section, const char* key, Field::BoolRef m, bool byDefault,
                     const char* control = nullptr)
{
    return {section, key, Kind::Boolean, m, byDefault ? 1.0 : 0.0, "", 0, 1, false, Placement::None, control};
}
// Default and bounds are stored as double, which holds each 32-bit integer exactly, so nothing is
// lost at kMin or kMax.
constexpr Field number(const char* section, const char* key, Field::IntRef m, int byDefault, int low,
                       int high, const char* control = nullptr)
{
    return {section,      key,   Kind::Integer,   m,      double(byDefault), "", double(low),
            double(high), false, Placement::None, control};
}
// A one-byte value: the low 8 bits of the number, at most `last`.
constexpr Field byte(const char* section, const char* key, Field::IntRef m, int byDefault, int last,
                     const char* control = nullptr)
{
    return {section,      key,   Kind::Byte,      m,      double(byDefault), "", 0,
            double(last), false, Placement::None, control};
}
// The upper bound doubles as the bit mask that parse applies.
constexpr Field style(const char* section, Field::IntRef m)
{
    return {section, "style", Kind::Style, m, 0, "", 0, double(kFontStyleMask)};
}
// Has no bounds, because parse asks isColor instead.
constexpr Field colour(const char* section, const char* key, Field::IntRef m, TColor byDefault)
{
    return {section, key, Kind::Colour, m, double(byDefault)};
}
// Both bounds are themselves allowed values.
constexpr Field real(const char* section, const char* key, Field::RealRef m, double byDefault, double low,
                     double high)
{
    return {section, key, Kind::Real, m, byDefault, "", low, high};
}
// The numeric default is a filler; defaultValue takes the string, which is decoded as Latin-1.
constexpr Field text(const char* section, const char* key, Field::TextRef m, const char* byDefault)
{
    return {section, key, Kind::Text, m, 0, byDefault};
}
// Takes a copy, marks it and returns it, so it can wrap any of the builders inside the constant
// table. Neither set nor writeTo looks at the mark, so the code that goes through the fields to
// save them has to.
constexpr Field readOnly(Field f)
{
    f.readOnly = true;
    return f;
}
// Marks the four wndpos numbers that depend on the screen. The default 0 of left and top is not
// their real starting place, which is why describeFields prints "centred" for them.
constexpr Field placement(Placement p, Field f)
{
    f.placement = p;
    return f;
}

// clang-format off
constexpr Field kFields[] = {
    placement(Placement::Height, number("wndpos", "height", &At<&S::wndpos, &S::WndPos::height>::of, 450, 1, kMax)),
    placement(Placement::Left, number("wndpos", "left", &At<&S::wndpos, &S::WndPos::left>::of, 0, kMin, kMax)),
    placement(Placement::Top, number("wndpos", "top", &At<&S::wndpos, &S::WndPos::top>::of, 0, kMin, kMax)),
    placement(Placement::Width, number("wndpos", "width", &At<&S::wndpos, &S::WndPos::width>::of, 600, 1, kMax)),
    flag("wndpos", "maximized", &At<&S::wndpos, &S::WndPos::maximized>::of, false),

    flag("general", "acceptdrag", &At<&S::acceptdrag>::of, true),
    flag("general", "activelinehighlight", &At<&S::activelinehighlight>::of, true, "Chk19"),
    flag("general", "pasteaftercaret", &At<&S::pasteaftercaret>::of, false, "Chk4"),
    flag("general", "scandropfolders", &At<&S::scandropfolders>::of, true, "Chk5"),
    flag("general", "scansubfolders", &At<&S::scansubfolders>::of, true, "Chk6"),
    flag("general", "statusbar", &At<&S::statusbar>::of, true, "Chk8"),
    flag("general", "synhighlight", &At<&S::synhighlight>::of, false, "Chk15"),
    flag("general", "hidetotray", &At<&S::hidetotray>::of, false, "Chk7"),
    number("general", "recent", &At<&S::recent>::of, 10, 1, kMax, "Spn1"),
    text("general", "language", &At<&S::language>::of, ""),

    flag("editor", "insertmode", &At<&S::insertmode>::of, true),
    flag("editor", "readonly", &At<&S::readonly>::of, false, "Chk1"),
    flag("editor", "scrollhintformat", &At<&S::scrollhintformat>::of, true, "Cmb3"),
    flag("editor", "wordwrap", &At<&S::wordwrap>::of, false, "Chk10"),
    byte("editor", "insertcaret", &At<&S::insertcaret>::of, ctVerticalLine, ctBlock, "Cmb1"),
    byte("editor", "overwritecaret", &At<&S::overwritecaret>::of, ctBlock, ctBlock, "Cmb2"),
    byte("editor", "selectionmode", &At<&S::selectionmode>::of, smNormal, smColumn, "Cmb4"),
    number("editor", "extralinespacing", &At<&S::extralinespacing>::of, 0, 0, kMax, "Spn9"),
    number("editor", "maxscrollwidth", &At<&S::maxscrollwidth>::of, 1024, 1, kMax, "Spn2"),
    number("editor", "maxundo", &At<&S::maxundo>::of, 1024, 0, kMax, "Spn3"),
    number("editor", "options", &At<&S::options>::of, kDefaultEditorOptions, 0, kAllEditorOptions),
    number("editor", "rightedge", &At<&S::rightedge>::of, 80, kMin, kMax, "Spn4"),
    number("editor", "tabwidth", &At<&S::tabwidth>::of, 8, 1, 256, "Spn5"),
    readOnly(colour("editor", "activelinecolor", &At<&S::activelinecolor>::of, clInfoBk)),
    readOnly(colour("editor", "color", &At<&S::color>::of, clWindow)),
    readOnly(colour("editor", "rightedgecolor", &At<&S::rightedgecolor>::of, clSilver)),
    readOnly(colour("editor", "scrollhintcolor", &At<&S::scrollhintcolor>::of, clInfoBk)),
    readOnly(colour("editor", "selback", &At<&S::selback>::of, clHighlight)),
    readOnly(colour("editor", "selfore", &At<&S::selfore>::of, clHighlightText)),

    byte("font", "charset", &At<&S::font, &F::charset>::of, 1, 255),
    byte("font", "pitch", &At<&S::font, &F::pitch>::of, fpDefault, fpFixed),
    style("font", &At<&S::font, &F::style>::of),
    colour("font", "color", &At<&S::font, &F::color>::of, clWindowText),
    number("font", "height", &At<&S::font, &F::height>::of, -13, -kMaxFontPixels, kMaxFontPixels),
    number("font", "orientation", &At<&S::font, &F::orientation>::of, 0, -3600, 3600),
    number("font", "size", &At<&S::font, &F::size>::of, 10, -kMaxFontPoints, kMaxFontPoints),
    text("font", "name", &At<&S::font, &F::name>::of, "Courier New"),

    flag("gutter", "autosize", &At<&S::gutter, &S::Gutter::autosize>::of, true, "Chk11"),
    flag("gutter", "gradient", &At<&S::gutter, &S::Gutter::gradient>::of, true, "Chk3"),
    flag("gutter", "leadingzeros", &At<&S::gutter, &S::Gutter::leadingzeros>::of, false, "Chk12"),
    flag("gutter", "showlinenumbers", &At<&S::gutter, &S::Gutter::showlinenumbers>::of, true, "Chk13"),
    flag("gutter", "usefontstyle", &At<&S::gutter, &S::Gutter::usefontstyle>::of, true, "Chk2"),
    flag("gutter", "visible", &At<&S::gutter, &S::Gutter::visible>::of, true, "Chk9"),
    flag("gutter", "zerostart", &At<&S::gutter, &S::Gutter::zerostart>::of, false, "Chk14"),
    number("gutter", "digitcount", &At<&S::gutter, &S::Gutter::digitcount>::of, 4, 2, kMax, "Spn6"),
    number("gutter", "gradientsteps", &At<&S::gutter, &S::Gutter::gradientsteps>::of, 48, 2, kMax, "Spn8"),
    number("gutter", "linenumberstart", &At<&S::gutter, &S::Gutter::linenumberstart>::of, 1, 0, kMax, "Spn7"),
    readOnly(byte("gutter", "borderstyle", &At<&S::gutter, &S::Gutter::borderstyle>::of, gbsMiddle, gbsRight)),
    readOnly(colour("gutter", "bordercolor", &At<&S::gutter, &S::Gutter::bordercolor>::of, clWindow)),
    readOnly(colour("gutter", "color", &At<&S::gutter, &S::Gutter::color>::of, clBtnFace)),
    readOnly(colour("gutter", "gradientendcolor", &At<&S::gutter, &S::Gutter::gradientendcolor>::of, clBtnFace)),
    readOnly(colour("gutter", "gradientstartcolor", &At<&S::gutter, &S::Gutter::gradientstartcolor>::of, clWindow)),
    readOnly(number("gutter", "width", &At<&S::gutter, &S::Gutter::width>::of, 30, 0, 10000)),

    readOnly(byte("gutterfont", "charset", &At<&S::gutterfont, &F::charset>::of, 1, 255)),
    readOnly(byte("gutterfont", "pitch", &At<&S::gutterfont, &F::pitch>::of, fpDefault, fpFixed)),
    readOnly(style("gutterfont", &At<&S::gutterfont, &F::style>::of)),
    readOnly(colour("gutterfont", "color", &At<&S::gutterfont, &F::color>::of, clBlack)),
    readOnly(number("gutterfont", "height", &At<&S::gutterfont, &F::height>::of, -11, -kMaxFontPixels, kMaxFontPixels)),
    readOnly(number("gutterfont", "orientation", &At<&S::gutterfont, &F::orientation>::of, 0, -3600, 3600)),
    readOnly(number("gutterfont", "size", &At<&S::gutterfont, &F::size>::of, 8, -kMaxFontPoints, kMaxFontPoints)),
    readOnly(text("gutterfont", "name", &At<&S::gutterfont, &F::name>::of, "Courier New")),

    flag("print", "colors", &At<&S::print, &S::Print::colors>::of, true, "Chk16"),
    flag("print", "highlight", &At<&S::print, &S::Print::highlight>::of, true, "Chk17"),
    flag("print", "linenumbers", &At<&S::print, &S::Print::linenumbers>::of, false, "Chk18"),
    readOnly(flag("print", "numbersinmargin", &At<&S::print, &S::Print::numbersinmargin>::of, false)),

    // Millimetres; a metre is more than any paper.
    real("printmargins", "bottom", &At<&S::printmargins, &S::PrintMargins::bottom>::of, 10.0, 0, 1000),
    real("printmargins", "left", &At<&S::printmargins, &S::PrintMargins::left>::of, 10.0, 0, 1000),
    real("printmargins", "right", &At<&S::printmargins, &S::PrintMargins::right>::of, 10.0, 0, 1000),
    real("printmargins", "top", &At<&S::printmargins, &S::PrintMargins::top>::of, 10.0, 0, 1000),

    colour("wrapglyph", "color", &At<&S::wrapglyph, &S::WrapGlyph::color>::of, clWhite),
    number("wrapglyph", "copies", &At<&S::wrapglyph, &S::WrapGlyph::copies>::of, 1, 1, 999),
    readOnly(flag("wrapglyph", "visible", &At<&S::wrapglyph, &S::WrapGlyph::visible>::of, true)),
    readOnly(colour("wrapglyph", "maskcolor", &At<&S::wrapglyph, &S::WrapGlyph::maskcolor>::of, clNone)),
};
// clang-format on

QString latin1(const char* s)
{
    return QString::fromLatin1(s);
}

// These words are part of the describeFields output. The switch has no default, so a compiler can
// warn when a kind is added and not named here.
const char* kindName(Kind k)
{
    switch (k) {
        case Kind::Boolean:
            return "boolean";
        case Kind::Integer:
            return "integer";
        case Kind::Byte:
            return "byte";
        case Kind::Style:
            return "style";
        case Kind::Colour:
            return "colour";
        case Kind::Real:
            return "real";
        case Kind::Text:
            return "text";
    }
    return "";
}

}  // namespace

// The kind picks the type inside the Value, and set depends on it. Comparing with 0 gives a bool
// rather than a double.
Value Field::defaultValue() const
{
    switch (kind) {
        case Kind::Boolean:
            return byDefault != 0;
        case Kind::Real:
            return byDefault;
        case Kind::Text:
            return latin1(text);
        default:
            // Integer, byte, style and colour all end here. The cast selects the qint32
            // alternative, so a height of -13.0 in the table becomes the integer -13.
            return qint32(byDefault);
    }
}

Value Field::get(const Settings& record) const
{
    // The accessors only hand out a reference; nothing is written through it here.
    Settings& s = const_cast<Settings&>(record);
    // The accessors return different types, so the lambda names Value as its result to give all
    // branches of the visit the same one.
    return std::visit([&](auto ref) -> Value { return ref(s); }, member);
}

// Stores the value without a range check, which is the work of parse. The value should come from
// the same field's parse, get or defaultValue.
void Field::set(Settings& s, const Value& v) const
{
    std::visit(
        [&](auto ref) {
            auto& m = ref(s);
            // The member's own type chooses the alternative; a Value holding another type throws
            // std::bad_variant_access instead of being converted.
            m = std::get<std::remove_reference_t<decltype(m)>>(v);
        },
        member);
}

// Gives nullopt for text that is no number of the right kind or is out of range. Such a value is
// refused, not moved to the nearest bound, so the caller decides what stands in for it. Only real
// numbers use decimalPoint.
std::optional<Value> Field::parse(QStringView raw, QStringView decimalPoint) const
{
    // Text is never refused, not even when empty.
    if (kind == Kind::Text) return raw.toString();
    if (kind == Kind::Real) {
        const auto d = platform::parseProfileFloat(raw, decimalPoint);
        // A margin of 1000.5 is refused rather than cut to 1000.
        if (!d || *d < low || *d > high) return std::nullopt;
        return *d;
    }
    const auto n = platform::parseProfileInteger(raw);
    if (!n) return std::nullopt;
    switch (kind) {
        case Kind::Boolean:
            // Any number but 0 counts as true, so 2 and -1 do as well.
            return *n != 0;
        case Kind::Byte: {
            // The low bits are taken first and the range is checked afterwards: for charset, 257
            // is read as 1 and -1 as 255.
            const qint32 b = *n & 0xFF;
            if (b < low || b > high) return std::nullopt;
            return b;
        }
        case Kind::Style:
            // Unknown style bits are dropped and the rest kept, so a style is never refused for
            // its size.
            return qint32(*n & 0xFF & qint32(high));
        case Kind::Colour:
            if (!isColor(*n)) return std::nullopt;
            return *n;
        default:
            // For tabwidth, with the range 1 to 256, 0 and 257 are refused while 256 is taken.
            if (*n < low || *n > high) return std::nullopt;
            return *n;
    }
}

// A missing key and an unusable value both give nullopt, so the caller cannot tell them apart.
std::optional<Value> Field::readFrom(const platform::IniFile& ini) const
{
    const QString s = latin1(section), k = latin1(key);
    // Asked first because readString would return its empty default for a missing key, and a text
    // field would take that for a stored empty text.
    if (!ini.valueExists(s, k)) return std::nullopt;
    return parse(ini.readString(s, k, QString()), QLocale::system().decimalPoint());
}

void Field::writeTo(platform::IniFile& ini, const Value& v) const
{
    // Compares meanings, not spelling: a flag stored as 5 already reads as true and keeps its 5
    // when true is saved. A missing or refused entry reads as nullopt, which equals no value, so
    // it is written.
    if (readFrom(ini) == v) return;
    const QString s = latin1(section), k = latin1(key);
    switch (kind) {
        case Kind::Boolean:
            ini.writeBool(s, k, std::get<bool>(v));
            break;
        case Kind::Real:
            ini.writeFloat(s, k, std::get<double>(v));
            break;
        case Kind::Text:
            ini.writeString(s, k, std::get<QString>(v));
            break;
        // Integer, byte, style and colour all hold a qint32 and are written the same way.
        default:
            ini.writeInteger(s, k, std::get<qint32>(v));
            break;
    }
}

// For the control "Chk19" the prefix "Chk" gives 19 and "Spn" gives 0. Since 0 means no match,
// controls have to be numbered from 1.
int Field::controlNumber(const char* prefix) const
{
    const std::size_t n = std::strlen(prefix);
    if (!control || std::strncmp(control, prefix, n) != 0) return 0;
    return std::atoi(control + n);
}

// The span looks into a constant table that lives as long as the program, so it and pointers to
// its fields may be kept.
std::span<const Field> settingsFields()
{
    return kFields;
}

// Both names must match, because keys such as color and charset occur in several sections. The
// result points into the table and is not to be freed; null means that there is no such key.
const Field* findField(QStringView section, QStringView key)
{
    for (const Field& f : kFields)
        if (section.compare(latin1(f.section), Qt::CaseInsensitive) == 0 &&
            key.compare(latin1(f.key), Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

// Writes one line per field in table order, for example "editor/tabwidth integer 8 [1..256] Spn5".
QString describeFields()
{
    QString out;
    for (const Field& f : kFields) {
        out += latin1(f.section) + u'/' + latin1(f.key) + u' ' + latin1(kindName(f.kind)) + u' ';
        const Value d = f.defaultValue();
        // Tested before the types, since the default value itself would print as a misleading 0.
        if (f.placement == Placement::Left || f.placement == Placement::Top)
            out += QStringLiteral("centred");
        else if (const auto* t = std::get_if<QString>(&d))
            out += u'"' + *t + u'"';
        else if (const auto* b = std::get_if<bool>(&d))
            out += *b ? QStringLiteral("1") : QStringLiteral("0");
        else if (const auto* r = std::get_if<double>(&d))
            out += QString::number(*r, 'g', 15);
        else
            out += QString::number(std::get<qint32>(d));
        // Bounds are printed only for the kinds that parse checks against them. Fifteen digits
        // keep 2147483647 whole, where the usual six would turn it into 2.14748e+09.
        if (f.kind == Kind::Integer || f.kind == Kind::Byte || f.kind == Kind::Real)
            out += QStringLiteral(" [") + QString::number(f.low, 'g', 15) + QStringLiteral("..") +
                   QString::number(f.high, 'g', 15) + u']';
        if (f.readOnly) out += QStringLiteral(" read-only");
        if (f.placement != Placement::None) out += QStringLiteral(" screen");
        if (f.control) out += u' ' + latin1(f.control);
        out += u'\n';
    }
    return out;
}

}  // namespace settings
