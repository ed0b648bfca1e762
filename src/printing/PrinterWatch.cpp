#include "printing/PrinterWatch.h"

#include <QPrinterInfo>

namespace printing {

PrinterWatch::PrinterWatch(std::function<bool()> query, std::chrono::milliseconds interval)
    : m_query(std::move(query)), m_interval(interval), m_thread([this] { run(); })
{
}

PrinterWatch::~PrinterWatch()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void PrinterWatch::run()
{
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        lock.unlock();
        m_available.store(m_query(), std::memory_order_relaxed);
        lock.lock();
        m_wake.wait_for(lock, m_interval, [this] { return m_stop; });
    }
}

bool PrinterWatch::systemHasPrinter() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

}  // namespace printing
