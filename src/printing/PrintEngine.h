#pragma once
// Our print engine: lays out and paints the document's pages with QPainter, on a printer
// or, scaled, in the preview. Pagination is PageLayout's; this adds the font, the colours
// and the painting.
#include <QFont>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/editor/TSynEdit.h"
#include "printing/DocumentText.h"
#include "printing/PageLayout.h"
#include "printing/PrintOptions.h"
#include "syntax/Highlighter.h"

class QPainter;
class QPrinter;

namespace printing {

// What a job takes from the editor when it starts; it keeps no reference to the editor.
struct PrintSource {
    DocumentText text;
    platform::TFont font;
    int tabWidth = 8;
    const syntax::Lexer* lexer = nullptr;                       // null: the editor has no highlighter
    std::vector<syntax::TSynHighlighterAttributes> attributes;  // the highlighter's, by style
};
// The whole document (or, with selectedOnly, the selection), the editor's font and tab
// width, and the highlighter attached to it, if any.
PrintSource sourceFromEditor(platform::TSynEdit& edit, const syntax::TSynCustomHighlighter* highlighter,
                             bool selectedOnly = false);

enum class PrintOutcome { Printed, Cancelled, Failed };

class PrintEngine {
public:
    PrintEngine(PrintOptions options, PrintSource source);
    ~PrintEngine();

    const PrintOptions& options() const { return m_options; }
    // Lays the pages out for a paper of that many device pixels at that resolution; counting
    // starts again.
    void setPage(QSizeF paperPixels, double dpiX, double dpiY);
    void setPage(const QPrinter& printer);
    const PageGeometry& geometry() const { return m_geometry; }
    // The paper's real size, for showing it at a scale.
    QSizeF paperInches() const
    {
        return {m_geometry.paper.width() / m_dpiX, m_geometry.paper.height() / m_dpiY};
    }
    Paginator& pages() { return *m_paginator; }
    // The font text is set in, at the device's size, and the width of "N: " for the last line.
    const QFont& font() const { return m_font; }
    double lineNumberWidth() const { return m_numberWidth; }

    // Paints page `index` (0-based, known to pages()) in device pixels from the paper's corner.
    void paintPage(QPainter& painter, int index);

    // Prints all pages, copies times, as one job on `printer` (set to full-page and one
    // printer-made copy: the copies are ours). progress(done, total) is called while
    // counting (total 0) and after each page; false cancels the job between pages.
    PrintOutcome print(QPrinter& printer, const std::function<bool(int done, int total)>& progress = {},
                       QString* error = nullptr);

private:
    struct Look {
        QColor foreground;
        QColor background;  // invalid: the page's
        int fontStyle = 0;  // bold 1, italic 2, underline 4, strike-out 8
    };
    Look lookOf(int style) const;
    const QFont& styledFont(int fontStyle);
    void paintRow(QPainter& p, const Row& row, std::string_view line, const std::vector<syntax::Run>& runs,
                  double y);

    PrintOptions m_options;
    PrintSource m_source;
    std::unique_ptr<TextMeasure> m_measure;
    std::unique_ptr<Paginator> m_paginator;
    PageGeometry m_geometry;
    QFont m_font;
    QFont m_styledFonts[16];
    bool m_styledReady[16] = {};
    double m_ascent = 0;
    double m_dpiX = 96, m_dpiY = 96;
    double m_numberWidth = 0;
    QColor m_paper, m_text;
    std::vector<Look> m_looks;
};

}  // namespace printing
