/*
 * Checks an action bar that opens and closes by a count of selected items, or stands open in its
 * static mode. A Counter feeds the count through an observable; the bar updates its label and
 * decides whether to expand, and a predicate may refuse. A running action overrides this for at
 * least two seconds, after which the bar decides again from the count. The height moves frame by
 * frame, so tests step the clock in sixtieths of a second before they read it.
 */
#include "../ScreensTest.h"
#include "Orvane/screens/bars/RVOScreenActionView.h"
#include "UIToolKit/ViewTree.h"
#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/controls/BRXStackButton.h"
#include "host/Halvex/reactive/Observable.h"
#include "platform/core/text/StringFormat.h"

#include <thread>

namespace orvane {
namespace {

class Counter final : public Object, public HXTableSelectableItemsCounter {
public:
    explicit Counter(int count) : count_(make<Observable<int>>(count)) {}

    // Hands out the same observable each time, so a later setCount reaches whoever subscribed
    // earlier.
    Ref<RxObservable<int>> selectedCount() const override { return count_; }
    void setCount(int count) { count_->assign(count); }

private:
    Ref<Observable<int>> count_;
};

class ActionBar : public ScreensTest {
protected:
    ActionBar() {
        bar_->setLeftLabelFormattingString("%d items selected");
        bar_->buttonStack()->addArrangedSubview(make<BRXStackButton>(BRXStackButton::Settings{.title = "Remove"}));
        bar_->embed(*screen_);
        showScreen(screen_);
    }

    CGFloat height() const { return bar_->frame().size.height; }
    /// The frames of the height animation.
    void letFramesPass(int frames) {
        // Advances one frame at a time and not in a single jump, so that each step of the
        // animation gets its turn. Thirty frames make half a second.
        for (int frame = 0; frame < frames; ++frame)
            advance(1.0 / 60);
    }
    bool shows(NSView& view) const { return !view.isHiddenOrHasHiddenAncestor(); }
    // Finds the activity's text field by elimination: it is neither of the two side labels and
    // does not lie inside the button stack. Gives null when no such field is found, and the
    // callers dereference the result.
    Ref<BRXTextField> description() const {
        for (const auto& label : findAll<BRXTextField>(*bar_)) {
            if (label != bar_->leftLabel() && label != bar_->rightLabel() && !isSubviewOf(*label, *bar_->buttonStack()))
                return label;
        }
        return nullptr;
    }
    Ref<BRXLinearUndeterministicProgressView> progress() const {
        return findAll<BRXLinearUndeterministicProgressView>(*bar_).at(0);
    }
    // True only for the complete swap: text and moving indicator in view, and both labels and the
    // buttons out of view. A half-finished change counts as no activity.
    bool showsActivity() const {
        return shows(*description()) && shows(*progress()) && progress()->isAnimating() && !shows(*bar_->leftLabel()) &&
               !shows(*bar_->rightLabel()) && !shows(*bar_->buttonStack());
    }

    Ref<NSView> screen_ = views::make();
    Ref<RVOScreenActionView> bar_ = make<RVOScreenActionView>();
    Ref<Counter> counter_ = make<Counter>(3);
};

TEST_F(ActionBar, GrowsInThirtyEqualStepsWhenSomethingIsSelected) {
    EXPECT_EQ(height(), 0);
    EXPECT_TRUE(bar_->hideOnEmptySelection());
    EXPECT_FALSE(shows(*description()));
    EXPECT_FALSE(shows(*progress()));

    bar_->setDataModel(counter_);
    const auto& runs = bar_->leftLabel()->attributedStringValue().runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "3");
    EXPECT_EQ(runs[0].attributes.foregroundColor, brx::success());
    EXPECT_EQ(runs[1].text, " items selected");
    for (int frame = 1; frame <= 30; ++frame) {
        letFramesPass(1);
        // Each frame adds 80 / 30, about 2.67 points, so frame 15 stands at 40. The tolerance of
        // 0.5 leaves room for rounding but not for a skipped frame.
        EXPECT_NEAR(height(), 80.0 / 30 * frame, 0.5) << "frame " << frame;
    }
    letFramesPass(5);
    EXPECT_EQ(height(), 80);
    // The bar grows upwards: its lower edge stays on the bottom of the 600 high screen.
    EXPECT_EQ(placeIn(*bar_, *screen_).maxY(), 600);

