#include "syntax/SynStyler.h"

#include <QPointer>
#include <algorithm>
#include <vector>

#include "platform/editor/EditorStyling.h"
#include "platform/editor/TSynEdit.h"

namespace syntax {
namespace {

using platform::TextStyle;

// Lines styled in one go; bounds the buffer when a far jump asks for much at once.
constexpr long kBatchBytes = 1 << 20;

// Built-in colours are chosen for a light background; on a dark one their lightness turns
// around, so navy becomes a light blue and green a pale green.
QColor forPalette(QColor c, bool dark)
{
    if (!dark || !c.isValid()) return c;
    float h, s, l, a;
    c.getHslF(&h, &s, &l, &a);
    return QColor::fromHslF(h, s, 1.0f - l, a);
}

class SynStyler final : public QObject, public TSynCustomHighlighter::Binding {
public:
    SynStyler(TSynCustomHighlighter& h, platform::TSynEdit& edit)
        : m_h(h), m_lexer(h.lexer()), m_edit(&edit), m_text(edit)
    {
        m_knownLength = length();
        connect(&m_text, &platform::EditorStyling::styleNeeded, this,
                [this](long position) { styleTo(position); });
        connect(&m_text, &platform::EditorStyling::aboutToChange, this,
                [this](long position, long length, bool insert) { beforeChange(position, length, insert); });
        connect(&m_text, &platform::EditorStyling::changed, this,
                [this](long position, long length, bool insert, long linesAdded) {
                    afterChange(position, length, insert, linesAdded);
                });
        connect(&edit, &platform::TSynEdit::viewChanged, this, [this] { applyStyles(); });
        connect(&edit, &platform::TSynEdit::documentReplaced, this, [this] { restart(); });
        applyStyles();
        restart();
    }

    ~SynStyler() override
    {
        if (!m_edit) return;
        disconnect(m_edit, nullptr, this, nullptr);
        disconnect(&m_text, nullptr, this, nullptr);
        // Back to the plain look: every style we used takes the default style's look.
        const TextStyle plain = m_text.defaultLook();
        for (int i = 0; i < m_lexer.styleCount(); ++i) m_text.setLook(scintillaStyle(i), plain);
        if (m_text.endStyled() > 0) m_text.clearStyles();
    }

    // Styles whole lines up to and including the one holding `position`.
    void styleTo(long position)
    {
        if (!m_edit || m_styling) return;
        const long len = length();
        const long endStyled = m_text.endStyled();
        if (endStyled >= std::min(position, len) && endStyled > 0) return;
        m_styling = true;
        ++m_passes;
        if (len != m_knownLength) dropTail();  // edits went by unseen (notifications were off)
        m_knownLength = len;
        const long lines = m_text.lineCount();
        long line = m_text.lineOf(endStyled);
        const long last = std::min(lines - 1, m_text.lineOf(std::min(position, len)));
        State state = line > 0 ? State(m_text.lineState(line - 1)) : 0;
        const auto eol = char(scintillaStyle(m_lexer.lineEndStyle()));
        while (line <= last) {
            const long start = lineStart(line);
            long batchEnd = line;
            while (batchEnd < last && lineStart(batchEnd + 1) - start < kBatchBytes) ++batchEnd;
            const long end = lineStart(batchEnd + 1);
            const char* text = m_text.range(start, end).data();
            m_styles.resize(std::size_t(end - start));
            bool jump = false;
            long l = line;
            for (; l <= batchEnd; ++l) {
                const long s = lineStart(l) - start;
                const long e = m_text.lineEnd(l) - start;
                const long next = lineStart(l + 1) - start;
                m_runs.clear();
                ++m_linesLexed;
                state = m_lexer.highlightLine(std::string_view(text + s, std::size_t(e - s)), state, m_runs);
                for (const Run& r : m_runs.items())
                    std::fill_n(m_styles.begin() + s + r.start, r.length, char(scintillaStyle(r.style)));
                std::fill(m_styles.begin() + e, m_styles.begin() + next, eol);
                const State old = State(m_text.lineState(l));
                m_text.setLineState(l, int(state));
                if (l >= m_goodFrom && l < m_goodTo) m_goodFrom = l + 1;
                if (m_goodFrom == l + 1 && m_goodTo > l + 1) {
                    if (state == old) {
                        jump = true;
                        ++l;
                        break;
                    }
                    ++m_goodFrom;  // the next line began in another state: it must be lexed again
                }
            }
            const long styledEnd = lineStart(l);
            m_text.startStyling(start);
            m_text.setStyles(std::string_view(m_styles.data(), std::size_t(styledEnd - start)));
            line = l;
            if (jump) {
                // The lines up to the end of the unchanged stretch keep their styles and states.
                line = m_goodTo;
                state = State(m_text.lineState(line - 1));
                m_text.startStyling(lineStart(line));
                dropTail();
            }
        }
        m_styling = false;
    }

