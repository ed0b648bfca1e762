// Colours, fonts and the gutter of the editor control.
#include "platform/editor/TSynEditPrivate.h"

namespace platform {
using namespace detail;

// The value is read as 0x00BBGGRR, so 0x000080FF gives red 255, green 128 and blue 0. A top byte
// of 0xFF instead makes the low byte an index into the system colours below. clNone is tested
// before either reading and yields an invalid QColor, which callers detect with isValid() to
// choose their own fallback.
QColor ResolveColor(TColor color, const QPalette& palette)
{
    if (color == clNone) return {};
    const quint32 u = quint32(color);
    if ((u & 0xFF000000u) != 0xFF000000u)
        return QColor(int(u & 0xFF), int((u >> 8) & 0xFF), int((u >> 16) & 0xFF));
    using P = QPalette;
    struct Role {
        P::ColorGroup group;
        P::ColorRole role;
    };
    // The Windows system colour indices 0 to 30, each to the role that plays its part here.
    // clang-format off
    static constexpr Role kSystem[] = {
        {P::Active, P::Button},           // 0 scroll bar
        {P::Active, P::Dark},             // 1 desktop
        {P::Active, P::Highlight},        // 2 active caption
        {P::Active, P::Mid},              // 3 inactive caption
        {P::Active, P::Window},           // 4 menu
        {P::Active, P::Base},             // 5 window background
        {P::Active, P::Shadow},           // 6 window frame
        {P::Active, P::WindowText},       // 7 menu text
        {P::Active, P::Text},             // 8 window text
        {P::Active, P::HighlightedText},  // 9 caption text
        {P::Active, P::Button},           // 10 active border
        {P::Active, P::Button},           // 11 inactive border
        {P::Active, P::Mid},              // 12 application workspace
        {P::Active, P::Highlight},        // 13 highlight
        {P::Active, P::HighlightedText},  // 14 highlighted text
        {P::Active, P::Button},           // 15 button face
        {P::Active, P::Dark},             // 16 button shadow
        {P::Disabled, P::Text},           // 17 grey text
        {P::Active, P::ButtonText},       // 18 button text
        {P::Disabled, P::WindowText},     // 19 inactive caption text
        {P::Active, P::Light},            // 20 button highlight
        {P::Active, P::Shadow},           // 21 3D dark shadow
        {P::Active, P::Midlight},         // 22 3D light
        {P::Active, P::ToolTipText},      // 23 info text
        {P::Active, P::ToolTipBase},      // 24 info background
        {P::Active, P::Window},           // 25 (unused)
        {P::Active, P::Link},             // 26 hot light
        {P::Active, P::Highlight},        // 27 active caption gradient
        {P::Active, P::Mid},              // 28 inactive caption gradient
        {P::Active, P::Highlight},        // 29 menu highlight
        {P::Active, P::Window},           // 30 menu bar
    };
    // clang-format on
    const quint32 index = u & 0xFF;
    // The index is a whole byte and can reach 255, while the table ends at 30; larger ones take
    // the window colour instead of reading past the array. Rows are found by position alone, so
    // their order must not change.
    if (index >= std::size(kSystem)) return palette.color(P::Window);
    const Role& r = kSystem[index];
    // Active roles follow the widget's own colour group (active or inactive window).
    return r.group == P::Active ? palette.color(r.role) : palette.color(r.group, r.role);
}

// Size and Height are kept in step at a fixed 96 pixels per inch: 12 points store a Height of -16.
// The minus sign tells ToQFont that this is the pixel size itself, not a cell height.
void TFont::SetSize(int points)
{
    Size = points;
    Height = -int(muldiv(points, 96, 72));
}

// The inverse of SetSize: -16 gives 12 points. A positive height leaves a negative Size, which
// does no harm in ToQFont because a nonzero Height takes precedence there.
void TFont::SetHeight(int pixels)
{
    Height = pixels;
    Size = -int(muldiv(pixels, 72, 96));
}

// Height decides when it is nonzero; otherwise Size does, with 10 points standing in for a size of
// zero or less. The result is always set in pixels, and TSynEdit::applyFont depends on that when
// it reads pixelSize().
QFont TFont::ToQFont() const
{
    QFont f(Name);
    // Fixed or default pitch: a missing face falls back to a monospaced one.
    f.setStyleHint(Pitch == 1 ? QFont::AnyStyle : QFont::TypeWriter);
    if (Pitch == 2) f.setFixedPitch(true);
    int pixels = 0;
    if (Height < 0)
        pixels = -Height;
    else if (Height > 0) {
        // A positive height is the cell height, internal leading included.
        QFont probe = f;
        // The face is measured at 100 pixels and scaled in proportion. If ascent plus descent come
        // to 125 there, a Height of 20 gives 20 * 100 / 125 = 16 pixels.
        probe.setPixelSize(100);
        const QFontMetrics m(probe);
        pixels = std::max(1, int(std::lround(Height * 100.0 / std::max(1, m.ascent() + m.descent()))));
    } else
        pixels = int(muldiv(Size > 0 ? Size : 10, 96, 72));
    f.setPixelSize(std::max(1, pixels));
    f.setBold(Style & 1);
    f.setItalic(Style & 2);
    f.setUnderline(Style & 4);
    f.setStrikeOut(Style & 8);
    return f;
}

// --- the gutter ---

TSynGutter::TSynGutter(TSynEdit* edit) : QWidget(edit), m_edit(edit)
{
    setCursor(Qt::ArrowCursor);
}

// Each generated setter ignores an unchanged value, which spares a new layout and repaint. Setters
// that must limit their value are written out below.
#define GUTTER_SETTER(Name, member)                \
    void TSynGutter::Set##Name(decltype(member) v) \
    {                                              \
        if (member == v) return;                   \
        member = v;                                \
        changed();                                 \
    }
GUTTER_SETTER(AutoSize, m_autoSize)
GUTTER_SETTER(BorderColor, m_borderColor)
GUTTER_SETTER(BorderStyle, m_borderStyle)
GUTTER_SETTER(Color, m_color)
GUTTER_SETTER(Gradient, m_gradient)
GUTTER_SETTER(GradientEndColor, m_gradientEnd)
GUTTER_SETTER(GradientStartColor, m_gradientStart)
GUTTER_SETTER(LeadingZeros, m_leadingZeros)
GUTTER_SETTER(LineNumberStart, m_lineNumberStart)
GUTTER_SETTER(ShowLineNumbers, m_showLineNumbers)
GUTTER_SETTER(UseFontStyle, m_useFontStyle)
GUTTER_SETTER(Visible, m_visible)
GUTTER_SETTER(ZeroStart, m_zeroStart)
#undef GUTTER_SETTER

void TSynGutter::SetDigitCount(int v)
{
    m_digitCount = std::clamp(v, 1, 32);
    changed();
}

void TSynGutter::SetGradientSteps(int v)
{
    // Two is the least that works, since the painting divides by the number of steps less one.
    m_gradientSteps = std::max(v, 2);
    changed();
}

void TSynGutter::SetWidth(int v)
{
    // This width counts only while line numbers are hidden; with numbers shown, RealWidth works it
    // out from the digits.
    m_width = std::clamp(v, 0, 10000);
    changed();
}

void TSynGutter::SetFont(const TFont& f)
{
    m_font = f;
    changed();
}

// The geometry comes first because a property may alter the width. The explicit update is still
// needed: a new colour leaves the geometry as it was.
void TSynGutter::changed()
{
    m_edit->updateGutterGeometry();
    update();
}

// With automatic sizing, the last line's number sets the width and m_digitCount is the minimum.
// For 950 lines starting at 100 the last number is 1049, so four digits; m_zeroStart overrides the
// start number. This arithmetic must match FormatLineNumber.
int TSynGutter::digits(int lineCount) const
{
    if (!(m_visible && m_autoSize && m_showLineNumbers)) return m_digitCount;
    long n = lineCount;
    if (m_zeroStart)
        --n;
    else if (m_lineNumberStart > 1)
        n += m_lineNumberStart - 1;
    return std::max(int(QString::number(n).size()), m_digitCount);
}

QString TSynGutter::FormatLineNumber(int line, int lineCount) const
{
    long n = line;
    if (m_zeroStart)
        --n;
    else if (m_lineNumberStart > 1)
        n += m_lineNumberStart - 1;
    const int width = digits(lineCount);
    QString s = QStringLiteral("%1").arg(n, width);
    if (m_leadingZeros)
        for (int i = 0; i < width - 1 && s[i] == u' '; ++i) s[i] = u'0';
    return s;
}

// RealWidth measures with this font and paintEvent draws with it, so the reserved width fits the
// numbers.
QFont TSynGutter::paintFont() const
{
    return m_useFontStyle ? m_font.ToQFont() : m_edit->m_font.ToQFont();
}

// Zero makes updateGutterGeometry hide the widget and give the view the full width. The 2 extra
// pixels are the strip at the right edge where paintEvent draws the border.
int TSynGutter::RealWidth() const
{
    if (!m_visible) return 0;
    if (!m_showLineNumbers) return m_width;
    const int cw = QFontMetrics(paintFont()).horizontalAdvance(u'0');
    return kGutterLeftOffset + kGutterRightOffset + digits(std::max(1, m_edit->LinesCount())) * cw + 2;
}

void TSynGutter::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& pal = m_edit->palette();
    const int w = width(), h = height();
    const QColor face =
        ResolveColor(m_color, pal).isValid() ? ResolveColor(m_color, pal) : pal.color(QPalette::Button);
    if (m_gradient) {
        const QColor a = ResolveColor(m_gradientStart, pal), b = ResolveColor(m_gradientEnd, pal);
        // More bands than pixels would be wasted, yet at least two remain even in a very narrow
        // gutter, so the division below is never by zero.
        const int steps = std::max(2, std::min(m_gradientSteps, std::max(w, 2)));
        for (int i = 0; i < steps; ++i) {
            const double t = double(i) / (steps - 1);
            const QColor c = QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                                              float(a.greenF() + (b.greenF() - a.greenF()) * t),
                                              float(a.blueF() + (b.blueF() - a.blueF()) * t));
            // Each band ends where the next begins, so rounding leaves no gaps: 50 pixels in 8
            // steps give edges 0, 6, 12, 18, 25 and so on up to 50.
            const int x0 = int(qint64(w) * i / steps), x1 = int(qint64(w) * (i + 1) / steps);
            p.fillRect(x0, 0, x1 - x0, h, c);
        }
    } else {
        p.fillRect(rect(), face);
    }
    if (m_showLineNumbers) {
        const QFont font = paintFont();
        p.setFont(font);
        const TColor textColor = m_useFontStyle ? m_font.Color : m_edit->m_font.Color;
        const QColor pen = ResolveColor(textColor, pal);
        p.setPen(pen.isValid() ? pen : pal.color(QPalette::Text));
        const long first = m_edit->SendScintilla(SCI_GETFIRSTVISIBLELINE);
        // A row height of at least 1 guarantees that the loop below advances and ends.
        const int lh = std::max(1, int(m_edit->SendScintilla(SCI_TEXTHEIGHT, 0)));
        const long lines = m_edit->SendScintilla(SCI_GETLINECOUNT);
        const int count = std::max(1, m_edit->LinesCount());
        const int shown = m_edit->viewport()->height();  // not beside the horizontal scroll bar
        // A number whose line is only partly in view is cut where the view ends.
        p.setClipRect(0, 0, w, shown);
        for (long v = first, y = 0; y < shown; ++v, y += lh) {
            const long doc = m_edit->SendScintilla(SCI_DOCLINEFROMVISIBLE, v);
            if (doc >= lines) break;
            // A document line wrapped over rows 8 to 10 gets its number at row 8 only; the other
            // rows still advance y.
            if (m_edit->SendScintilla(SCI_VISIBLEFROMDOCLINE, doc) != v) continue;  // a wrapped row
            p.drawText(QRect(0, int(y), w - kGutterRightOffset - 2, lh), Qt::AlignRight | Qt::AlignVCenter,
                       FormatLineNumber(int(doc) + 1, count));
        }
    }
    // The border runs the full height, also beside the horizontal scroll bar where the numbers
    // were clipped.
    p.setClipping(false);
    if (m_borderStyle != gbsNone) {
        const QColor border = ResolveColor(m_borderColor, pal);
        if (m_borderStyle == gbsMiddle) {
            p.fillRect(w - 2, 0, 1, h, border);
            p.fillRect(w - 1, 0, 1, h, face);
        } else {
            p.fillRect(w - 1, 0, 1, h, border);
        }
    }
}

