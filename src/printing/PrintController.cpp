/*
 * Carries out the print commands: page setup, choice of printer, preview and the print itself.
 * They share one QPrinter, which printer() makes on first use, so what one dialog sets on it is
 * there for the next. Preview and printing each build a fresh PrintEngine from the current
 * settings and the editor, and runJob drives it behind a progress dialog. Margins and the number
 * of copies are saved once their dialog is accepted.
 */
#include "printing/PrintController.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QPushButton>

#include "app/services/Commands.h"
#include "app/services/Prompter.h"
#include "app/services/WindowServices.h"
#include "document/DocumentState.h"
#include "printing/PrintEngine.h"
#include "printing/PrintPreviewDialog.h"
#include "settings/MessageTable.h"
#include "settings/Settings.h"

namespace printing {

PrintController::PrintController(app::WindowServices& window, QObject* parent) : Controller(window, parent) {}

// Defined here, where QPrinter and its destructor are known, as the owning pointer needs.
PrintController::~PrintController() = default;

void PrintController::bindCommands(app::Commands& commands)
{
    // The handlers hold a bare this, so the controller must still exist whenever one of these
    // commands runs.
    commands.bind(QStringLiteral("N166"), [this] { pageSetup(); });
    commands.bind(QStringLiteral("N167"), [this] { printerSetup(); });
    commands.bind(QStringLiteral("N168"), [this] { printPreview(); });
    commands.bind(QStringLiteral("N7"), [this] { print(); });
}

QPrinter& PrintController::printer()
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Without a default printer the system has chosen none: take the first it knows.
        if (m_printer->printerName().isEmpty()) {
            const QStringList names = QPrinterInfo::availablePrinterNames();
            // With no printer known at all the name stays empty, which printPreview checks before
            // showing it.
            if (!names.isEmpty()) m_printer->setPrinterName(names.first());
        }
    }
    return *m_printer;
}

// The printer held until now is destroyed, so references obtained from printer() before this call
// are no longer valid. After a null pointer the next printer() call makes a new one.
void PrintController::setPrinter(std::unique_ptr<QPrinter> printer)
{
    m_printer = std::move(printer);
}

std::unique_ptr<PrintEngine> PrintController::buildEngine() const
{
    PrintOptions options = optionsFromSettings(settings::current(), m_window.document().fileName);
    // Reads options.selectedOnly, so it has to come before options is moved into the engine.
    PrintSource source = sourceFromEditor(m_window.editor(), m_window.highlighter(), options.selectedOnly);
    return std::make_unique<PrintEngine>(std::move(options), std::move(source));
}

void PrintController::pageSetup()
{
    // A reference into the live settings: the assignments after the dialog change them directly,
    // and saveSettings then stores them.
    settings::Settings::PrintMargins& stored = settings::current().printmargins;
    QPrinter& p = printer();
    // The system's page-setup dialog serves real printers only: after a print to a file, the
    // printer goes back to being one.
    if (p.outputFormat() != QPrinter::NativeFormat) p.setOutputFileName(QString());
    // Margins are ours, measured from the paper's edges: the printer's own minimum plays no
    // part, so full-page mode takes any value the user types.
    QPageLayout layout = p.pageLayout();
    // Mode and units come before the margins: standard mode would refuse margins below the
    // printer's minimum, and setMargins takes its numbers in the layout's current units.
    layout.setMode(QPageLayout::FullPageMode);
    layout.setUnits(QPageLayout::Millimeter);
    layout.setMargins(QMarginsF(
        marginFromDialog(marginToDialog(stored.left)), marginFromDialog(marginToDialog(stored.top)),
        marginFromDialog(marginToDialog(stored.right)), marginFromDialog(marginToDialog(stored.bottom))));
    p.setPageLayout(layout);

    // The dialog works on the printer itself, so the accepted margins are read back from its
    // layout. After a cancel the settings keep their old margins.
    QPageSetupDialog dialog(&p, &m_window.window());
    if (m_window.prompter().execDialog(dialog) != QDialog::Accepted) return;
    const QMarginsF chosen = p.pageLayout().margins(QPageLayout::Millimeter);
    stored.left = roundedMargin(chosen.left());
    stored.top = roundedMargin(chosen.top());
    stored.right = roundedMargin(chosen.right());
    stored.bottom = roundedMargin(chosen.bottom());
    m_window.saveSettings();
}

