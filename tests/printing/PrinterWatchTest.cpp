#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "printing/PrinterWatch.h"

using namespace std::chrono_literals;

TEST(PrinterWatch, AnswerComesFromTheWorkerAndClosingDoesNotWaitForIt)
{
    std::atomic<int> calls{0};
    std::atomic<bool> answer{true};
    {
        printing::PrinterWatch watch(
            [&] {
                ++calls;
                return answer.load();
            },
            10ms);
        for (int i = 0; i < 200 && !watch.available(); ++i) std::this_thread::sleep_for(5ms);
        EXPECT_TRUE(watch.available());
        answer = false;
        for (int i = 0; i < 200 && watch.available(); ++i) std::this_thread::sleep_for(5ms);
        EXPECT_FALSE(watch.available());  // kept fresh
    }
    // A query that hangs does not hold up the end of the watch.
    const auto start = std::chrono::steady_clock::now();
    {
        printing::PrinterWatch slow([] {
            std::this_thread::sleep_for(10s);
            return true;
        });
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    EXPECT_GT(calls.load(), 1);
}

TEST(PrinterWatch, AskingNowWaitsABoundedTime)
{
    EXPECT_TRUE(printing::PrinterWatch::hasPrinterWithin(1s, [] { return true; }));
    EXPECT_FALSE(printing::PrinterWatch::hasPrinterWithin(1s, [] { return false; }));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(printing::PrinterWatch::hasPrinterWithin(50ms, [] {
        std::this_thread::sleep_for(2s);
        return true;
    })) << "a server that does not answer counts as no printer";
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}
