/*
 * Frames a page preview with a tool bar, a zoom menu and a status line, and turns commands into
 * calls on the preview. buildActions makes the actions from the kCommands table, and the
 * constructor puts them on the bar. Each action keeps its full hint as a property; applyHints
 * splits it in the constructor and again on each show, so a hint replaced in between takes effect.
 * The zoom button, its menu and mouse clicks all go through zoomTo, while page changes come back
 * as a signal that refreshes the page label.
 */
#include "printing/PrintPreviewDialog.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "printing/PagePreview.h"
#include "printing/PrintEngine.h"
#include "printing/PrintOptions.h"
#include "settings/MessageTable.h"

namespace printing {

namespace {

struct CommandRow {
    const char* name;
    int tag;           // finds the hint in a language file
    const char* hint;  // tool tip "|" status-bar text
    const char* shortcut;
};
// The rows must stand in the order of the Command values, which index this table and m_actions
// alike; a misplaced row would give a command another one's hint and shortcut.
constexpr CommandRow kCommands[] = {
    {"FirstCmd", 3001, "First|Go to first page", "Alt+F"},
    {"PrevCmd", 3002, "Previous|Go to previous page", "Alt+P"},
    {"NextCmd", 3003, "Next|Go to next page", "Alt+N"},
    {"LastCmd", 3004, "Last|Go to last page", "Alt+L"},
    {"ZoomCmd", 3005, "Zoom|Zoom In/Out", "Alt+Z"},
    {"PrintCmd", 3006, "Print|Print the document", "Ctrl+P"},
    {"CloseCmd", 3007, "Close|Close Print Preview", "Esc"},
};

// Pictures drawn here where the desktop's icon theme has none to offer.
QIcon drawnIcon(PrintPreviewDialog::Command c)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    // Zoom gets a lens with a handle, anything else a printer; iconFor asks for these two only.
    if (c == PrintPreviewDialog::Zoom) {
        p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
        p.setPen(QPen(Qt::black, 2.5));
        p.drawLine(QPointF(9.5, 9.5), QPointF(14.5, 14.5));
    } else {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(1.5, 6.5, 13, 6));
        // Drawn last so that the white sheet covers the lower edge of the grey body.
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 10.5, 7, 4));
    }
    return QIcon(pm);
}

QIcon iconFor(PrintPreviewDialog::Command c, const QStyle& style)
{
    switch (c) {
        case PrintPreviewDialog::First:
            return style.standardIcon(QStyle::SP_MediaSkipBackward);
        case PrintPreviewDialog::Previous:
            return style.standardIcon(QStyle::SP_ArrowLeft);
        case PrintPreviewDialog::Next:
            return style.standardIcon(QStyle::SP_ArrowRight);
        case PrintPreviewDialog::Last:
            return style.standardIcon(QStyle::SP_MediaSkipForward);
        case PrintPreviewDialog::Zoom:
            return QIcon::fromTheme(QStringLiteral("zoom-in"), drawnIcon(c));
        case PrintPreviewDialog::Print:
            return QIcon::fromTheme(QStringLiteral("document-print"), drawnIcon(c));
        default:
            return style.standardIcon(QStyle::SP_DialogCloseButton);
    }
}

}  // namespace

// Puts the printer's name in the first two "%s" places; a third would stay as it is. The search
// goes on behind the inserted name, so a "%s" within the name itself is not filled. "Print|Print
// on %s" with "Laser" gives "Print|Print on Laser", and a hint without "%s" comes back unchanged.
QString hintWithPrinter(QString hint, const QString& printer)
{
    for (int i = 0, at = 0; i < 2; ++i) {
        at = int(hint.indexOf(QStringLiteral("%s"), at));
        if (at < 0) break;
        hint.replace(at, 2, printer);
        at += int(printer.size());
    }
    return hint;
}

PrintPreviewDialog::PrintPreviewDialog(PrintEngine& engine, QWidget* parent)
    : QDialog(parent), m_engine(engine)
{
    setObjectName(QStringLiteral("PrintPreviewDlg"));
    setProperty("translationSection", QStringLiteral("PrintPreviewDlg"));
    setWindowTitle(QStringLiteral("Print preview"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    setWindowState(Qt::WindowMaximized);
    resize(900, 700);  // what it returns to from maximised

    // The preview must exist before buildActions connects actions to it, and buildActions must run
    // before the bar takes its actions and the zoom menu.
    m_preview = new PagePreview(this);
    m_preview->setObjectName(QStringLiteral("EditPreview"));
    buildActions();

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setIconSize(QSize(16, 16));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setContentsMargins(5, 0, 0, 0);
    for (int c = 0; c < CommandCount; ++c) {
        if (c == Zoom || c == Print || c == Close) bar->addSeparator();
        bar->addAction(m_actions[c]);
        // The bar creates the button for an action itself, so it is fetched back here to be sized
        // and, for Zoom, to get its menu.
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(m_actions[c]))) {
            button->setMinimumSize(24, 23);
            if (c == Zoom) {
                button->setMenu(m_zoomMenu);
                button->setPopupMode(QToolButton::MenuButtonPopup);
            }
        }
    }

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatBar"));
    status->setSizeGripEnabled(false);
    m_hint = new QLabel(status);
    m_hint->setFixedWidth(400);
    m_pageLabel = new QLabel(status);
    m_pageLabel->setMinimumWidth(100);  // "Page: 36407/36407" still fits
    status->addWidget(m_hint);
    status->addWidget(m_pageLabel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_preview, 1);
    layout->addWidget(status);

    connect(m_preview, &PagePreview::pageChanged, this, &PrintPreviewDialog::showPageIndicator);
    // Each click starts from the present scale: at 100, the left button gives 200 and any other
    // gives 50.
    connect(m_preview, &PagePreview::mousePressed, this, [this](Qt::MouseButton b) {
        zoomTo(zoomAfterClick(m_preview->scalePercent(), b == Qt::LeftButton));
    });
    applyHints();
}

