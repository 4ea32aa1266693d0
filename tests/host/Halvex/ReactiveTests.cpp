/*
 * Checks when values, promise results and debounced work reach their handlers: inline, or on a
 * later turn of the main queue. The tests share a fixture whose recorder appends what it hears to
 * one list, so order and count are read off that list. Queued calls wait until a test settles the
 * queue or advances the clock, so an expectation before that shows what came inline.
 */
#include "host/Halvex/reactive/ActionDebouncer.h"
#include "host/Halvex/reactive/DisposablesHolder.h"
#include "host/Halvex/reactive/Observable.h"
#include "host/Halvex/reactive/Promise.h"
#include "tests/support/UITest.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ObserverRegistrationOptions;

class Reactive : public UITest {
protected:
    std::function<void(const int&)> recorder() {
        return [this](int value) { heard_.push_back(value); };
    }

    std::vector<int> heard_;
    Ref<RxObservable<int>> number_ = make<Observable<int>>(1);
};

TEST_F(Reactive, EveryAssignmentPublishesWithTheOldValue) {
    std::vector<std::pair<int, int>> changes;
    const auto registration =
        number_->observeWithOldValue(none, nullptr, [&](int value, int old) { changes.emplace_back(value, old); });
    number_->assign(2);
    number_->assign(2);
    // assign() publishes even an equal value, hence the pair (2, 2); this call sees no difference
    // and publishes nothing, so four calls make three pairs.
    number_->assignIfDifferent(2);
    number_->assignIfDifferent(3);
    EXPECT_THAT(changes, ElementsAre(std::pair(2, 1), std::pair(2, 2), std::pair(3, 2)));
}

TEST_F(Reactive, OptionsAndQueueDecideWhenAHandlerRuns) {
    struct Case {
        ObserverRegistrationOptions options;
        bool usesMainQueue;
        std::vector<int> atOnce, inTheEnd;
    };
    // The value is 1 on registering and 2 afterwards. With invokeNowAsync and no queue, assign(2)
    // is heard inline and the deferred first call then reads the current value, so 2 comes twice.
    const Case cases[] = {
        {none, false, {2}, {2}},
        {none, true, {}, {2}},
        {invokeNow, false, {1, 2}, {1, 2}},
        {invokeNow, true, {1}, {1, 2}},
        {invokeNowAsync, false, {2}, {2, 2}}, // Never the stale value after the new one.
        {invokeNowAsync, true, {}, {1, 2}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        heard_.clear();
        number_->assign(1);
        const auto registration =
            number_->observe(each.options, each.usesMainQueue ? &DispatchQueue::main() : nullptr, recorder());
        number_->assign(2);
        EXPECT_EQ(heard_, each.atOnce);
        settle();
        EXPECT_EQ(heard_, each.inTheEnd);
    }
}

TEST_F(Reactive, DisposingDropsWhatIsQueuedAndReleasesTheHandler) {
    DisposablesHolder holder;
    auto captured = make<NSView>();
    const Weak<NSView> watched = captured;
    holder.append(number_->observe(invokeNowAsync, DispatchQueue::main(), recorder()));
    // Once moved, the handler holds the only strong reference to the view, so watched goes empty
    // only if disposing destroys the handler too.
    holder.append(number_->observe([captured = std::move(captured)](int) {}));
    Disposable replaced = number_->observe(none, DispatchQueue::main(), recorder());
    number_->assign(2);

    holder.disposeAll();
    replaced = {};
    replaced.dispose();
    EXPECT_FALSE(watched);
    settle();
    EXPECT_THAT(heard_, IsEmpty());
}

TEST_F(Reactive, AHandlerMayPublishDisposeAndReleaseTheObservable) {
    Disposable first, second;
    first = number_->observe([&](int) {
        first.dispose();
        second.dispose();
        // The temporary keeps the observable alive to the end of this statement, so its release
        // falls within the outer assign(2). The recorder must hear 2 before 3 even if this nested
        // assign comes ahead of its turn.
        std::exchange(number_, nullptr)->assign(3);
    });
    second = number_->observe([](int) { ADD_FAILURE() << "called after it was disposed of"; });
    const auto third = number_->observe(recorder());
    number_->assign(2);
    EXPECT_THAT(heard_, ElementsAre(2, 3));
}

TEST_F(Reactive, AThrowingHandlerSilencesNobody) {
    Disposable thrower = number_->observe([](int) { throw std::runtime_error("handler"); });
    const auto registration = number_->observe(recorder());
    EXPECT_THROW(number_->assign(2), std::runtime_error);
    thrower.dispose();
    number_->assign(3);
    EXPECT_THAT(heard_, ElementsAre(2, 3));
}

TEST_F(Reactive, APromiseSettlesOnceAndAnswersLater) {
    const auto record = [this](const Result<int>& result) {
        heard_.push_back(result.value() ? *result.value() : -result.error()->code);
    };
    {
        const auto kept = make<Promise<int>>();
        kept->onCompletion(DispatchQueue::main(), record);
        kept->fulfill(5);
        kept->reject({"test", 1});
        kept->onCompletion(DispatchQueue::main(), record);

        const auto broken = make<Promise<int>>();
        broken->reject({"test", 9});
        broken->fulfill(6);
        broken->onCompletion(DispatchQueue::main(), record);
    }
    // Both promises have left their scope by now, so the answers still queued must arrive without
    // the test holding on to them.
    EXPECT_THAT(heard_, IsEmpty());
    settle();
    EXPECT_THAT(heard_, ElementsAre(5, 5, -9));
}

TEST_F(Reactive, ADebouncerRunsTheLastWorkAfterAQuietSpell) {
    auto debouncer = make<ActionDebouncer>(0.2, DispatchQueue::main());
    // Work is handed over at 0, 0.15 and 0.3 seconds, and each call starts the 0.2 seconds afresh.
    // The loop ends at 0.45, so the third is due 0.05 later, at 0.5.
    for (const int call : {1, 2, 3}) {
        debouncer->execute([this, call] { heard_.push_back(call); });
        advance(0.15);
    }
    EXPECT_THAT(heard_, IsEmpty());
    advance(0.05);
    EXPECT_THAT(heard_, ElementsAre(3));

    debouncer->execute([this] { heard_.push_back(4); });
    debouncer = nullptr;
    advance(1);
    EXPECT_THAT(heard_, ElementsAre(3));
}

} // namespace
} // namespace orvane