    void applyStyles()
    {
        if (!m_edit) return;
        const QPalette& palette = m_edit->palette();
        const QColor text = m_edit->TextColor(), paper = m_edit->BackgroundColor();
        const bool dark = paper.lightnessF() < 0.5;
        const int fontStyle = m_edit->Font().Style;
        for (int i = 0; i < m_lexer.styleCount(); ++i) {
            const StyleInfo& info = m_lexer.style(i);
            // The language's own attributes come from the highlighter (and its attribute file);
            // those of an embedded language keep their built-in look.
            TColor fg = info.attribute->foreground, bg = info.attribute->background;
            std::uint8_t style = info.attribute->style;
            bool fgFile = false, bgFile = false;
            if (i < m_h.AttrCount()) {
                const TSynHighlighterAttributes& a = m_h.Attribute(i);
                fg = a.Foreground;
                bg = a.Background;
                style = a.Style;
                fgFile = a.ForegroundFromFile;
                bgFile = a.BackgroundFromFile;
            }
            QColor f = platform::ResolveColor(fg, palette), b = platform::ResolveColor(bg, palette);
            if (!fgFile) f = forPalette(f, dark);
            if (!bgFile) b = forPalette(b, dark);
            m_text.setLook(
                scintillaStyle(i),
                {f.isValid() ? f : text, b.isValid() ? b : paper, ((style | fontStyle) & Bold) != 0,
                 ((style | fontStyle) & Italic) != 0, ((style | fontStyle) & Underline) != 0});
        }
    }

    std::uint64_t lexedCount() const { return m_linesLexed; }
    void forget()
    {
        dropTail();
        m_before.valid = false;
        if (m_edit) m_knownLength = length();
    }

    int styleAt(long position) override
    {
        if (!m_edit) return -1;
        if (m_text.endStyled() <= position) styleTo(position);
        const int s = m_text.styleAt(position);
        return s < 32 ? s : s >= 40 ? s - 8 : -1;
    }

private:
    long length() const { return m_text.length(); }
    long lineStart(long line) const { return m_text.lineStart(line); }
    void dropTail() { m_goodFrom = m_goodTo = 0; }

    void restart()
    {
        dropTail();
        m_knownLength = length();
        m_text.startStyling(0);
    }

    // Keeps the stretch of lines known to be styled (and to end in their stored states) in
    // step with an edit, and the stored state before the first unchanged line right. Lines
    // are compared before and after the change, since an edit inside a CR LF pair moves the
    // line a position belongs to.
    void beforeChange(long position, long len, bool inserted)
    {
        if (m_styling) return;
        const long endStyled = m_text.endStyled();
        m_before.endLine = endStyled >= length() ? m_text.lineCount() : lineOf(endStyled);
        m_before.first = lineOf(position);
        m_before.last = lineOf(position + (inserted ? 0 : len));
        m_before.lastState = State(m_text.lineState(m_before.last));
        m_before.passes = m_passes;
        m_before.valid = true;
    }

