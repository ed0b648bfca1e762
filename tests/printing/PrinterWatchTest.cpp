/*
 * Checks that asking for printers never holds up the caller, using query functions that answer,
 * change their answer or hang. A PrinterWatch runs its query on a worker and repeats it at an
 * interval, available() gives the latest answer, and destroying the watch does not wait for a
 * query still running. hasPrinterWithin asks once with a time limit. queryRunning is static, so it
 * still tells of a leftover query when the watch is gone.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "printing/PrinterWatch.h"

using namespace std::chrono_literals;

TEST(PrinterWatch, AnswerComesFromTheWorkerAndIsKeptFresh)
{
    // Declared outside the inner block because the worker's query refers to both counters, and
    // they must outlive the watch.
    std::atomic<int> calls{0};
    std::atomic<bool> answer{true};
    {
        printing::PrinterWatch watch(
            [&] {
                ++calls;
                return answer.load();
            },
            10ms);
        // The answer arrives at some later moment, so the test polls for it: 200 rounds of 5 ms
        // give the worker about a second before the check fails.
        for (int i = 0; i < 200 && !watch.available(); ++i) std::this_thread::sleep_for(5ms);
        EXPECT_TRUE(watch.available());
        answer = false;
        for (int i = 0; i < 200 && watch.available(); ++i) std::this_thread::sleep_for(5ms);
        EXPECT_FALSE(watch.available());  // kept fresh
    }
    // A single call could not have noticed the changed answer, so more than one proves that the
    // query was repeated.
    EXPECT_GT(calls.load(), 1);
}

TEST(PrinterWatch, AQueryThatDoesNotAnswerIsAbandonedNotAwaited)
{
    // The query blocks until the test lets it go, long after the watch has gone.
    auto release = std::make_shared<std::atomic<bool>>(false);
    auto started = std::make_shared<std::atomic<bool>>(false);
    // Captures the shared pointers by value, so the flags stay alive for the worker however long
    // it outlasts the watch.
    const auto hang = [release, started] {
        *started = true;
        while (!*release) std::this_thread::sleep_for(1ms);
        return true;
    };
    // An optional lets the test destroy the watch at a chosen point and time just that step.
    std::optional<printing::PrinterWatch> watch;
    watch.emplace(hang);
    while (!*started) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(printing::PrinterWatch::queryRunning());
    const auto start = std::chrono::steady_clock::now();
    watch.reset();
    const auto closing = std::chrono::steady_clock::now() - start;
    // The window's end must not wait for CUPS: the whole closing has 100 ms.
    EXPECT_LT(closing, 100ms);
    EXPECT_TRUE(printing::PrinterWatch::queryRunning()) << "so the program knows to end at once";
    *release = true;
    // Waits for the released worker to finish, at most about a second, so its running state does
    // not carry over into the next test.
    for (int i = 0; i < 1000 && printing::PrinterWatch::queryRunning(); ++i) std::this_thread::sleep_for(1ms);
    EXPECT_FALSE(printing::PrinterWatch::queryRunning());
}

TEST(PrinterWatch, AskingNowWaitsABoundedTime)
{
    EXPECT_TRUE(printing::PrinterWatch::hasPrinterWithin(1s, [] { return true; }));
    EXPECT_FALSE(printing::PrinterWatch::hasPrinterWithin(1s, [] { return false; }));
    const auto start = std::chrono::steady_clock::now();
    // The query captures nothing, so it may sleep on after the call has returned. It needs 2 s, so
    // finishing in under 1 s shows that the 50 ms limit was kept.
    EXPECT_FALSE(printing::PrinterWatch::hasPrinterWithin(50ms, [] {
        std::this_thread::sleep_for(2s);
        return true;
    })) << "a server that does not answer counts as no printer";
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}