void PrintController::printerSetup()
{
    QPrinter& p = printer();
    // The dialog may change the copy count on the shared printer, so it is kept here and put back
    // afterwards, whether the dialog was accepted or not.
    const int copies = p.copyCount();
    QPrintDialog dialog(&p, &m_window.window());
    dialog.setWindowTitle(settings::msg(settings::MsgPrinterSetupTitle));
    // A printer chooser: no range, no copies of its own to remember, nothing printed.
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    // If the dialog has no such button box or no OK button, it simply keeps its own wording.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QAbstractButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(settings::msg(settings::MsgOk));
    m_window.prompter().execDialog(dialog);
    p.setCopyCount(copies);
}

void PrintController::print()
{
    settings::Settings& s = settings::current();
    QPrinter& p = printer();
    // A stored count of 0 or less opens the dialog with 1.
    p.setCopyCount(std::max(1, s.wrapglyph.copies));
    p.setCollateCopies(false);
    p.setPrintRange(QPrinter::AllPages);
    p.setOutputFileName(QString());  // print-to-file starts unchecked
    QPrintDialog dialog(&p, &m_window.window());
    // Copies and print-to-file only: every page is printed, never a range or the selection,
    // and the copies come out whole from the engine, so collating is not asked.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (m_window.prompter().execDialog(dialog) != QDialog::Accepted) return;

    // The count is stored as soon as the dialog is accepted, before the job runs, so it is kept
    // even if the job fails or is cancelled.
    s.wrapglyph.copies = p.copyCount();
    m_window.saveSettings();
    // Built only now, so that the engine's options come from the settings just updated.
    const std::unique_ptr<PrintEngine> engine = buildEngine();
    runJob(*engine, false);
}

bool PrintController::printWithoutDialog(QString* error)
{
    // Uses the shared printer as it stands, with whatever earlier commands set on it. A failure
    // shows no message; the caller learns of it from the result and the error text.
    const std::unique_ptr<PrintEngine> engine = buildEngine();
    return runJob(*engine, true, error);
}

void PrintController::printPreview()
{
    const std::unique_ptr<PrintEngine> engine = buildEngine();
    QPrinter& p = printer();
    // The preview needs the page set before it lays anything out, so this precedes the dialog.
    engine->setPage(p);
    PrintPreviewDialog dialog(*engine, &m_window.window());
    m_window.translator().translateDialog(dialog);
    if (!p.printerName().isEmpty()) dialog.setPrinterName(p.printerName());
    // The handler refers to the engine by reference. That holds because the engine is declared
    // before the dialog and so is destroyed after it.
    dialog.setPrintHandler([&] { runJob(*engine, false); });
    m_window.prompter().execDialog(dialog);
}

bool PrintController::runJob(PrintEngine& engine, bool quiet, QString* error)
{
    // The range 0 to 0 gives a busy bar without a percentage, until the engine first reports a
    // total.
    QProgressDialog progress(settings::msg(settings::MsgPrinting), settings::msg(settings::MsgCancel), 0, 0,
                             quiet ? nullptr : &m_window.window());
    progress.setWindowTitle(QStringLiteral("Norvane"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);  // a short job shows nothing
    // Otherwise the dialog would reset itself when the value reaches the maximum, while the engine
    // may still be at work.
    progress.setAutoReset(false);
    QString why;
    const PrintOutcome outcome = engine.print(
        printer(),
        [&](int done, int total) {
            if (total > 0) {
                progress.setMaximum(total);
                // The label names the page being worked on: with 2 of 5 done it says 3, and with 5
                // of 5 done it stays at 5.
                progress.setLabelText(settings::msg(settings::MsgPrintingPage)
                                          .arg(done + 1 > total ? total : done + 1)
                                          .arg(total));
                progress.setValue(done);
            } else {
                progress.setValue(0);
            }
            // Lets a click on Cancel arrive before it is asked about; returning false tells the
            // engine to stop.
            QApplication::processEvents();
            return !progress.wasCanceled();
        },
        &why);
    if (error) *error = why;
    // Only a failure is reported. A cancelled job ends without a message, yet returns false like a
    // failed one.
    if (outcome == PrintOutcome::Failed && !quiet)
        m_window.prompter().message(settings::msg(settings::MsgNotPrinted), QMessageBox::Critical,
                                    QMessageBox::Ok, why);
    return outcome == PrintOutcome::Printed;
}

}  // namespace printing
