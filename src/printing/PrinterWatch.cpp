#include "printing/PrinterWatch.h"

#include <QPrinterInfo>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace printing {

namespace {

std::atomic<int> g_queriesRunning{0};

// Counts a query while it runs, on whichever thread.
bool countedQuery(const std::function<bool()>& query)
{
    g_queriesRunning.fetch_add(1);
    const bool found = query();
    g_queriesRunning.fetch_sub(1);
    return found;
}

}  // namespace

struct PrinterWatch::Shared {
    std::function<bool()> query;
    std::chrono::milliseconds interval;
    std::atomic<bool> available{false};
    std::mutex mutex;
    std::condition_variable wake;
    bool stop = false;
    bool querying = false;
};

PrinterWatch::PrinterWatch(std::function<bool()> query, std::chrono::milliseconds interval)
    : m_shared(std::make_shared<Shared>())
{
    m_shared->query = std::move(query);
    m_shared->interval = interval;
    m_thread = std::thread([shared = m_shared] {
        std::unique_lock lock(shared->mutex);
        while (!shared->stop) {
            shared->querying = true;
            lock.unlock();
            const bool found = countedQuery(shared->query);
            shared->available.store(found, std::memory_order_relaxed);
            lock.lock();
            shared->querying = false;
            shared->wake.notify_all();
            shared->wake.wait_for(lock, shared->interval, [&] { return shared->stop; });
        }
    });
}

PrinterWatch::~PrinterWatch()
{
    std::unique_lock lock(m_shared->mutex);
    m_shared->stop = true;
    m_shared->wake.notify_all();
    // A query normally answers within milliseconds: give it a moment, so the worker is gone
    // before the program's own objects are. One that does not answer is abandoned, holding
    // its own share of the state; the program then ends without waiting (queryRunning).
    const bool idle =
        m_shared->wake.wait_for(lock, std::chrono::milliseconds(20), [&] { return !m_shared->querying; });
    lock.unlock();
    if (idle)
        m_thread.join();
    else
        m_thread.detach();
}

bool PrinterWatch::available() const
{
    return m_shared->available.load(std::memory_order_relaxed);
}

bool PrinterWatch::queryRunning()
{
    return g_queriesRunning.load() > 0;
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
    // Detached, holding its own share of the answer: a query that hangs is abandoned.
    std::thread([answer, query = std::move(query)] {
        const bool found = countedQuery(query);
        const std::lock_guard lock(answer->mutex);
        answer->found = found;
        answer->done.notify_all();
    }).detach();
    std::unique_lock lock(answer->mutex);
    answer->done.wait_for(lock, limit, [&] { return answer->found.has_value(); });
    return answer->found.value_or(false);
}

}  // namespace printing