    void afterChange(long position, long len, bool inserted, long linesAdded)
    {
        if (m_styling) return;
        const Before before = m_before;
        m_before.valid = false;
        // Scintilla counts the text before the change as styled, but a line's tokens depend
        // on all of it: the whole line must be lexed again.
        const long lineStartPos =
            lineStart(std::min(before.valid ? before.first : lineOf(position), lineOf(position)));
        if (m_text.endStyled() > lineStartPos) m_text.startStyling(lineStartPos);
        if (before.passes != m_passes) {
            // Scintilla asked for styles in the middle of the change (a scroll while the text
            // was changing): what was styled then is right, but nothing noted before is.
            m_knownLength = length();
            dropTail();
            return;
        }
        m_knownLength += inserted ? len : -len;
        const long newFirst = lineOf(position);
        const long newLast = lineOf(position + (inserted ? len : 0));
        const long delta = linesAdded;
        if (!before.valid || before.last + delta != newLast) {
            dropTail();  // an edit we did not see begin: trust no stored line
            return;
        }
        const long first = std::min(before.first, newFirst);
        // Lines styled before the edit that it left alone.
        long candFrom = newLast + 1, candTo = before.endLine + delta;
        if (before.endLine <= before.last + 1) candFrom = candTo = 0;
        // The known stretch, moved with the edit; of a stretch the edit cuts, the part after it.
        long from = m_goodFrom, to = m_goodTo;
        if (to > from && to > first) {
            from = from > before.last ? from + delta : newLast + 1;
            to += delta;
        }
        if (to <= from) from = to = 0;
        if (candTo > candFrom && (to <= from || from == candTo || from > candFrom)) {
            if (from == candTo) candTo = to;
            from = candFrom;
            to = candTo;
        }
        m_goodFrom = from;
        m_goodTo = to;
        // The first unchanged line was lexed starting in the state the last changed line
        // ended in before the edit.
        m_text.setLineState(newLast, int(before.lastState));
    }

    long lineOf(long position) const { return m_text.lineOf(position); }

    struct Before {
        long endLine = 0, first = 0, last = 0;
        State lastState = 0;
        std::uint64_t passes = 0;
        bool valid = false;
    };

    TSynCustomHighlighter& m_h;
    const Lexer& m_lexer;
    QPointer<platform::TSynEdit> m_edit;
    platform::EditorStyling m_text;
    Runs m_runs;
    std::vector<char> m_styles;
    long m_goodFrom = 0, m_goodTo = 0;  // lines [from, to) styled and unchanged since
    long m_knownLength = 0;
    Before m_before;
    bool m_styling = false;
    std::uint64_t m_linesLexed = 0;
    std::uint64_t m_passes = 0;  // styling passes, to notice one inside a change
};

}  // namespace

bool attachHighlighter(TSynCustomHighlighter& highlighter, platform::TSynEdit& edit)
{
    highlighter.SetBinding(nullptr);
    if (!platform::EditorStyling(edit).ensureStyleBytes()) return false;
    highlighter.SetBinding(std::make_unique<SynStyler>(highlighter, edit));
    return true;
}

void forgetStyledLines(TSynCustomHighlighter* highlighter)
{
    if (auto* styler = highlighter ? dynamic_cast<SynStyler*>(highlighter->binding()) : nullptr)
        styler->forget();
}

std::uint64_t linesLexed(TSynCustomHighlighter* highlighter)
{
    auto* styler = highlighter ? dynamic_cast<SynStyler*>(highlighter->binding()) : nullptr;
    return styler ? styler->lexedCount() : 0;
}

int lexerStyleAt(TSynCustomHighlighter* highlighter, long position)
{
    auto* styler = highlighter ? dynamic_cast<SynStyler*>(highlighter->binding()) : nullptr;
    return styler ? styler->styleAt(position) : -1;
}

}  // namespace syntax
