#pragma once
// What a print job is told besides the text: the stored print settings, the title, and
// the small rules of the page-setup dialog and the preview's zoom.
#include <QString>

#include "platform/editor/EditorTypes.h"

namespace settings {
struct Settings;
}

namespace printing {

using platform::editor::TColor;

struct Margins {  // millimetres, measured from the paper's edges
    double left = 10, top = 10, right = 10, bottom = 10;
    bool operator==(const Margins&) const = default;
};

struct PrintOptions {
    TColor background = 0xFFFFFF;  // fills each page's text area first
    bool colors = true;            // attribute colours; otherwise the font's colour throughout
    bool highlight = true;         // attribute styles (and colours) at all
    bool lineNumbers = false;
    bool lineNumbersInMargin = false;  // numbers stand in the left margin, text keeps its place
    Margins margins;
    int copies = 1;             // whole sequences of all pages, within one job
    bool selectedOnly = false;  // the selection instead of the whole document
    QString title;              // names the job
    bool wrap = true;           // long lines continue on further printed lines
};

// The job every print and preview builds: the stored settings, the document's path as
// title, the whole document, wrapping on.
PrintOptions optionsFromSettings(const settings::Settings& s, const QString& title);

// The page-setup dialog works in hundredths of a millimetre: a stored margin goes in
// rounded to the nearest hundredth and comes back divided by 100.
int marginToDialog(double millimetres);
double marginFromDialog(int hundredths);
// The same rounding for a dialog that answers in millimetres.
double roundedMargin(double millimetres);

// The preview's scale, in percent of the page's real size.
inline constexpr int kZoomSteps[] = {25, 50, 100, 200, 400};
// A left click doubles the scale up to 400 %, any other button halves it down to 25 %.
int zoomAfterClick(int percent, bool leftButton);

}  // namespace printing
