/*
 * Builds and shows the About box. The controller binds its command to showAbout, which creates a
 * fresh dialog on the stack each time, has its texts translated, gives it the main window's icon
 * and hands it to the prompter to run. The constructor lays out all the widgets with English
 * texts, so translation has to come after it. No state is kept between two openings.
 */
#include "about/AboutDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/services/Commands.h"
#include "app/services/Prompter.h"
#include "app/services/WindowServices.h"

namespace about {
namespace {

// The page is made without a parent: QTabWidget::addTab takes ownership, so a page that is never
// added to a tab would leak.
QWidget* textPage(const QString& html)
{
    auto* page = new QTextBrowser;
    // Without this a clicked web link would make the browser try to load the target as its own
    // page instead of passing it to the desktop.
    page->setOpenExternalLinks(true);
    page->setHtml(html);
    return page;
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About"));
    // Stays empty until setPicture is called.
    m_picture = new QLabel(this);
    auto* name = new QLabel(QStringLiteral("<b>Norvane text editor</b>"), this);
    auto* version = new QLabel(QStringLiteral("version 2.1.0.91"), this);
    auto* heading = new QVBoxLayout;
    heading->addWidget(name);
    heading->addWidget(version);
    auto* top = new QHBoxLayout;
    top->addWidget(m_picture);
    top->addLayout(heading, 1);

    m_pages = new QTabWidget(this);
    m_pages->addTab(
        textPage(QStringLiteral("<p>Norvane is a fast plain-text editor: one document a window, every "
                                "encoding kept exactly, large files opened at once.</p>"
                                "<p>Built with Qt, Scintilla and ICU.</p>")),
        QStringLiteral("About"));
    m_pages->addTab(textPage(QStringLiteral("<p>Thanks to the authors of Scintilla, of Qt and of ICU, "
                                            "whose work this editor stands on, and to everyone who reports a "
                                            "problem.</p>")),
                    QStringLiteral("Thanks"));
    m_pages->addTab(
        textPage(QStringLiteral("<p>Norvane is free software: you may use, copy, change and give it "
                                "away. It comes without any warranty.</p>"
                                "<p>Qt is used under the GNU GPL version 3, ICU under the Unicode "
                                "licence, Scintilla under its own licence: Copyright 1998-2021 by "
                                "Neil Hodgson, all rights reserved; permission to use, copy, modify "
                                "and distribute it is granted without fee, and it comes without any "
                                "warranty.</p>")),
        QStringLiteral("Licence"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setDefault(true);  // Enter presses it; Escape rejects the dialog, which also closes it
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_pages, 1);
    layout->addWidget(buttons);
    resize(420, 320);
}

void AboutDialog::setPicture(const QIcon& icon)
{
    // QIcon may return a pixmap smaller than 48 by 48 but does not scale one up; a null icon
    // leaves the label blank.
    m_picture->setPixmap(icon.pixmap(48, 48));
}

void AboutController::bindCommands(app::Commands& commands)
{
    // The lambda keeps a bare this, so the controller must still exist whenever the command runs.
    commands.bind("N50", [this] { showAbout(); });
}

void AboutController::showAbout()
{
    AboutDialog about(&m_window.window());
    m_window.translator().translateDialog(about);
    about.setPicture(m_window.window().windowIcon());
    m_window.prompter().execDialog(about);
}

}  // namespace about
