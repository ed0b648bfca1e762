#pragma once
// The editor control's vocabulary, numbered as the settings and attribute files store it:
// colours, carets, selection modes, the gutter border, font pitch and style bits, and the
// editor options. Plain values only (Qt Core), so the settings and syntax libraries use the
// same definitions as the control without linking a widget.
#include <QtGlobal>

namespace platform::editor {

// 0x00BBGGRR, 0xFF0000nn for system colour nn (a role of the current palette), or clNone.
using TColor = qint32;
constexpr TColor rgb(int r, int g, int b)
{
    return TColor(r | (g << 8) | (b << 16));
}
constexpr TColor systemColor(int index)
{
    return TColor(0xFF000000u | unsigned(index));
}
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clBlack = 0;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clWindow = systemColor(5);
inline constexpr TColor clWindowText = systemColor(8);
inline constexpr TColor clHighlight = systemColor(13);
inline constexpr TColor clHighlightText = systemColor(14);
inline constexpr TColor clBtnFace = systemColor(15);
inline constexpr TColor clInfoBk = systemColor(24);
// System colours 0 .. 30 name a palette role; higher numbers name nothing.
inline constexpr int kSystemColorCount = 31;

// Whether a 32-bit value is one of the three colour forms above.
constexpr bool isColor(qint32 value)
{
    const quint32 u = quint32(value);
    return (u >> 24) == 0 || value == clNone ||
           ((u & 0xFFFFFF00u) == 0xFF000000u && (u & 0xFF) < kSystemColorCount);
}

enum TSynEditCaretType : int { ctVerticalLine = 0, ctHorizontalLine = 1, ctHalfBlock = 2, ctBlock = 3 };
// Also the position of the item in Options > Selection.
enum TSynSelectionMode : int { smNormal = 0, smLine = 1, smColumn = 2 };
enum TScrollHintFormat : int { shfTopLineOnly = 0, shfTopToBottom = 1 };
enum TSynGutterBorderStyle : int { gbsNone = 0, gbsMiddle = 1, gbsRight = 2 };
enum TFontPitch : int { fpDefault = 0, fpVariable = 1, fpFixed = 2 };
// Font and attribute style bits.
enum TFontStyle : int { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
inline constexpr int kFontStyleMask = fsBold | fsItalic | fsUnderline | fsStrikeOut;

// Bit i of the option set is option i.
enum TSynEditorOption : int {
    eoAltSetsColumnMode = 0,
    eoAutoIndent = 1,
    eoAutoSizeMaxScrollWidth = 2,
    eoDisableScrollArrows = 3,
    eoDragDropEditing = 4,
    eoDropFiles = 5,
    eoEnhanceHomeKey = 6,
    eoEnhanceEndKey = 7,
    eoGroupUndo = 8,
    eoHalfPageScroll = 9,
    eoHideShowScrollbars = 10,
    eoKeepCaretX = 11,
    eoNoCaret = 12,
    eoNoSelection = 13,
    eoRightMouseMovesCursor = 14,
    eoScrollByOneLess = 15,
    eoScrollHintFollows = 16,
    eoScrollPastEof = 17,
    eoScrollPastEol = 18,
    eoShowScrollHint = 19,
    eoShowSpecialChars = 20,
    eoSmartTabDelete = 21,
    eoSmartTabs = 22,
    eoSpecialLineDefaultFg = 23,
    eoTabIndent = 24,
    eoTabsToSpaces = 25,
    eoTrimTrailingSpaces = 26,
};
inline constexpr int kEditorOptionCount = 27;
using TSynEditorOptions = qint32;
inline constexpr TSynEditorOptions kAllEditorOptions = (TSynEditorOptions(1) << kEditorOptionCount) - 1;
constexpr TSynEditorOptions OptionBit(TSynEditorOption o)
{
    return TSynEditorOptions(1) << int(o);
}

}  // namespace platform::editor

// The control's own namespace speaks the same vocabulary.
namespace platform {
using namespace platform::editor;
}  // namespace platform
