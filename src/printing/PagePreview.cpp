/*
 * Shows one page of a PrintEngine it does not own and counts the other pages from the event loop.
 * updatePreview counts for a moment, then leaves the rest to a timer that calls countSome until
 * the count is finished. The page commands go through showPage, which ignores pages that do not
 * exist. Painting scales the engine's page to the sheet's size on screen, so a new scale needs no
 * new count.
 */
#include "printing/PagePreview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <chrono>

#include "printing/PrintEngine.h"

namespace printing {

namespace {
constexpr int kGap = 12;  // around the page
}

PagePreview::PagePreview(QWidget* parent) : QAbstractScrollArea(parent)
{
    // At interval 0 the timer fires whenever the event loop has dealt with what was waiting, so
    // input gets its turn between slices.
    m_counter.setInterval(0);
    connect(&m_counter, &QTimer::timeout, this, &PagePreview::countSome);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
}

void PagePreview::setEngine(PrintEngine* engine)
{
    m_engine = engine;
    // Reset before the update, which otherwise keeps the shown page.
    m_page = 0;
    updatePreview();
}

void PagePreview::updatePreview()
{
    m_counter.stop();
    if (m_engine) {
        // A short document is counted at once, so its count shows with the first page.
        m_engine->pages().runUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(30));
        // The shown page may lie beyond what the first slice found, so counting goes on up to it.
        // If the document now has fewer pages, the last one is shown; at least one page is known,
        // so the index cannot drop below 0.
        m_engine->pages().reach(m_page);
        m_page = std::min(m_page, m_engine->pages().knownPages() - 1);
        if (!m_engine->pages().finished()) m_counter.start();
    }
    updateScrollBars();
    viewport()->update();
    emit pageChanged();
}

void PagePreview::countSome()
{
    // A slice short enough that the window keeps answering while a large document is counted.
    if (!m_engine ||
        m_engine->pages().runUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(15))) {
        m_counter.stop();
        // lastPage was asked for while the count was still open; now the same call can find its
        // page.
        if (m_lastWanted) {
            m_lastWanted = false;
            lastPage();
            return;
        }
    }
    emit pageChanged();
}

int PagePreview::pageCount() const
{
    return m_engine && m_engine->pages().finished() ? m_engine->pages().knownPages() : 0;
}

void PagePreview::setScalePercent(int percent)
{
    m_scale = std::clamp(percent, 1, 1000);
    updateScrollBars();
    viewport()->update();
}

void PagePreview::showPage(int index)
{
    // reach counts further when it must, so paging forward works before the full count is known.
    // The -1 from the first page and the index past the last page end here.
    if (!m_engine || index < 0 || !m_engine->pages().reach(index)) return;
    if (index == m_page) return;
    m_page = index;
    viewport()->update();
    emit pageChanged();
}

void PagePreview::firstPage()
{
    showPage(0);
}

void PagePreview::previousPage()
{
    showPage(m_page - 1);
}

void PagePreview::nextPage()
{
    showPage(m_page + 1);
}

void PagePreview::lastPage()
{
    if (!m_engine) return;
    if (!m_engine->pages().finished()) {
        m_lastWanted = true;
        return;
    }
    showPage(m_engine->pages().knownPages() - 1);
}

QSize PagePreview::pageSizeOnScreen() const
{
    if (!m_engine) return {};
    const QSizeF inches = m_engine->paperInches();
    // A sheet 8.5 inches wide at 96 dpi is 816 pixels at 100 percent and 408 at 50.
    return QSize(qRound(inches.width() * logicalDpiX() * m_scale / 100.0),
                 qRound(inches.height() * logicalDpiY() * m_scale / 100.0));
}

void PagePreview::updateScrollBars()
{
    const QSize page = pageSizeOnScreen() + QSize(2 * kGap, 2 * kGap);
    const QSize view = viewport()->size();
    // A sheet of 816 needs 840 with its gaps, so a view of 600 scrolls up to 240. paintEvent then
    // puts the left edge at 12 - 240 = -228 and the right edge at 588, one gap from the view's
    // end.
    horizontalScrollBar()->setRange(0, std::max(0, page.width() - view.width()));
    verticalScrollBar()->setRange(0, std::max(0, page.height() - view.height()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
}

void PagePreview::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void PagePreview::paintEvent(QPaintEvent*)
{
    if (!m_engine) return;
    QPainter p(viewport());
    const QSize page = pageSizeOnScreen();
    const QSize view = viewport()->size();
    // Centred while it fits, scrolled once it does not.
    const int x = page.width() + 2 * kGap <= view.width() ? (view.width() - page.width()) / 2
                                                          : kGap - horizontalScrollBar()->value();
    const int y = page.height() + 2 * kGap <= view.height() ? (view.height() - page.height()) / 2
                                                            : kGap - verticalScrollBar()->value();
    const QRect paper(QPoint(x, y), page);
    p.fillRect(paper.translated(3, 3), palette().color(QPalette::Shadow));
    p.fillRect(paper, Qt::white);
    p.setPen(Qt::black);
    // A one-pixel outline reaches a pixel past the rectangle's width and height; taking one off
    // keeps it on the sheet.
    p.drawRect(paper.adjusted(0, 0, -1, -1));
    // The clip is in view coordinates, so it has to be set before the painter is moved and scaled.
    p.setClipRect(paper);
    p.translate(paper.topLeft());
    // The engine paints in printer pixels: 816 on screen for 5100 on paper is a factor of 0.16.
    p.scale(page.width() / m_engine->geometry().paper.width(),
            page.height() / m_engine->geometry().paper.height());
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    m_engine->paintPage(p, m_page);
}

void PagePreview::mousePressEvent(QMouseEvent* event)
{
    emit mousePressed(event->button());
}

}  // namespace printing
