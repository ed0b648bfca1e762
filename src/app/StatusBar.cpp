#include "app/StatusBar.h"

#include <QLabel>

namespace app {

StatusBar::StatusBar(const QVector<int>& widths, QWidget* parent) : QStatusBar(parent)
{
    setFixedHeight(19 + 4);
    setSizeGripEnabled(true);
    for (int w : widths) {
        auto* label = new QLabel(this);
        label->setFixedWidth(w);
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        label->setContentsMargins(3, 0, 3, 0);
        addWidget(label);
        m_panels << label;
    }
}

QString StatusBar::panelText(int index) const
{
    return index >= 0 && index < m_panels.size() ? m_panels[index]->text() : QString();
}

void StatusBar::setPanelText(int index, const QString& text)
{
    if (index < 0 || index >= m_panels.size() || m_panels[index]->text() == text) return;
    QLabel* panel = m_panels[index];
    panel->setText(text);
    // A panel grows to show its whole text ("UTF-16 little endian", a translated mode name)
    // and never shrinks back, so the panels do not jump about while one types.
    const QMargins margins = panel->contentsMargins();
    const int needed = panel->fontMetrics().horizontalAdvance(text) + margins.left() + margins.right() +
                       2 * panel->frameWidth() + 2 * panel->margin() + 2;
    if (needed > panel->width()) panel->setFixedWidth(needed);
}

}  // namespace app
