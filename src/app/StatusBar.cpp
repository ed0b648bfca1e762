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
    if (index >= 0 && index < m_panels.size() && m_panels[index]->text() != text)
        m_panels[index]->setText(text);
}

}  // namespace app
