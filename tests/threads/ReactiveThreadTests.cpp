/*
 * Several threads hammer the same observable, promise or debouncer while the main thread keeps
 * serving its run loop, and the tests check what observers heard. The shared fixture starts the
 * workers, turns the loop until they are done, joins them and then moves a manual clock forward.
 * Results are compared only after that, so most checks look at the outcome and not at timing.
 */
#include "host/Halvex/reactive/ActionDebouncer.h"
#include "host/Halvex/reactive/DisposablesHolder.h"
#include "host/Halvex/reactive/Observable.h"
#include "host/Halvex/reactive/Promise.h"
#include "host/Halvex/reactive/ReferenceSemantics.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvane {
namespace {

using enum ObserverRegistrationOptions;

constexpr int threadCount = 4;
constexpr int rounds = 500;

class ReactiveThreads : public testing::Test {
protected:
    /// Runs `work` for each round on each of several threads, while the main thread serves its queue.
    void race(const std::function<void(int round)>& work) {
        std::atomic<int> running = threadCount;
        std::vector<std::jthread> threads;
        threads.reserve(static_cast<std::size_t>(threadCount));
        for (int thread = 0; thread < threadCount; ++thread) {
            threads.emplace_back([&] {
                for (int round = 0; round < rounds; ++round)
                    work(round);
                --running;
            });
        }
        // Work may post to the main queue, so the loop is turned while the workers run, and the
        // thread yields when a turn reports nothing done.
        while (running > 0) {
            if (!RunLoop::main().turn())
                std::this_thread::yield();
        }
        // The counter drops just before a thread ends, so the threads are still joined here before
        // time moves on.
        threads.clear();
        clock_.advance(1);
    }

private:
    ManualClock clock_;
};

TEST_F(ReactiveThreads, QueuesHearEveryValueInTheOrderStored) {
    const auto text = make<Observable<std::string>>("start");
    const auto background = DispatchQueue::makeSerial("observer");
    // Seeding with the initial value gives the first comparison with back() an element to read,
    // and accounts for the extra one in 4 * 500 + 1 = 2001.
    std::vector<std::string> onMain{"start"}, inBackground{"start"};
    const auto follow = [](std::vector<std::string>& heard) {
        return [&heard](const std::string& value, const std::string& old) {
            // Each old value must be the last one heard, so a skipped or swapped delivery fails at
            // once.
            EXPECT_EQ(old, heard.back());
            heard.push_back(value);
        };
    };
    std::atomic<int> serial = 0, directCalls = 0;
    DisposablesHolder holder;
    holder.append(text->observeWithOldValue(none, DispatchQueue::main(), follow(onMain)));
    holder.append(text->observeWithOldValue(none, background, follow(inBackground)));
    holder.append(text->observe([&](const auto&) { ++directCalls; }));

    // Taking a number and storing it are separate steps, so 8 may be stored before 7. Hence the
    // two queues are compared with each other, not with ascending numbers.
    race([&](int) { text->assign("a text too long to be stored inline, number " + std::to_string(++serial)); });
    EXPECT_EQ(directCalls, threadCount * rounds);
    EXPECT_EQ(onMain.size(), threadCount * rounds + 1u);
    EXPECT_EQ(onMain, inBackground);
    EXPECT_EQ(onMain.back(), text->value());
}

TEST_F(ReactiveThreads, RegistrationsComeAndGoDuringPublishing) {
    const auto number = make<Observable<int>>();
    const auto latest = make<ReferenceSemantics<std::string>>();
    std::atomic<int> ends = 0;
    Disposable shared([&] { ++ends; });
    DisposablesHolder holder;

    race([&](int round) {
        // Odd rounds deliver through the main queue, even rounds pass no queue.
        holder.append(number->observe(invokeNow, round % 2 ? &DispatchQueue::main() : nullptr,
                                      [latest](int value) { latest->setValue(std::to_string(value)); }));
        number->assignIfDifferent(round);
        shared.dispose();
        if (round % 5 == 0)
            holder.disposeAll();
    });
    EXPECT_EQ(ends, 1);
    holder.disposeAll();
    // Rounds run from 0 to 499, so -1 can only come from this assignment, made after every
    // registration was disposed. The second race gives a late delivery time to show up.
    number->assign(-1);
    race([&](int) { EXPECT_NE(latest->value(), "-1"); });
}

TEST_F(ReactiveThreads, RivalsSettleAPromiseOnce) {
    std::vector<Ref<Promise<int>>> promises(rounds);
    std::ranges::generate(promises, [] { return make<Promise<int>>(); });
    std::vector<std::vector<int>> heard(rounds);
    std::atomic<int> serial = 0;

    race([&](int round) {
        promises[round]->onCompletion(DispatchQueue::main(),
                                      [&, round](const auto& result) { heard[round].push_back(*result.value()); });
        // Four threads offer different numbers for one promise. If 30 beats 29, 31 and 32, all
        // four handlers must hear 30, including those registered after it was settled.
        promises[round]->fulfill(++serial);
    });
    for (const auto& values : heard)
        ASSERT_EQ(values, std::vector<int>(threadCount, values.at(0)));
}

TEST_F(ReactiveThreads, ABurstIsDebouncedToOneAction) {
    const auto debouncer = make<ActionDebouncer>(0.2, DispatchQueue::makeSerial("debounced"));
    int runs = 0;
    // The clock advances by 1 only after all 2000 calls, which is past the 0.2 delay.
    race([&](int) { debouncer->execute([&] { ++runs; }); });
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace orvane
