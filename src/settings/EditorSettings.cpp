/*
 * Carries values between the settings record and a live editor. applyToEditor() pushes the whole
 * set, converting fonts and casting stored numbers to the editor's enums, while takeFromEditor()
 * reads back a smaller set and leaves the record's other fields alone. A new setting that the
 * editor can change itself therefore needs a line in both.
 */
#include "settings/EditorSettings.h"

#include "platform/editor/TSynEdit.h"

namespace settings {

// Stops the build when the default option set changes its value, so such a change has to be made
// here as well.
static_assert(kDefaultEditorOptions == 0x469459A);

platform::TFont toEditorFont(const FontSettings& f)
{
    // As the form's font takes them: name, charset, size, colour, height, orientation,
    // pitch, style; so the height, set after the size, decides the character size.
    platform::TFont t;
    t.Name = f.name;
    t.Charset = f.charset;
    t.SetSize(f.size);
    t.Color = f.color;
    if (f.height != 0) t.SetHeight(f.height);  // 0 is no height: the size stands
    t.Orientation = f.orientation;
    t.Pitch = f.pitch;
    t.Style = f.style;
    return t;
}

// The braces fill FontSettings by position, so this list must follow the order of its fields.
// Height and size are both carried over; on the way back a height other than 0 is set last.
FontSettings fromEditorFont(const platform::TFont& t)
{
    return {t.Charset, t.Pitch, t.Style, t.Color, t.Height, t.Orientation, t.Size, t.Name};
}

void applyToEditor(const Settings& s, platform::TSynEdit& edit)
{
    namespace p = platform;
    // Switching the highlight off passes clNone and leaves the chosen colour in the record, ready
    // for when it is switched on again.
    edit.SetActiveLineColor(s.activelinehighlight ? s.activelinecolor : p::clNone);
    edit.SetColor(s.color);
    edit.SetExtraLineSpacing(s.extralinespacing);
    edit.SetInsertCaret(p::TSynEditCaretType(s.insertcaret));
    edit.SetInsertMode(s.insertmode);
    edit.SetMaxScrollWidth(s.maxscrollwidth);
    edit.SetMaxUndo(s.maxundo);
    // The drop bit is cleared in a local copy, so the record keeps its own option set.
    p::TSynEditorOptions options = s.options;
    if (s.acceptdrag) options &= ~p::OptionBit(p::eoDropFiles);
    edit.SetOptions(options);
    edit.SetOverwriteCaret(p::TSynEditCaretType(s.overwritecaret));
    edit.SetReadOnly(s.readonly);
    edit.SetRightEdgeColor(s.rightedgecolor);
    edit.SetRightEdge(s.rightedge);
    edit.SetScrollHintColor(s.scrollhintcolor);
    edit.SetScrollHintFormat(s.scrollhintformat ? p::shfTopToBottom : p::shfTopLineOnly);
    edit.SetSelectionMode(p::TSynSelectionMode(s.selectionmode));
    edit.SetTabWidth(s.tabwidth);
    edit.SetWordWrap(s.wordwrap);
    edit.SetFont(toEditorFont(s.font));

    // The gutter belongs to the editor and is changed in place; it has a font of its own, separate
    // from the text font set above.
    p::TSynGutter& g = *edit.Gutter();
    g.SetAutoSize(s.gutter.autosize);
    g.SetBorderColor(s.gutter.bordercolor);
    g.SetBorderStyle(p::TSynGutterBorderStyle(s.gutter.borderstyle));
    g.SetColor(s.gutter.color);
    g.SetDigitCount(s.gutter.digitcount);
    g.SetGradient(s.gutter.gradient);
    g.SetGradientEndColor(s.gutter.gradientendcolor);
    g.SetGradientStartColor(s.gutter.gradientstartcolor);
    g.SetGradientSteps(s.gutter.gradientsteps);
    g.SetLeadingZeros(s.gutter.leadingzeros);
    g.SetLineNumberStart(s.gutter.linenumberstart);
    g.SetShowLineNumbers(s.gutter.showlinenumbers);
    g.SetUseFontStyle(s.gutter.usefontstyle);
    g.SetVisible(s.gutter.visible);
    g.SetWidth(s.gutter.width);
    g.SetZeroStart(s.gutter.zerostart);
    g.SetFont(toEditorFont(s.gutterfont));

    edit.SetSelectedColor(s.selback, s.selfore);
    edit.SetWordWrapGlyphMaskColor(s.wrapglyph.maskcolor);
    edit.SetWordWrapGlyphVisible(s.wrapglyph.visible);
}

// Colours, both fonts, the word-wrap glyph and the gutter's width and border style are not read
// back, so the record keeps its values for them. Pass a filled record, not an empty one, if the
// result is to be applied again.
void takeFromEditor(Settings& s, const platform::TSynEdit& edit)
{
    s.extralinespacing = edit.ExtraLineSpacing();
    s.insertcaret = edit.InsertCaret();
    s.insertmode = edit.InsertMode();
    s.maxscrollwidth = edit.MaxScrollWidth();
    s.maxundo = edit.MaxUndo();
    s.options = edit.Options();
    s.overwritecaret = edit.OverwriteCaret();
    s.rightedge = edit.RightEdge();
    s.readonly = edit.ReadOnly();
    s.selectionmode = edit.SelectionMode();
    // The record holds a bool for this format: top to bottom is true, and whatever else the editor
    // reports becomes false, which applyToEditor() turns into shfTopLineOnly.
    s.scrollhintformat = edit.ScrollHintFormat() == platform::shfTopToBottom;
    s.tabwidth = edit.TabWidth();
    s.wordwrap = edit.WordWrap();
    const platform::TSynGutter& g = *edit.Gutter();
    s.gutter.autosize = g.AutoSize();
    s.gutter.digitcount = g.DigitCount();
    s.gutter.gradient = g.Gradient();
    s.gutter.gradientsteps = g.GradientSteps();
    s.gutter.leadingzeros = g.LeadingZeros();
    s.gutter.linenumberstart = g.LineNumberStart();
    s.gutter.showlinenumbers = g.ShowLineNumbers();
    s.gutter.usefontstyle = g.UseFontStyle();
    s.gutter.visible = g.Visible();
    s.gutter.zerostart = g.ZeroStart();
}

}  // namespace settings
