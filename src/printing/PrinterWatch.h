#pragma once
// Whether the system knows at least one printer, kept fresh by a worker thread: asking
// CUPS costs milliseconds, far too much for a 100 ms refresh tick.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace printing {

class PrinterWatch {
public:
    // query answers "is there a printer?"; it runs on the worker, every interval.
    explicit PrinterWatch(std::function<bool()> query, std::chrono::milliseconds interval = std::chrono::seconds(2));
    ~PrinterWatch();
    bool available() const { return m_available.load(std::memory_order_relaxed); }

    static bool systemHasPrinter();  // the real query

private:
    void run();

    std::function<bool()> m_query;
    std::chrono::milliseconds m_interval;
    std::atomic<bool> m_available{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_thread;
};

}  // namespace printing
