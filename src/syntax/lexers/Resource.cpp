// Windows resource scripts (.rc): the C preprocessor, C and C++ comments, resource types
// and the statements and options of dialogs, menus, accelerators and version blocks
// without case, strings with both "" and \ escapes.
#include "syntax/Language.h"

namespace syntax::lexers {
namespace {

constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic},
    {"Preprocessor", kBrown},
    {"Identifier"},
    {"ReservedWord", kNavy, Bold},
    {"Number", kBlue},
    {"Space"},
    {"String", kMaroon},
    {"Symbol"},
};

constexpr std::string_view kWords =
    // resource types
    "accelerators bitmap cursor dialog dialogex dlginclude font html icon menu menuex messagetable "
    "plugplay rcdata stringtable textinclude toolbar versioninfo vxd designinfo dlginit avi png "
    // statements and controls
    "begin end caption characteristics class exstyle language menuitem popup separator style "
    "version control ltext rtext ctext pushbutton defpushbutton pushbox edittext combobox listbox "
    "groupbox checkbox autocheckbox radiobutton autoradiobutton scrollbar state3 auto3state "
    "button fileversion productversion fileflagsmask fileflags fileos filetype filesubtype block "
    "value "
    // options
    "virtkey ascii noinvert alt shift checked grayed inactive menubarbreak menubreak help "
    "discardable moveable pure preload loadoncall fixed impure not";

constexpr Rule kRules[] = {
    directive("#", "Preprocessor", AtFirstNonBlank | Continuation),
    lineComment("//", "Comment"),
    block("/*", "*/", "Comment"),
    string("\"", "String", BackslashEscape | DoubledEscape, "L"),
    string("'", "String", BackslashEscape, "L"),
    number(HexPrefix | OctalLeadingZero | Fraction | Suffix, "Number"),
    keywords("ReservedWord", kWords, IgnoreCase),
};

}  // namespace

extern const Language Resource{
    .index = 51,
    .name = "Resource",
    .className = "TSynRCSyn",
    .attributeFile = "syn/res.ini",
    .filterName = "Resource files",
    .filterExtensions = ".rc",
    .attributes = kAttrs,
    .rules = kRules,
    .comments = "Comment",
    .strings = "String",
};

}  // namespace syntax::lexers
