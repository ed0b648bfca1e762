/*
 * The controller opens the dialog on its command; the dialog remembers just the two child widgets
 * that are needed after construction.
 */
#pragma once
// Help > About: name, version, and three pages of text.
#include <QDialog>

#include "app/services/Controller.h"

class QLabel;
class QTabWidget;

namespace about {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
    void setPicture(const QIcon& icon);
    QTabWidget* pages() const { return m_pages; }

private:
    // Both widgets belong to the dialog through Qt's parent chain and are deleted with it.
    QLabel* m_picture;
    QTabWidget* m_pages;
};

class AboutController : public app::Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    void bindCommands(app::Commands& commands) override;
    void showAbout();
};

}  // namespace about
