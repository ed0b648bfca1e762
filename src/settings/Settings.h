#pragma once
// The settings record: one program-wide value per key of the settings file, named by its key.
// [general] and [editor] keys are plain members (settings::current().pasteaftercaret); the
// sections whose key names repeat elsewhere (wndpos, font, gutter, gutterfont, print,
// printmargins, wrapglyph) are members of the same name. The record knows no file and no
// widget.
#include <QString>
#include <QtGlobal>

#include "platform/editor/EditorTypes.h"

namespace settings {

// The editor's colours, enumerations and option bits, as the file stores them.
using namespace platform::editor;

// {AutoIndent, DisableScrollArrows, DragDropEditing, EnhanceEndKey, GroupUndo,
// HideShowScrollbars, RightMouseMovesCursor, ScrollHintFollows, ShowScrollHint,
// SmartTabDelete, SmartTabs, TrimTrailingSpaces}
constexpr qint32 kDefaultEditorOptions = 74007962;

// A font as the file stores it (sections font and gutterfont).
struct FontSettings {
    int charset{};  // Windows character-set number, 1 = default
    int pitch{};    // TFontPitch
    int style{};    // TFontStyle bits
    TColor color{};
    int height{};       // pixels; negative = character height. Decides the size: applied last
    int orientation{};  // tenths of a degree
    int size{};         // points
    QString name;
    bool operator==(const FontSettings&) const = default;
};

// Defaults, ranges and which keys are only read: the field table (SettingsFields.cpp). A
// default-constructed record holds every default.
struct Settings {
    Settings();

    // [wndpos]; left and top are centred on the work area when the file has none.
    struct WndPos {
        int height{};
        int left{};
        int top{};
        int width{};
        bool maximized{};
        bool operator==(const WndPos&) const = default;
    } wndpos;

    // [general]
    bool acceptdrag{};
    bool activelinehighlight{};
    bool pasteaftercaret{};
    bool scandropfolders{};
    bool scansubfolders{};
    bool statusbar{};
    bool synhighlight{};
    bool hidetotray{};
    int recent{};
    QString language;  // language file name without folder; empty = built-in texts

    // [editor]
    bool insertmode{};
    bool readonly{};
    bool scrollhintformat{};  // false: top line only; true: top to bottom
    bool wordwrap{};
    int insertcaret{};     // TSynEditCaretType
    int overwritecaret{};  // TSynEditCaretType
    int selectionmode{};   // TSynSelectionMode
    int extralinespacing{};
    int maxscrollwidth{};
    int maxundo{};
    qint32 options{};  // TSynEditorOption bits
    int rightedge{};
    int tabwidth{};
    TColor activelinecolor{};
    TColor color{};  // editor background
    TColor rightedgecolor{};
    TColor scrollhintcolor{};
    TColor selback{};
    TColor selfore{};

    // [font]: the editor font
    FontSettings font;

    // [gutter]
    struct Gutter {
        bool autosize{};
        bool gradient{};
        bool leadingzeros{};
        bool showlinenumbers{};
        bool usefontstyle{};
        bool visible{};
        bool zerostart{};
        int digitcount{};
        int gradientsteps{};
        int linenumberstart{};
        int borderstyle{};  // TSynGutterBorderStyle
        TColor bordercolor{};
        TColor color{};
        TColor gradientendcolor{};
        TColor gradientstartcolor{};
        int width{};  // pixels
        bool operator==(const Gutter&) const = default;
    } gutter;

    // [gutterfont]
    FontSettings gutterfont;

    // [print]
    struct Print {
        bool colors{};
        bool highlight{};
        bool linenumbers{};
        bool numbersinmargin{};
        bool operator==(const Print&) const = default;
    } print;

    // [printmargins], millimetres
    struct PrintMargins {
        double bottom{};
        double left{};
        double right{};
        double top{};
        bool operator==(const PrintMargins&) const = default;
    } printmargins;

    // [wrapglyph]
    struct WrapGlyph {
        TColor color{};  // background of printed pages
        int copies{};    // printed copies
        bool visible{};  // the editor's word-wrap glyph
        TColor maskcolor{};
        bool operator==(const WrapGlyph&) const = default;
    } wrapglyph;

    bool operator==(const Settings&) const = default;
};

// The program's record, filled by SettingsController::loadSettings.
Settings& current();

}  // namespace settings
