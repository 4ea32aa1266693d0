/*
 * Checks which operations run, and in what order, when a queue works on the main queue and is
 * suspended, cancelled, limited or released. Adding only queues the work; it runs once the test
 * settles.
 */
#include "platform/core/runloop/NSOperationQueue.h"
#include "tests/support/UITest.h"

namespace orvane {
namespace {

using NSOperationQueueTest = UITest;

TEST_F(NSOperationQueueTest, AnOperationThatSuspendsTheQueueHoldsBackTheRestWhichCanBeDropped) {
    const auto queue = make<NSOperationQueue>();
    queue->setUnderlyingQueue(DispatchQueue::main());
    std::string ran;
    const auto add = [&](char name) {
        queue->addOperation([&, name] {
            queue->setSuspended(true);
            ran += name;
        });
    };

    for (const char name : {'a', 'b', 'c'})
        add(name);
    EXPECT_EQ(ran, "");
    settle();
    EXPECT_EQ(ran, "a");
    queue->setSuspended(false);
    settle();
    EXPECT_EQ(ran, "ab");

    // Resuming makes 'c' ready to run, but it is cancelled before the main queue gets a turn; 'd',
    // added later, is unaffected.
    queue->setSuspended(false);
    queue->cancelAllOperations();
    add('d');
    settle();
    EXPECT_EQ(ran, "abd");
}

TEST_F(NSOperationQueueTest, TheLimitLetsOtherWorkInBetweenAndOperationsOutliveTheQueue) {
    // The limit sets how many operations go to the main queue at a time: with 2, 'a' and 'b' are
    // ahead of the dash and 'c' has to line up behind it.
    for (const auto& [limit, expected] : {std::pair{1, "a-bc"}, {2, "ab-c"}, {-1, "abc-"}}) {
        auto queue = make<NSOperationQueue>();
        queue->setUnderlyingQueue(DispatchQueue::main());
        queue->setMaxConcurrentOperationCount(limit);
        std::string ran;
        for (const char name : {'a', 'b', 'c'})
            queue->addOperation([&ran, name] { ran += name; });
        DispatchQueue::main().async([&] { ran += '-'; });
        queue = nullptr;
        settle();
        EXPECT_EQ(ran, expected);
    }
}

} // namespace
} // namespace orvane