void TSynGutter::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    // The gutter and the view share the same top edge, so the mouse's y serves unchanged as a view
    // coordinate.
    const long line = m_edit->SendScintilla(
        SCI_LINEFROMPOSITION, m_edit->SendScintilla(SCI_POSITIONFROMPOINT, 0, long(e->position().y())));
    m_dragAnchorLine = int(line);
    // The selection runs to the start of the next line and so includes the line end. On the last
    // line, Scintilla returns the end of the document for the line after it.
    m_edit->SendScintilla(SCI_SETSEL, m_edit->SendScintilla(SCI_POSITIONFROMLINE, line),
                          m_edit->SendScintilla(SCI_POSITIONFROMLINE, line + 1));
    m_edit->setFocus(Qt::MouseFocusReason);
}

void TSynGutter::mouseMoveEvent(QMouseEvent* e)
{
    if (!(e->buttons() & Qt::LeftButton) || m_dragAnchorLine < 0) return;
    const long line = m_edit->SendScintilla(
        SCI_LINEFROMPOSITION, m_edit->SendScintilla(SCI_POSITIONFROMPOINT, 0, long(e->position().y())));
    auto start = [this](long l) { return m_edit->SendScintilla(SCI_POSITIONFROMLINE, l); };
    if (line >= m_dragAnchorLine)
        m_edit->SendScintilla(SCI_SETSEL, start(m_dragAnchorLine), start(line + 1));
    else
        m_edit->SendScintilla(SCI_SETSEL, start(m_dragAnchorLine + 1), start(line));
}

}  // namespace platform
