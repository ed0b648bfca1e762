#pragma once
// The preview's page view: one page of a print engine at a scale of its real size, with
// scroll bars once it is larger than the view. Pages are counted in slices on the event
// loop, so the first page shows at once even for a very large document.
#include <QAbstractScrollArea>
#include <QTimer>

namespace printing {

class PrintEngine;

class PagePreview : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit PagePreview(QWidget* parent = nullptr);

    // The engine must have its page set; the view starts over at its first page.
    void setEngine(PrintEngine* engine);
    // Lays the pages out again (after printing changed the printer's page), keeping the
    // shown page where it still exists.
    void updatePreview();

    int scalePercent() const { return m_scale; }
    void setScalePercent(int percent);
    int pageNumber() const { return m_page + 1; }  // 1-based
    // The number of pages, 0 while they are still being counted.
    int pageCount() const;

    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();  // while counting: as soon as the count is known

signals:
    void pageChanged();  // the shown page or the page count changed
    void mousePressed(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showPage(int index);
    void countSome();
    QSize pageSizeOnScreen() const;
    void updateScrollBars();

    PrintEngine* m_engine = nullptr;
    int m_page = 0;
    int m_scale = 100;
    bool m_lastWanted = false;
    QTimer m_counter;
};

}  // namespace printing