void PrintPreviewDialog::buildActions()
{
    for (int c = 0; c < CommandCount; ++c) {
        const CommandRow& row = kCommands[c];
        auto* a = new QAction(this);
        a->setObjectName(QString::fromLatin1(row.name));
        a->setProperty("tag", row.tag);
        // The whole hint is kept: a translation replaces it, and the window splits it on showing.
        a->setProperty("hint", QString::fromLatin1(row.hint));
        a->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
        a->setIcon(iconFor(Command(c), *style()));
        m_actions[c] = a;
    }
    connect(m_actions[First], &QAction::triggered, m_preview, &PagePreview::firstPage);
    connect(m_actions[Previous], &QAction::triggered, m_preview, &PagePreview::previousPage);
    connect(m_actions[Next], &QAction::triggered, m_preview, &PagePreview::nextPage);
    connect(m_actions[Last], &QAction::triggered, m_preview, &PagePreview::lastPage);
    // The button's face returns to real size; the other scales are in the menu behind its arrow.
    connect(m_actions[Zoom], &QAction::triggered, this, [this] { zoomTo(100); });
    connect(m_actions[Print], &QAction::triggered, this, [this] {
        // The callback may be unset. PrintEngine::print lays its engine out anew for the printer,
        // so if the callback prints with this engine, the preview has to be refreshed afterwards.
        if (m_print) m_print();
        m_preview->updatePreview();
    });
    connect(m_actions[Close], &QAction::triggered, this, &QDialog::reject);

    m_zoomMenu = new QMenu(this);
    m_zoomMenu->setObjectName(QStringLiteral("Popup1"));
    auto* group = new QActionGroup(m_zoomMenu);
    for (int percent : kZoomSteps) {
        QAction* item = m_zoomMenu->addAction(QStringLiteral("%1%").arg(percent));
        item->setCheckable(true);
        // Marks the starting scale by hand, as zoomTo has not run yet.
        item->setChecked(percent == 100);
        item->setData(percent);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, percent] { zoomTo(percent); });
    }
}

// "First|Go to first page" gives the tool tip "First" and the status text "Go to first page"; a
// hint without a bar serves as both. The stored property is only read, never changed, so calling
// this again starts from the unfilled hint and can take a new printer name.
void PrintPreviewDialog::applyHints()
{
    for (int c = 0; c < CommandCount; ++c) {
        QString hint = m_actions[c]->property("hint").toString();
        if (c == Print && !m_printerName.isEmpty()) hint = hintWithPrinter(hint, m_printerName);
        const qsizetype bar = hint.indexOf(u'|');
        m_actions[c]->setToolTip(bar < 0 ? hint : hint.left(bar));
        m_actions[c]->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
        m_actions[c]->setText(m_actions[c]->toolTip());
    }
}

void PrintPreviewDialog::showEvent(QShowEvent* event)
{
    applyHints();  // after translation, with the printer's name
    // The dialog holds the engine by reference, so the caller must keep it alive as long as the
    // dialog.
    m_preview->setEngine(&m_engine);
    QDialog::showEvent(event);
}

// Status tips rise from the bar's buttons to this window, which writes them to its own label
// because a plain QDialog does not show them. The empty tip sent when the mouse leaves clears the
// label.
bool PrintPreviewDialog::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip) {
        m_hint->setText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QDialog::event(event);
}

// Sets the scale and moves the check mark with it. A percentage that is not in the menu leaves no
// item checked, and checkedZoom then returns 0.
void PrintPreviewDialog::zoomTo(int percent)
{
    m_preview->setScalePercent(percent);
    for (QAction* item : m_zoomMenu->actions()) item->setChecked(item->data().toInt() == percent);
}

int PrintPreviewDialog::checkedZoom() const
{
    for (QAction* item : m_zoomMenu->actions())
        if (item->isChecked()) return item->data().toInt();
    return 0;
}

// The first arg call fills the lower-numbered place with the page, the second the other with the
// total. A count that is not positive appears as an ellipsis instead of a number.
void PrintPreviewDialog::showPageIndicator()
{
    const int count = m_preview->pageCount();
    m_pageLabel->setText(settings::msg(settings::MsgPageOf)
                             .arg(m_preview->pageNumber())
                             .arg(count > 0 ? QString::number(count) : QStringLiteral("\u2026")));
}

QString PrintPreviewDialog::pageIndicator() const
{
    return m_pageLabel->text();
}

QString PrintPreviewDialog::hintShown() const
{
    return m_hint->text();
}

}  // namespace printing
