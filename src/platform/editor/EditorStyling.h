#pragma once
// What a highlighter sees of an editor control: the text by lines and positions (bytes of
// UTF-8), one style number per byte, one state number per line, the look of each style, and
// when styles are wanted. Scintilla asks for styles up to a position just before it shows
// text there; styling goes forward from a position set with startStyling().
#include <QColor>
#include <QObject>
#include <QPointer>
#include <string_view>

namespace platform {

class TSynEdit;

struct TextStyle {
    QColor fore, back;
    bool bold = false, italic = false, underline = false;
};

class EditorStyling final : public QObject {
    Q_OBJECT
public:
    explicit EditorStyling(TSynEdit& edit);

    // False once the editor is gone; then nothing else may be called.
    bool valid() const { return !m_edit.isNull(); }

    // --- the text ---
    long length() const;
    long lineCount() const;
    long lineOf(long position) const;
    long lineStart(long line) const;                     // length() for the line after the last
    long lineEnd(long line) const;                       // where the line's break begins
    std::string_view range(long start, long end) const;  // valid until the next change

    // --- styles and line states ---
    long endStyled() const;  // the text before it is styled
    // The next setStyles() starts here; everything from here on counts as unstyled.
    void startStyling(long position);
    // Styles the bytes from the styling position on, moving the position past them.
    void setStyles(std::string_view styles);
    int styleAt(long position) const;
    void clearStyles();  // every byte back to the default style
    int lineState(long line) const;
    void setLineState(long line, int state);
    // What Scintilla does before it paints the text up to position: asks for its styles.
    void styleTo(long position);

    // --- how a style looks ---
    TextStyle look(int style) const;
    TextStyle defaultLook() const;
    void setLook(int style, const TextStyle& look);

    // A document made for plain text has no room for styles: its text moves into one that
    // has, keeping selection, scroll position and the modified flag (not the undo history).
    // False when there is no memory for it.
    bool ensureStyleBytes();

signals:
    void styleNeeded(long position);  // styles are wanted up to position
    // Around every change of the text: before it with the length it will insert or delete,
    // after it with the lines it added (negative when it removed some).
    void aboutToChange(long position, long length, bool insert);
    void changed(long position, long length, bool insert, long linesAdded);

private:
    QPointer<TSynEdit> m_edit;
};

}  // namespace platform
