/*
 * Runs an action on a click and shows an activity view over the button until the promise that the
 * action returns has completed. A click goes from the action block to click, which starts the
 * work, swaps the image for the view and follows the promise on the main queue. Both the promise's
 * end and reset lead to endActivity, and a counter tells whether an ending still belongs to what
 * the button shows.
 */
#include "Orvane/controls/buttons/ORVActivityButton.h"

#include "host/BrenvaUIKit/animation/BRXAnimatable.h"
#include "host/BrenvaUIKit/progress/BRXCircularProgressView.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {
namespace {

// A view that isn't animatable is left as it is, so a creator may return a still one.
void animate(NSView& view, bool animates) {
    if (auto* animatable = dynamic_cast<BRXAnimatable*>(&view))
        animates ? animatable->startAnimating() : animatable->stopAnimating();
}

} // namespace

ORVActivityButton::ActivityViewCreator ORVActivityButton::RowProgressCreator = [] {
    const auto spinner = make<BRXCircularProgressView>();
    spinner->apply(BRXComponentType::BRXCircularProgressView::small, constraintDimensions::allCases);
    return ActivityView{spinner, {4, 4, 4, 4}};
};

ORVActivityButton::ORVActivityButton(const BRXAssetSettings& withAssets, Reporting reporting,
                                     ActivityViewCreator activityViewCreator)
    : BRXImageButton(CGRect{}) {
    setAssets(withAssets);
    actionBlock = weakly(this, [this, reporting = std::move(reporting), creator = std::move(activityViewCreator)](
                                   BRXStatefulView& sender) { click(sender, reporting, creator); });
}

void ORVActivityButton::click(BRXStatefulView& sender, const Reporting& reporting, const ActivityViewCreator& creator) {
    if (actionRunning_)
        return;
    // The copy keeps the function alive while it runs, even if it calls setAction.
    const Action action = performAction_;
    const Ref<Promise<>> promise = action ? action() : nullptr;
    if (!promise)
        return;
    actionRunning_ = true;
    reporting.reportButtonClick(sender);

    const ActivityView activity = creator();
    activityView_ = activity.view;
    emplaceContentView(*this, activity.view, false, activity.insets);
    if (const Ref<BRXStatefulImageView> image = firstImageView())
        image->setHidden(true);
    animate(*activity.view, true);
    // The number drops endings that are out of date. If the first click takes 1 and reset then
    // raises the counter to 2, the first work's end finds 1 against 2 and does nothing. The view
    // is held strongly so that it can be stopped and removed even when the button is gone.
    promise->onCompletion(DispatchQueue::main(), [view = activity.view, self = Weak<ORVActivityButton>(this),
                                                  started = ++activity_](const Result<>&) {
        const auto button = self.lock();
        if (button && started == button->activity_) {
            button->endActivity();
        } else if (!button) {
            // The spinner may still be held elsewhere; it stops all the same.
            animate(*view, false);
            view->removeFromSuperview();
        }
    });
}

void ORVActivityButton::reset() {
    ++activity_;
    endActivity();
}

void ORVActivityButton::endActivity() {
    // The member is emptied first, so a second call finds no view and merely shows the image and
    // clears the flag again.
    if (const Ref<NSView> view = std::exchange(activityView_, nullptr)) {
        animate(*view, false);
        view->removeFromSuperview();
    }
    if (const Ref<BRXStatefulImageView> image = firstImageView())
        image->setHidden(false);
    actionRunning_ = false;
}

} // namespace orvane
