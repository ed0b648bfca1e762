/*
 * Builds a print job's options from the stored settings and does the arithmetic for dialog margins
 * and preview zoom.
 */
#include "printing/PrintOptions.h"

#include <algorithm>
#include <cmath>

#include "settings/Settings.h"

namespace printing {

PrintOptions optionsFromSettings(const settings::Settings& s, const QString& title)
{
    PrintOptions o;
    o.background = s.wrapglyph.color;
    o.colors = s.print.colors;
    o.highlight = s.print.highlight;
    o.lineNumbers = s.print.linenumbers;
    o.lineNumbersInMargin = s.print.numbersinmargin;
    o.margins = {s.printmargins.left, s.printmargins.top, s.printmargins.right, s.printmargins.bottom};
    o.copies = s.wrapglyph.copies;
    o.selectedOnly = false;
    o.title = title;
    o.wrap = true;
    return o;
}

int marginToDialog(double millimetres)
{
    // 10.256 mm becomes 1025.6, then 1026, which marginFromDialog turns into 10.26.
    const double v = std::round(millimetres * 100.0);
    return int(std::clamp(v, -2.0e9, 2.0e9));  // a wild value in the file must not overflow
}

double marginFromDialog(int hundredths)
{
    return hundredths / 100.0;
}

double roundedMargin(double millimetres)
{
    return marginFromDialog(marginToDialog(millimetres));
}

int zoomAfterClick(int percent, bool leftButton)
{
    // The limits apply to the result: 400 stays 400, and 30 would halve to 15 but gives 25.
    return leftButton ? std::min(percent * 2, 400) : std::max(percent / 2, 25);
}

}  // namespace printing
