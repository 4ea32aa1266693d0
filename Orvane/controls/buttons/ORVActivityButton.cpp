#include "Orvane/controls/buttons/ORVActivityButton.h"

#include "host/BrenvaUIKit/animation/BRXAnimatable.h"
#include "host/BrenvaUIKit/progress/BRXCircularProgressView.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {
namespace {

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
    const Action action = performAction_;
    const Ref<Promise<>> promise = action ? action() : nullptr;
    if (!promise)
        return;
    actionRunning_ = true;
    reporting.reportButtonClick(sender);

    const ActivityView activity = creator();
    emplaceContentView(*this, activity.view, false, activity.insets);
    const Ref<BRXStatefulImageView> image = firstImageView();
    if (image)
        image->setHidden(true);
    animate(*activity.view, true);
    promise->onCompletion(DispatchQueue::main(),
                          [view = activity.view, image, self = Weak<ORVActivityButton>(this)](const Result<>&) {
                              animate(*view, false);
                              view->removeFromSuperview();
                              if (image)
                                  image->setHidden(false);
                              if (const auto button = self.lock())
                                  button->actionRunning_ = false;
                          });
}

} // namespace orvane
