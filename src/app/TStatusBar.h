#pragma once
// A status bar of fixed-width text panels, addressed by index.
#include <QStatusBar>
#include <QVector>

class QLabel;

class TStatusBar : public QStatusBar {
    Q_OBJECT
public:
    TStatusBar(const QVector<int>& widths, QWidget* parent = nullptr);
    QString PanelText(int index) const;
    void SetPanelText(int index, const QString& text);
    int PanelCount() const { return int(m_panels.size()); }

private:
    QVector<QLabel*> m_panels;
};
