#pragma once
// The settings record: one program-wide value per key of the settings file, named by its key.
// [general] and [editor] keys are plain members (settings::current().pasteaftercaret); the
// sections whose key names repeat elsewhere (wndpos, font, gutter, gutterfont, print,
// printmargins, wrapglyph) are members of the same name. Every default is the one a fresh
// program starts with; the record knows no file and no widget.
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
    int charset = 1;  // Windows character-set number, 1 = default
    int pitch = fpDefault;
    int style = 0;  // TFontStyle bits
    TColor color = clWindowText;
    int height = -13;     // pixels; negative = character height. Decides the size: applied last
    int orientation = 0;  // tenths of a degree
    int size = 10;        // points
    QString name = QStringLiteral("Courier New");
    bool operator==(const FontSettings&) const = default;
};

struct Settings {
    // [wndpos]; left and top are centred on the work area when the file has none.
    struct WndPos {
        int height = 450;
        int left = 0;
        int top = 0;
        int width = 600;
        bool maximized = false;
        bool operator==(const WndPos&) const = default;
    } wndpos;

    // [general]
    bool acceptdrag = true;
    bool activelinehighlight = true;
    bool pasteaftercaret = false;
    bool scandropfolders = true;
    bool scansubfolders = true;
    bool statusbar = true;
    bool synhighlight = false;
    bool hidetotray = false;
    int recent = 10;
    QString language;  // language file name without folder; empty = built-in texts

    // [editor]
    bool insertmode = true;
    bool readonly = false;
    bool scrollhintformat = true;  // false: top line only; true: top to bottom
    bool wordwrap = false;
    int insertcaret = ctVerticalLine;
    int overwritecaret = ctBlock;
    int selectionmode = smNormal;
    int extralinespacing = 0;
    int maxscrollwidth = 1024;
    int maxundo = 1024;
    qint32 options = kDefaultEditorOptions;
    int rightedge = 80;
    int tabwidth = 8;
    TColor activelinecolor = clInfoBk;  // read only
    TColor color = clWindow;            // read only; editor background
    TColor rightedgecolor = clSilver;   // read only
    TColor scrollhintcolor = clInfoBk;  // read only
    TColor selback = clHighlight;       // read only
    TColor selfore = clHighlightText;   // read only

    // [font]: the editor font
    FontSettings font;

    // [gutter]
    struct Gutter {
        bool autosize = true;
        bool gradient = true;
        bool leadingzeros = false;
        bool showlinenumbers = true;
        bool usefontstyle = true;
        bool visible = true;
        bool zerostart = false;
        int digitcount = 4;
        int gradientsteps = 48;
        int linenumberstart = 1;
        int borderstyle = gbsMiddle;           // read only
        TColor bordercolor = clWindow;         // read only
        TColor color = clBtnFace;              // read only
        TColor gradientendcolor = clBtnFace;   // read only
        TColor gradientstartcolor = clWindow;  // read only
        int width = 30;                        // read only; pixels
        bool operator==(const Gutter&) const = default;
    } gutter;

    // [gutterfont]: all keys read only
    FontSettings gutterfont{1, fpDefault, 0, clBlack, -11, 0, 8, QStringLiteral("Courier New")};

    // [print]
    struct Print {
        bool colors = true;
        bool highlight = true;
        bool linenumbers = false;
        bool numbersinmargin = false;  // read only
        bool operator==(const Print&) const = default;
    } print;

    // [printmargins], millimetres
    struct PrintMargins {
        double bottom = 10.0;
        double left = 10.0;
        double right = 10.0;
        double top = 10.0;
        bool operator==(const PrintMargins&) const = default;
    } printmargins;

    // [wrapglyph]
    struct WrapGlyph {
        TColor color = clWhite;     // background of printed pages
        int copies = 1;             // printed copies
        bool visible = true;        // read only; the editor's word-wrap glyph
        TColor maskcolor = clNone;  // read only
        bool operator==(const WrapGlyph&) const = default;
    } wrapglyph;

    bool operator==(const Settings&) const = default;
};

// The program's record, filled by MyLoadSettings.
Settings& current();

}  // namespace settings
