#pragma once
// Whether the system knows at least one printer, kept fresh by a worker thread: asking
// CUPS costs milliseconds, far too much for a 100 ms refresh tick.
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace printing {

class PrinterWatch {
public:
    // query answers "is there a printer?"; it runs on the worker, every interval.
    explicit PrinterWatch(std::function<bool()> query,
                          std::chrono::milliseconds interval = std::chrono::seconds(2));
    // Waits a moment (20 ms) for a query in progress, never longer: a CUPS server that does
    // not answer must not hold up closing the window.
    ~PrinterWatch();
    bool available() const;

    // Whether a query of any watch or of hasPrinterWithin has not answered yet. The program
    // then ends at once instead of tearing down what such a query may still be using.
    static bool queryRunning();

    static bool systemHasPrinter();  // the real query
    // The query asked now rather than the worker's last answer, waiting at most `limit`: a
    // print server that does not answer counts as no printer.
    static bool hasPrinterWithin(std::chrono::milliseconds limit,
                                 std::function<bool()> query = &PrinterWatch::systemHasPrinter);

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    std::thread m_thread;
};

}  // namespace printing
