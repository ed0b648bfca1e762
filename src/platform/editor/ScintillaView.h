#pragma once
// The Scintilla widget inside the editor control. Only the files of src/platform/editor see
// it: everything else talks to TSynEdit. Its events go to the control first, which lets
// Scintilla's own handling run (the base* calls) when it has nothing to add.
#include <ScintillaEditBase.h>

namespace platform {
class TSynEdit;
}

namespace platform::detail {

class ScintillaView final : public ScintillaEditBase {
    Q_OBJECT
public:
    ScintillaView(TSynEdit& owner, QWidget* parent);
    TSynEdit& owner() const { return m_owner; }

    void baseKeyPress(QKeyEvent* e) { ScintillaEditBase::keyPressEvent(e); }
    void baseInputMethod(QInputMethodEvent* e) { ScintillaEditBase::inputMethodEvent(e); }
    void baseMousePress(QMouseEvent* e) { ScintillaEditBase::mousePressEvent(e); }
    void baseDragEnter(QDragEnterEvent* e) { ScintillaEditBase::dragEnterEvent(e); }
    void baseDragMove(QDragMoveEvent* e) { ScintillaEditBase::dragMoveEvent(e); }
    void baseDrop(QDropEvent* e) { ScintillaEditBase::dropEvent(e); }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    TSynEdit& m_owner;
};

}  // namespace platform::detail