    counter_->setCount(0);
    letFramesPass(30);
    EXPECT_EQ(height(), 0);
    bar_->setHideOnEmptySelection(false);
    // The same count is sent again to make the bar decide anew, now with hiding on an empty
    // selection turned off.
    counter_->setCount(0);
    letFramesPass(30);
    EXPECT_EQ(height(), 80);
}

TEST_F(ActionBar, PutsTheCountAndTheHintAtTheirSidesInBothDirections) {
    // The fixture has already shown its own screen; that window goes first, because the loop opens
    // one for each direction.
    closeWindow();
    inBothDirections([&](bool isRightToLeft) {
        const auto screen = views::make();
        const auto bar = make<RVOScreenActionView>();
        bar->setLeftLabelFormattingString("%d items selected");
        bar->setHideOnEmptySelection(false);
        bar->embed(*screen);
        showScreen(screen);
        bar->setupAsStaticView();
        bar->setupAsDynamicView();
        // One frame more than the thirty that the growth takes.
        letFramesPass(31);
        const CGRect count = placeIn(*bar->leftLabel(), *bar);
        const CGRect hint = placeIn(*bar->rightLabel(), *bar);
        // Measured from the leading side: left to right that is minX, right to left the distance
        // from maxX to 800. The hint is measured from the trailing side in the same way.
        EXPECT_EQ(isRightToLeft ? 800 - count.maxX() : count.minX(), 60);
        EXPECT_EQ(isRightToLeft ? hint.minX() : 800 - hint.maxX(), 56);
        EXPECT_NEAR(count.midY(), 40, 1);
        EXPECT_EQ(placeIn(*bar, *screen), (CGRect{0, 520, 800, 80}));
    });
}

TEST_F(ActionBar, StylesTheCountWhereItStartsTheTextAndNoFurther) {
    bar_->setDataModel(counter_);
    // The styled part is as many characters from the start of the text as the count has digits,
    // whatever stands there. So "é100" with its three digits gives "é10", and the empty format
    // must give no run at all although 12 has two digits.
    for (const auto& [format, count, styled] : {std::tuple{"%d selected", 12, "12"},
                                                {"%d selected", 7, "7"},
                                                {"", 12, ""},
                                                {"%d", 100, "100"},
                                                {"é%d", 100, "é10"}}) {
        bar_->setLeftLabelFormattingString(format);
        counter_->setCount(count);
        const auto& runs = bar_->leftLabel()->attributedStringValue().runs();
        const std::string first = runs.empty() ? "" : runs[0].text;
        EXPECT_EQ(first, styled) << format << " " << count;
        EXPECT_EQ(bar_->leftLabel()->stringValue(), formatted(format, count));
    }
}

TEST_F(ActionBar, AsksThePredicateAtEveryDecision) {
    std::vector<bool> asked;
    bool allows = false;
    bar_->setAnimationPredicate([&](bool expand) {
        asked.push_back(expand);
        // A refusal keeps the bar at its present height: first at 0, later at 80.
        return allows;
    });
    bar_->setDataModel(counter_);
    letFramesPass(40);
    EXPECT_EQ(height(), 0);
    allows = true;
    counter_->setCount(4);
    letFramesPass(40);
    EXPECT_EQ(height(), 80);
    allows = false;
    counter_->setCount(5);
    // One question each for the counts 3, 4 and 5. The last one is asked although the bar is
    // already open.
    EXPECT_EQ(asked, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(height(), 80);
}

TEST_F(ActionBar, ShowsARunningActionForAtLeastTwoSeconds) {
    const struct {
        TimeInterval finishAfter;
        TimeInterval endsAfter;
    } cases[] = {{0.5, 2.0}, {3.0, 3.0}};
    bar_->setDataModel(counter_);
    letFramesPass(40);
    for (const auto& [finishAfter, endsAfter] : cases) {
        bar_->actionStarted("Removing 3 items");
        EXPECT_EQ(description()->stringValue(), "Removing 3 items");
        EXPECT_TRUE(showsActivity());
        advance(finishAfter);
        bar_->actionFinished();
        if (finishAfter < endsAfter) {
            EXPECT_TRUE(showsActivity()) << finishAfter;
            // For the short case this advances 1.49, to 1.99 in all, just before the end. The 0.02
            // after it goes to 2.01, just past it.
            advance(endsAfter - finishAfter - 0.01);
            EXPECT_TRUE(showsActivity()) << finishAfter;
            advance(0.02);
        }
        EXPECT_FALSE(showsActivity()) << finishAfter;
        EXPECT_TRUE(shows(*bar_->leftLabel()) && shows(*bar_->buttonStack()));
    }
}

TEST_F(ActionBar, RestartsTheTwoSecondsWithEachStart) {
    // Set before the counter is attached, so that the bar is still collapsed when the action
    // starts.
    counter_->setCount(0);
    bar_->setDataModel(counter_);
    bar_->actionStarted("Scanning");
    letFramesPass(40);
    EXPECT_EQ(height(), 80) << "an action opens a collapsed bar";
    // The 40 frames took about 0.67 seconds, so this brings the total to 1.5. The second start
    // then moves the end to 3.5, and the checks fall at 3.4 and 3.6.
    advance(1.5 - 40.0 / 60);
    bar_->actionStarted("Cleaning");
    bar_->actionFinished();
    advance(1.9);
    EXPECT_EQ(description()->stringValue(), "Cleaning");
    EXPECT_TRUE(showsActivity());
    advance(0.2);
    letFramesPass(40);
    EXPECT_FALSE(showsActivity());
    EXPECT_EQ(height(), 0) << "nothing is selected";
}

TEST_F(ActionBar, SwitchesModesAtOnceAndEndsTheActivity) {
    bar_->setDataModel(counter_);
    bar_->actionStarted("Removing");
    // Switching the mode ends the activity without waiting for actionFinished or for the two
    // seconds.
    bar_->setupAsStaticView();
    settle();
    EXPECT_EQ(height(), 80);
    EXPECT_FALSE(shows(*description()));
    EXPECT_TRUE(shows(*bar_->buttonStack()));
    EXPECT_FALSE(shows(*bar_->leftLabel()) || shows(*bar_->rightLabel()));
    // Goes well past the two seconds, so that anything still pending from the ended activity would
    // show as a changed height.
    advance(3);
    EXPECT_EQ(height(), 80);

    // An activity in the static mode ends as in the dynamic one, and decides from the count.
    counter_->setCount(0);
    bar_->actionStarted("Removing");
    bar_->actionFinished();
    advance(2.1);
    letFramesPass(40);
    EXPECT_EQ(height(), 0);
    EXPECT_TRUE(shows(*bar_->leftLabel()) || height() == 0);

    counter_->setCount(2);
    bar_->setupAsDynamicView();
    // Entering the dynamic mode starts from a collapsed bar, which then grows because two items
    // are selected.
    EXPECT_EQ(height(), 0);
    letFramesPass(40);
    EXPECT_EQ(height(), 80);
}

TEST_F(ActionBar, FollowsOnlyTheLatestCounterAndCountsNoneWithoutOne) {
    bar_->setDataModel(counter_);
    const auto other = make<Counter>(1);
    bar_->setDataModel(other);
    // The first counter must no longer be heard, or the label would read 9.
    counter_->setCount(9);
    EXPECT_EQ(bar_->leftLabel()->stringValue(), "1 items selected");

    bar_->setDataModel(nullptr);
    bar_->setupAsDynamicView();
    EXPECT_EQ(bar_->leftLabel()->stringValue(), "0 items selected");
    bar_->setDataModel(other);
    letFramesPass(40);
    EXPECT_EQ(height(), 80);
    EXPECT_EQ(bar_->dataModel(), other.get());
}

TEST_F(ActionBar, ForgetsACounterThatIsGone) {
    // The test holds the only strong reference that it needs to drop; the bar must not keep the
    // counter alive.
    auto counter = make<Counter>(2);
    bar_->setDataModel(counter);
    letFramesPass(40);
    counter = nullptr;
    EXPECT_EQ(bar_->dataModel(), nullptr);
    // The open bar is made to decide again by running an action to its end, and it then finds a
    // count of 0.
    bar_->actionStarted("Removing");
    bar_->actionFinished();
    advance(2.1);
    letFramesPass(40);
    EXPECT_EQ(height(), 0) << "a counter that is gone counts 0";
}

TEST_F(ActionBar, ShowsACountFromAnotherThreadOnTheMainThread) {
    bar_->setDataModel(counter_);
    // Joined before the next check, so the new count is already set while the label still shows 3.
    // The label changes only when the main thread gets to run in settle().
    std::thread([&] { counter_->setCount(8); }).join();
    EXPECT_EQ(bar_->leftLabel()->stringValue(), "3 items selected");
    settle();
    EXPECT_EQ(bar_->leftLabel()->stringValue(), "8 items selected");
}

TEST_F(ActionBar, OffersAHintOrALinkOnTheRight) {
    EXPECT_EQ(bar_->rightLabel()->stringValue(), "Press esc to deselect all");
    int clicks = 0;
    bar_->setupRightLabelAsSkipForNow([&](BRXStatefullTextField&) { ++clicks; });
    bar_->setHideOnEmptySelection(false);
    bar_->setupAsDynamicView();
    letFramesPass(40);
    EXPECT_EQ(bar_->rightLabel()->stringValue(), "Skip for now");
    EXPECT_EQ(bar_->rightLabel()->accessibilityIdentifier(), "skip");
    click(*bar_->rightLabel());
    EXPECT_EQ(clicks, 1);
    // A null callback keeps the link but makes a click do nothing, so the number of clicks stays
    // at 1.
    bar_->setupRightLabelAsSkipForNow(nullptr);
    click(*bar_->rightLabel());
    EXPECT_EQ(clicks, 1);
    bar_->setupRightLabelAsPressESC();
    // Going back to the hint must also drop the link's callback, or the hint would remain
    // clickable.
    EXPECT_EQ(bar_->rightLabel()->clickCallback, nullptr);
}

} // namespace
} // namespace orvane
