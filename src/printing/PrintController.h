#pragma once
// File > Page setup, Printer setup, Print preview and Print, and printing from the command
// line. The current printer lives here for the whole run: what the page-setup and printer
// dialogs choose (printer, paper, orientation) stays with it until the program ends.
#include <QString>
#include <functional>
#include <memory>

#include "app/services/Controller.h"

class QPrinter;

namespace printing {

class PrintEngine;

class PrintController : public app::Controller {
    Q_OBJECT
public:
    explicit PrintController(app::WindowServices& window, QObject* parent = nullptr);
    ~PrintController() override;

    void bindCommands(app::Commands& commands) override;

    void pageSetup();     // "N166": the four margins, in millimetres
    void printerSetup();  // "N167": chooses the printer, prints nothing
    void printPreview();  // "N168"
    void print();         // "N7": the print dialog, then the job

    // The command line's print: the document to the current (default) printer, without a
    // dialog and without writing the settings. False when the job failed or was cancelled.
    bool printWithoutDialog(QString* error = nullptr);

    // The current printer: the system's default until a dialog chooses another.
    QPrinter& printer();
    // Puts another printer in its place (tests print to PDF through this).
    void setPrinter(std::unique_ptr<QPrinter> printer);

private:
    std::unique_ptr<PrintEngine> buildEngine() const;
    // Prints with progress and a Cancel button; a failure is reported in a message box.
    bool runJob(PrintEngine& engine, bool quiet, QString* error = nullptr);

    std::unique_ptr<QPrinter> m_printer;
};

}  // namespace printing
