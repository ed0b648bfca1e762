#pragma once
// The print preview window: a tool bar to move between pages, zoom, print and close, the
// page view, and a status bar with the hint under the mouse and "Page: n/m".
#include <QDialog>
#include <functional>

class QAction;
class QLabel;
class QMenu;

namespace printing {

class PagePreview;
class PrintEngine;

class PrintPreviewDialog : public QDialog {
    Q_OBJECT
public:
    enum Command { First, Previous, Next, Last, Zoom, Print, Close, CommandCount };

    PrintPreviewDialog(PrintEngine& engine, QWidget* parent = nullptr);

    // Runs for the Print button and Ctrl+P: prints with the preview's engine, no dialog.
    void setPrintHandler(std::function<void()> print) { m_print = std::move(print); }
    // The current printer's name, which a translated print hint may show through "%s".
    void setPrinterName(const QString& name) { m_printerName = name; }

    PagePreview& preview() const { return *m_preview; }
    QAction* action(Command c) const { return m_actions[c]; }
    QMenu& zoomMenu() const { return *m_zoomMenu; }
    int checkedZoom() const;  // percent of the checked zoom item, 0 when none is
    QString pageIndicator() const;
    QString hintShown() const;  // the long hint in the status bar

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildActions();
    void applyHints();
    void zoomTo(int percent);
    void showPageIndicator();

    PrintEngine& m_engine;
    PagePreview* m_preview = nullptr;
    QAction* m_actions[CommandCount] = {};
    QMenu* m_zoomMenu = nullptr;
    QLabel* m_hint = nullptr;
    QLabel* m_pageLabel = nullptr;
    std::function<void()> m_print;
    QString m_printerName;
};

// A hint as the format routine gives it: the first two "%s" become the printer's name.
QString hintWithPrinter(QString hint, const QString& printer);

}  // namespace printing
