/*
 * Swaps two screens back and forth on a clipped stage, with one button for each kind of
 * transition. A press goes to play, which waits for its turn in queue_, flips shown_, runs the
 * animator and gives the turn back once the animation has completed. The first screen is placed
 * while the page loads, outside the queue and without an animation.
 */
#include "Orvane/screens/navigation/TransitionAnimationQueue.h"
#include "Orvane/screens/navigation/TransitionAnimator.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/LayerMasks.h"
#include "UIToolKit/Views.h"
#include "examples/gallery/samples/host/SampleHost.h"
#include "examples/gallery/samples/screens/SampleScreen.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/animation/TimingFunctions.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"

namespace orvane::gallery {
namespace {

using Transition = TransitionAnimator::Transition;
using enum CATransitionSubtype;

struct Kind {
    std::string name;
    Transition transition;
};

// The order matters: prepareForScreenshot takes the second entry, and the page puts the first four
// buttons in one row and the remaining three in another.
std::vector<Kind> kinds() {
    const auto ease = timingFunctions::easeInOut();
    return {
        {"Default", Transition::defaultTransition()},
        {"Slide forward", Transition::slideForward(0.5)},
        {"Slide backward", Transition::slideBackward(0.5)},
        {"Move in", Transition::moveInFrom(fromTop, 0.5, ease)},
        {"Reveal", Transition::revealFrom(fromBottom, 0.5, ease)},
        {"Crossfade in turn", Transition::crossfade(0.8, ease, Transition::Option::separateTransitions)},
        {"Preferences", Transition::preferences()},
    };
}

class TransitionsPage final : public CataloguePage {
public:
    /// Whether the picture is taken half way through a slow slide.
    explicit TransitionsPage(bool isSliding)
        : CataloguePage("Transitions",
                        "A screen leaves and the next one enters, one swap at a time. Buttons pressed during a swap "
                        "take the newest request only."),
          isSliding_(isSliding) {}

    // The slow slide lasts 2.4 seconds rather than 0.5, which leaves time to catch it under way.
    void prepareForScreenshot() override { play(isSliding_ ? Transition::slideForward(2.4) : kinds()[1].transition); }

private:
    void viewDidLoad() override {
        NSViews buttons;
        // The list lives only as long as this loop, so each action below captures its own copy of
        // the transition.
        for (const auto& kind : kinds()) {
            buttons.emplace_back(make<BRXTextButton>(BRXTextButton::Settings{
                .title = kind.name,
                .style = BRXComponentType::Control::Style::secondary,
                .action = weakly(this, [this, transition = kind.transition](auto&) { play(transition); }),
            }));
        }
        // Without the clipping, a screen that slides in or out would be drawn outside the stage.
        setLayerMaskToBounds(*stage_, true);
        addSizeConstraints(*stage_, 640, 300);
        addSection("Swapping two screens", column({row({buttons.begin(), buttons.begin() + 4}, 8),
                                                   row({buttons.begin() + 4, buttons.end()}, 8), stage_, showing_}));
        // There is no outgoing screen yet, hence the null. The incoming one must be the screen
        // that shown_ starts at, which is 0.
        TransitionAnimator::run(nullptr, screens_[0], *stage_, *this, Transition::noTransition());
        showing_->setStringValue("Showing: " + std::string(SampleScreen::protection().title));
    }

    void play(const Transition& transition) {
        // All the work is inside the closure, so shown_ is read when the turn comes and not when
        // the button is pressed. An earlier swap may have changed it in between.
        queue_->lockFor(weakly(this, [this, transition] {
            // Refers to the array element itself, so it still means the old screen after shown_
            // has flipped from 0 to 1 or back.
            const auto& outgoing = screens_[shown_];
            shown_ = 1 - shown_;
            TransitionAnimator::run(outgoing, screens_[shown_], *stage_, *this, transition, weakly(this, [this] {
                                        showing_->setStringValue("Showing: " + (shown_ == 0
                                                                                    ? SampleScreen::protection().title
                                                                                    : SampleScreen::history().title));
                                        // Every run has to end here, or the queue stays locked and
                                        // later presses have no effect.
                                        queue_->unlockAfterOperation();
                                    }));
        }));
    }

    bool isSliding_;
    Ref<SampleHost> host_ = make<SampleHost>();
    // Made through host_, so it must stay declared after it. Index 0 is protection and 1 is
    // history, as the label in play assumes.
    Ref<SampleScreen> screens_[2] = {host_->makeController<SampleScreen>(SampleScreen::protection()),
                                     host_->makeController<SampleScreen>(SampleScreen::history())};
    Ref<NSView> stage_ = views::make();
    Ref<NSTextField> showing_ = note("");
    Ref<TransitionAnimationQueue> queue_ = make<TransitionAnimationQueue>(true);
    std::size_t shown_ = 0;
};

const PageRegistration<TransitionsPage> finished("screens/transitions", false);
const PageRegistration<TransitionsPage>
    sliding({.name = "screens/transitions-sliding", .title = "Transitions, sliding"}, true);

} // namespace
} // namespace orvane::gallery
