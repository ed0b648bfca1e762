// Scintilla's key map under the editor control: the menus own every shortcut.
#include "platform/editor/TSynEditPrivate.h"

namespace platform {

namespace {

// Scintilla's key code for a Qt key, as its Qt widget translates key presses; 0 for none.
int scintillaKey(int qtKey)
{
    switch (qtKey) {
        case Qt::Key_Down:
            return SCK_DOWN;
        case Qt::Key_Up:
            return SCK_UP;
        case Qt::Key_Left:
            return SCK_LEFT;
        case Qt::Key_Right:
            return SCK_RIGHT;
        case Qt::Key_Home:
            return SCK_HOME;
        case Qt::Key_End:
            return SCK_END;
        case Qt::Key_PageUp:
            return SCK_PRIOR;
        case Qt::Key_PageDown:
            return SCK_NEXT;
        case Qt::Key_Delete:
            return SCK_DELETE;
        case Qt::Key_Insert:
            return SCK_INSERT;
        case Qt::Key_Escape:
            return SCK_ESCAPE;
        case Qt::Key_Backspace:
            return SCK_BACK;
        case Qt::Key_Plus:
            return SCK_ADD;
        case Qt::Key_Minus:
            return SCK_SUBTRACT;
        case Qt::Key_Backtab:
        case Qt::Key_Tab:
            return SCK_TAB;
        case Qt::Key_Enter:
        case Qt::Key_Return:
            return SCK_RETURN;
        default:
            return qtKey < 0x01000000 ? qtKey : 0;  // characters pass as themselves
    }
}

struct KeyBinding {
    int key, modifiers, message;
};

// Scintilla's own key map without its Ctrl/Alt + character chords (Ctrl+D duplicates a
// line, Ctrl+L cuts one, Ctrl+U lowers case ...): commands come from the menus only.
// Navigation, deletion, Enter and Tab stay; menu shortcuts among them are cleared later.
constexpr int N = SCMOD_NORM, S = SCMOD_SHIFT, C = SCMOD_CTRL, A = SCMOD_ALT;
constexpr KeyBinding kKeyMap[] = {
    {SCK_DOWN, N, SCI_LINEDOWN},
    {SCK_DOWN, S, SCI_LINEDOWNEXTEND},
    {SCK_DOWN, C, SCI_LINESCROLLDOWN},
    {SCK_DOWN, A | S, SCI_LINEDOWNRECTEXTEND},
    {SCK_UP, N, SCI_LINEUP},
    {SCK_UP, S, SCI_LINEUPEXTEND},
    {SCK_UP, C, SCI_LINESCROLLUP},
    {SCK_UP, A | S, SCI_LINEUPRECTEXTEND},
    {SCK_LEFT, N, SCI_CHARLEFT},
    {SCK_LEFT, S, SCI_CHARLEFTEXTEND},
    {SCK_LEFT, C, SCI_WORDLEFT},
    {SCK_LEFT, C | S, SCI_WORDLEFTEXTEND},
    {SCK_LEFT, A | S, SCI_CHARLEFTRECTEXTEND},
    {SCK_RIGHT, N, SCI_CHARRIGHT},
    {SCK_RIGHT, S, SCI_CHARRIGHTEXTEND},
    {SCK_RIGHT, C, SCI_WORDRIGHT},
    {SCK_RIGHT, C | S, SCI_WORDRIGHTEXTEND},
    {SCK_RIGHT, A | S, SCI_CHARRIGHTRECTEXTEND},
    {SCK_HOME, N, SCI_VCHOME},
    {SCK_HOME, S, SCI_VCHOMEEXTEND},
    {SCK_HOME, C, SCI_DOCUMENTSTART},
    {SCK_HOME, C | S, SCI_DOCUMENTSTARTEXTEND},
    {SCK_HOME, A, SCI_HOMEDISPLAY},
    {SCK_HOME, A | S, SCI_VCHOMERECTEXTEND},
    {SCK_END, N, SCI_LINEEND},
    {SCK_END, S, SCI_LINEENDEXTEND},
    {SCK_END, C, SCI_DOCUMENTEND},
    {SCK_END, C | S, SCI_DOCUMENTENDEXTEND},
    {SCK_END, A, SCI_LINEENDDISPLAY},
    {SCK_END, A | S, SCI_LINEENDRECTEXTEND},
    {SCK_PRIOR, N, SCI_PAGEUP},
    {SCK_PRIOR, S, SCI_PAGEUPEXTEND},
    {SCK_PRIOR, A | S, SCI_PAGEUPRECTEXTEND},
    {SCK_NEXT, N, SCI_PAGEDOWN},
    {SCK_NEXT, S, SCI_PAGEDOWNEXTEND},
    {SCK_NEXT, A | S, SCI_PAGEDOWNRECTEXTEND},
    {SCK_DELETE, N, SCI_CLEAR},
    {SCK_DELETE, C, SCI_DELWORDRIGHT},
    {SCK_DELETE, C | S, SCI_DELLINERIGHT},
    {SCK_INSERT, N, SCI_EDITTOGGLEOVERTYPE},
    {SCK_INSERT, S, SCI_PASTE},
    {SCK_ESCAPE, N, SCI_CANCEL},
    {SCK_BACK, N, SCI_DELETEBACK},
    {SCK_BACK, S, SCI_DELETEBACK},
    {SCK_BACK, C, SCI_DELWORDLEFT},
    {SCK_BACK, A, SCI_UNDO},
    {SCK_BACK, C | S, SCI_DELLINELEFT},
    {SCK_TAB, N, SCI_TAB},
    {SCK_TAB, S, SCI_BACKTAB},
    {SCK_RETURN, N, SCI_NEWLINE},
    {SCK_RETURN, S, SCI_NEWLINE},
};

}  // namespace

void TSynEdit::initKeyMap()
{
    SendScintilla(SCI_CLEARALLCMDKEYS);
    for (const KeyBinding& b : kKeyMap)
        SendScintilla(SCI_ASSIGNCMDKEY, std::uintptr_t(b.key | (b.modifiers << 16)), b.message);
}

void TSynEdit::RemoveCharacterChords()
{
    // The key map holds none since initKeyMap(); a map filled again by someone else loses
    // them here.
    for (int key = Qt::Key_Space; key <= Qt::Key_AsciiTilde; ++key)
        for (int mods : {C, A, C | S, A | S, C | A, C | A | S})
            SendScintilla(SCI_CLEARCMDKEY, std::uintptr_t(key | (mods << 16)));
}

void TSynEdit::RemoveKeyBinding(const QKeySequence& key)
{
    if (key.isEmpty()) return;
    const QKeyCombination combined = key[0];
    const int code = scintillaKey(int(combined.key()));
    if (code == 0) return;
    const Qt::KeyboardModifiers m = combined.keyboardModifiers();
    int mods = 0;
    if (m & Qt::ShiftModifier) mods |= SCMOD_SHIFT;
    if (m & Qt::ControlModifier) mods |= SCMOD_CTRL;
    if (m & Qt::AltModifier) mods |= SCMOD_ALT;
    if (m & Qt::MetaModifier) return;  // Scintilla's widget leaves Meta keys to the window
    SendScintilla(SCI_CLEARCMDKEY, std::uintptr_t(code | (mods << 16)));
    // Shift+Tab arrives as Backtab with Shift; letters as upper case whatever Shift says.
}

}  // namespace platform
