#include "printing/PrinterWatch.h"

#include <QPrinterInfo>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace printing {

struct PrinterWatch::Shared {
    std::function<bool()> query;
    std::chrono::milliseconds interval;
    std::atomic<bool> available{false};
    std::mutex mutex;
    std::condition_variable wake;
    bool stop = false;
    bool finished = false;
};

PrinterWatch::PrinterWatch(std::function<bool()> query, std::chrono::milliseconds interval)
    : m_shared(std::make_shared<Shared>())
{
    m_shared->query = std::move(query);
    m_shared->interval = interval;
    m_thread = std::thread([shared = m_shared] {
        std::unique_lock lock(shared->mutex);
        while (!shared->stop) {
            lock.unlock();
            const bool found = shared->query();
            shared->available.store(found, std::memory_order_relaxed);
            lock.lock();
            shared->wake.wait_for(lock, shared->interval, [&] { return shared->stop; });
        }
        shared->finished = true;
        shared->wake.notify_all();
    });
}

PrinterWatch::~PrinterWatch()
{
    std::unique_lock lock(m_shared->mutex);
    m_shared->stop = true;
    m_shared->wake.notify_all();
    // A query in progress normally ends within milliseconds: wait for it, so the worker is
    // gone before the program's own objects are. Only a server that does not answer is
    // left behind, to end with the process.
    const bool ended =
        m_shared->wake.wait_for(lock, std::chrono::seconds(1), [&] { return m_shared->finished; });
    lock.unlock();
    if (ended)
        m_thread.join();
    else
        m_thread.detach();
}

bool PrinterWatch::available() const
{
    return m_shared->available.load(std::memory_order_relaxed);
}

bool PrinterWatch::systemHasPrinter()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool PrinterWatch::hasPrinterWithin(std::chrono::milliseconds limit, std::function<bool()> query)
{
    struct Answer {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<bool> found;
    };
    auto answer = std::make_shared<Answer>();
    // Detached, holding its own share of the answer: a query that hangs is left to end with
    // the process.
    std::thread([answer, query = std::move(query)] {
        const bool found = query();
        const std::lock_guard lock(answer->mutex);
        answer->found = found;
        answer->done.notify_all();
    }).detach();
    std::unique_lock lock(answer->mutex);
    answer->done.wait_for(lock, limit, [&] { return answer->found.has_value(); });
    return answer->found.value_or(false);
}

}  // namespace printing
