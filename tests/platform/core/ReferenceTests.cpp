/*
 * Checks how long objects live and who can still reach them: through strong and weak references,
 * from hooks at either end of their life, from callbacks that release their own owner, and from
 * notification subscriptions. The test classes write to a log, whose order shows what ran before
 * what.
 */
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/ObjectTracker.h"
#include "platform/core/Weak.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using Log = std::vector<std::string>;

class Speaker {
public:
    virtual std::string word() const = 0;

protected:
    ~Speaker() = default;
};

class Base : public Object {
public:
    // Taking and dropping a reference here brings the count up and down again, which must not
    // destroy an object still being built.
    explicit Base(Log& log) : log_(log), itself_(this) { const Ref passing = this; }

protected:
    virtual std::string kind() const { return "base"; }
    // A virtual call in the constructor of Base would stop at Base; this hook runs once the
    // subclass is complete, and so logs "made derived".
    void didConstruct() override { log_.push_back("made " + kind()); }
    void willDestroy() override {
        const Ref passing = this;
        log_.push_back((itself_ ? "reachable " : "unreachable ") + kind());
    }

private:
    Log& log_;
    Weak<Base> itself_;
};

class Derived final : public Base, public Speaker {
public:
    using Base::Base;
    std::string kind() const override { return "derived"; }
    std::string word() const override { return "hello"; }

    std::function<void()> callback;
};

TEST(References, TheHooksAroundALifeReachTheSubclass) {
    Log log;
    make<Derived>(log);
    EXPECT_EQ(log, (Log{"made derived", "unreachable derived"}));
}

TEST(References, AProtocolCanBeHeldStronglyAndWeakly) {
    Log log;
    const ObjectTracker tracker;
    Ref<Speaker> strong = make<Derived>(log);
    const Weak<Speaker> weak = *strong;
    EXPECT_EQ(weak.lock()->word(), "hello");
    EXPECT_EQ(tracker.survivors(), Log{"Derived"});

    strong = nullptr;
    EXPECT_FALSE(weak.lock());
    EXPECT_TRUE(tracker.survivors().empty());
}

TEST(References, ACallbackMayReleaseItsOwnerAndReplaceItself) {
    Log log;
    auto owner = make<Derived>(log);
    Derived& borrowed = *owner;
    // The lambda drops both itself and its owner and then goes on using both, so invokeCallback
    // has to keep the two alive until it returns. The 100 letters are too long for the string's
    // inline buffer in the common libraries, so they lie on the heap.
    owner->callback = [&, word = std::string(100, 'x')] {
        borrowed.callback = nullptr;
        owner = nullptr;
        log.push_back(borrowed.word() + word.substr(99));
    };
    const auto later = weakly(owner.get(), &Derived::word);
    EXPECT_EQ(later(), "hello");

    invokeCallback(borrowed, borrowed.callback);
    EXPECT_EQ(log, (Log{"made derived", "hellox", "unreachable derived"}));
    EXPECT_EQ(later(), "");
}

TEST(Notifications, ReachTheObserversOfTheirSenderUntilTheSubscriptionEnds) {
    Log unused, heard;
    NSNotificationCenter center;
    const auto first = make<Derived>(unused), second = make<Derived>(unused);
    Subscription last;
    // On the last post this handler runs first and ends the other subscription, which must then
    // stay silent although the same post would have reached it.
    const auto ofFirst = center.addObserver("changed", first.get(), [&](auto&) {
        heard.emplace_back("first");
        last = {};
    });
    last = center.addObserver("changed", nullptr, [&](auto&) { heard.emplace_back("any"); });

    center.post({"changed", second.get()});
    center.post({"other", first.get()});
    center.post({"changed", first.get()});
    EXPECT_EQ(heard, (Log{"any", "first"}));
}

} // namespace
} // namespace orvane
