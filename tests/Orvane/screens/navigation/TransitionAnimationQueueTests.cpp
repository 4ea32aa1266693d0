/*
 * Checks a queue that lets one screen transition run at a time, first with bare requests and then
 * with a small navigator and real animations. A request passed to lockFor starts on a later turn
 * and holds the queue until unlockAfterOperation is called, which is the duty of whoever made the
 * request. The flag given at construction decides whether waiting requests run in turn or give way
 * to the newest.
 */
#include "../RecordingScreen.h"
#include "Orvane/screens/navigation/TransitionAnimationQueue.h"
#include "Orvane/screens/navigation/TransitionAnimator.h"
#include "tests/support/host/HostTest.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TransitionQueue : public HostTest {
protected:
    /// Notes that the request started, and unlocks only when told to.
    std::function<void()> request(const std::string& name) {
        // The name is copied, because the request runs after lockFor has returned and the caller's
        // string may be gone.
        return [this, name] { started.push_back(name); };
    }

    std::vector<std::string> started;
};

TEST_F(TransitionQueue, RequestsStartOnALaterTurnOneAtATimeInOrder) {
    const auto queue = make<TransitionAnimationQueue>(false);
    // An early unlock must not be saved up, or two requests could start together further down.
    queue->unlockAfterOperation(); // Changes nothing on a new queue.
    for (const auto* name : {"first", "second", "third"})
        queue->lockFor(request(name));
    EXPECT_THAT(started, IsEmpty());
    settle();
    EXPECT_THAT(started, ElementsAre("first"));
    // Time alone doesn't open the queue; without an unlock the second request would wait for good.
    advance(5);
    EXPECT_THAT(started, ElementsAre("first"));
    queue->unlockAfterOperation();
    settle();
    EXPECT_THAT(started, ElementsAre("first", "second"));
    queue->unlockAfterOperation();
    settle();
    EXPECT_THAT(started, ElementsAre("first", "second", "third"));
}

TEST_F(TransitionQueue, SkippingDropsTheRequestsStillWaiting) {
    const auto queue = make<TransitionAnimationQueue>(true);
    queue->lockFor(request("first"));
    settle();
    queue->lockFor(request("second"));
    queue->lockFor(request("third"));
    settle();
    EXPECT_THAT(started, ElementsAre("first"));
    queue->unlockAfterOperation();
    settle();
    // The second was still waiting when the third came, so it was dropped. The first had already
    // started and wasn't affected.
    EXPECT_THAT(started, ElementsAre("first", "third"));
}

TEST_F(TransitionQueue, AnOperationThatUnlocksAtOnceLetsTheNextStartOnlyLater) {
    const auto queue = make<TransitionAnimationQueue>(false);
    queue->lockFor([&] {
        started.emplace_back("first");
        queue->unlockAfterOperation();
        // Still inside the first request: had the unlock started the second directly, it would be
        // in the list already.
        EXPECT_THAT(started, ElementsAre("first"));
    });
    queue->lockFor(request("second"));
    settle();
    EXPECT_THAT(started, ElementsAre("first", "second"));
}

/// Swaps screens as a host's navigator does, made on demand and forgotten once they are left.
class SampleNavigator final : public Object {
public:
    SampleNavigator(gallery::SampleHost& host, NSView& container, NSViewController& parent,
                    std::vector<std::string>& log)
        : host_(host), container_(container), parent_(parent), log_(log) {}

    void navigate(const std::string& name) {
        // The navigator owns the queue and the queue holds the request, so a strong reference to
        // the navigator here would form a cycle.
        queue_->lockFor(weakly(this, [this, name] {
            // The screen is made when the request starts, so a dropped request makes none.
            const auto incoming = host_.makeController<RecordingScreen<>>(name, log_);
            made.emplace_back(incoming);
            // On the first navigation shown_ is null and there is no screen to remove, so the log
            // starts with the hooks of home alone. The queue opens when the animator reports
            // completion.
            TransitionAnimator::run(shown_, incoming, container_, parent_,
                                    TransitionAnimator::Transition::slideForward(0.4),
                                    weakly(this, [this] { queue_->unlockAfterOperation(); }));
            shown_ = incoming;
        }));
    }

    // Weak, so that keeping this record doesn't keep the screens alive and the test can see them
    // released.
    std::vector<Weak<NSViewController>> made;

private:
    gallery::SampleHost& host_;
    NSView& container_;
    NSViewController& parent_;
    std::vector<std::string>& log_;
    Ref<TransitionAnimationQueue> queue_ = make<TransitionAnimationQueue>(true);
    Ref<NSViewController> shown_;
};

TEST_F(TransitionQueue, ABurstOfNavigationEndsOnTheLastScreenWithTheOthersReleased) {
    std::vector<std::string> log;
    const auto parent = make<NSViewController>();
    show(parent);
    const auto navigator = make<SampleNavigator>(host(), *parent->view(), *parent, log);
    navigator->navigate("home");
    settle();
    navigator->navigate("scan");
    settle();
    for (const auto* name : {"history", "settings", "account"}) {
        navigator->navigate(name);
        // Three steps of 0.1 seconds stay within the 0.4 second slide to scan, so the three
        // requests arrive while the queue is locked and only account survives.
        advance(0.1);
    }
    advance(1);
    // The outgoing screen hears of its removal before the incoming one hears that it is added, and
    // is gone before the incoming transition ends.
    EXPECT_THAT(log,
                ElementsAre("home willAdd", "home didEnd", "home willRemove", "scan willAdd", "home didRemove",
                            "scan didEnd", "scan willRemove", "account willAdd", "scan didRemove", "account didEnd"));
    ASSERT_EQ(parent->children().size(), 1);
    EXPECT_EQ(parent->children().front()->view()->superview(), parent->view().get());
    EXPECT_EQ(parent->view()->subviews().size(), 1);
    // Five names were requested, but history and settings were dropped before their screens were
    // made.
    ASSERT_EQ(navigator->made.size(), 3);
    EXPECT_FALSE(navigator->made[0]);
    EXPECT_FALSE(navigator->made[1]);
    EXPECT_TRUE(navigator->made[2]);

    // The queue is open for the next.
    navigator->navigate("home");
    advance(0.5);
    EXPECT_EQ(log.back(), "home didEnd");
}

} // namespace
} // namespace orvane
