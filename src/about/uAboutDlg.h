#pragma once
#include <QDialog>

class QTabWidget;

// The About box: name, version, and three pages of text.
class TAbout : public QDialog {
    Q_OBJECT
public:
    explicit TAbout(QWidget* parent = nullptr);
    void SetPicture(const QIcon& icon);
    QTabWidget* Pages() const { return m_pages; }

private:
    class QLabel* m_picture;
    QTabWidget* m_pages;
};
