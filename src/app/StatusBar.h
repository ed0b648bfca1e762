#pragma once
// A status bar of text panels, addressed by index: each as wide as given, or as its text needs.
#include <QStatusBar>
#include <QVector>

class QLabel;

namespace app {

class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    // The panels of the main window: caret, insert mode, size, encoding.
    enum Panel { CaretPanel = 0, ModePanel = 1, SizePanel = 2, EncodingPanel = 3 };

    StatusBar(const QVector<int>& widths, QWidget* parent = nullptr);
    QString panelText(int index) const;
    void setPanelText(int index, const QString& text);
    int panelCount() const { return int(m_panels.size()); }

private:
    QVector<QLabel*> m_panels;
};

}  // namespace app
