#include "platform/editor/ScintillaView.h"

#include <QKeyEvent>

#include "platform/editor/TSynEdit.h"

namespace platform::detail {

ScintillaView::ScintillaView(TSynEdit& owner, QWidget* parent) : ScintillaEditBase(parent), m_owner(owner) {}

void ScintillaView::keyPressEvent(QKeyEvent* e)
{
    m_owner.handleKey(e);
    // Handled here or not, a key must not travel on to the control that holds this view:
    // it would run through the same handling a second time.
    e->accept();
}

void ScintillaView::inputMethodEvent(QInputMethodEvent* e)
{
    m_owner.handleInputMethod(e);
}

void ScintillaView::mousePressEvent(QMouseEvent* e)
{
    m_owner.handleMousePress(e);
}

void ScintillaView::paintEvent(QPaintEvent* e)
{
    if (m_owner.blinkInPlace(e)) return;
    m_owner.m_painting = e->region();
    ScintillaEditBase::paintEvent(e);
    m_owner.m_painting = QRegion();
    m_owner.paintCaret(e);
}

void ScintillaView::focusInEvent(QFocusEvent* e)
{
    ScintillaEditBase::focusInEvent(e);
    m_owner.handleFocus(true);
}

void ScintillaView::focusOutEvent(QFocusEvent* e)
{
    ScintillaEditBase::focusOutEvent(e);
    m_owner.handleFocus(false);
}

void ScintillaView::dragEnterEvent(QDragEnterEvent* e)
{
    m_owner.handleDragEnter(e);
}

void ScintillaView::dragMoveEvent(QDragMoveEvent* e)
{
    m_owner.handleDragMove(e);
}

void ScintillaView::dropEvent(QDropEvent* e)
{
    m_owner.handleDrop(e);
}

}  // namespace platform::detail
