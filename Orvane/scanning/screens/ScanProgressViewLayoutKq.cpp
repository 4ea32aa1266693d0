/*
 * Lays out a 224-point ring with two centred text lines below it, and passes scan updates on to
 * them. The constructor makes the labels and then the constraints; after that the setters here go
 * straight to the ring or to one label. The ring shows either a percentage or an item count, and
 * whichever of the two setters ran last decides which.
 */
#include "Orvane/scanning/screens/ScanProgressViewLayoutKq.h"

#include "Orvane/foundation/views/SharedControls.h"
#include "Orvane/scanning/screens/ActivityText.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Stacks.h"
#include "host/BrenvaUIKit/views/Placement.h"

#include <limits>

namespace orvane {

ScanProgressViewLayoutKq::ScanProgressViewLayoutKq(const CGRect& frame)
    : NSView(frame), activityLabel_(makeWrappingLabel(BRXBrandFont::h4, NSTextAlignment::center)),
      activityDetail_(makeWrappingLabelWithStyle(BRXBrandFont::body1, NSTextAlignment::center)) {
    setupLayout();
}

void ScanProgressViewLayoutKq::setupLayout() {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    addSizeConstraints(*progressView_, 224);
    const auto texts =
        VStack({.spacing = 8, .alignment = HorizontalAlignment::center, .views = {activityLabel_, activityDetail_}});
    // At required priority the stack can't grow taller than its texts, which the height of the
    // whole block rests on.
    texts->setHuggingPriority(1000, NSUserInterfaceLayoutOrientation::vertical);
    texts->setHuggingPriority(1000, NSUserInterfaceLayoutOrientation::horizontal);
    addAutolayoutSubviews(*this, {progressView_, texts});
    // The ring sits at the block's centre and the texts end at its bottom, so the height follows
    // from both: with texts 60 points high, 112 + 40 + 60 = 212 points lie below the centre and as
    // many above it, 424 in all.
    NSLayoutConstraint::activate({
        progressView_->centerXAnchor() == centerXAnchor(),
        progressView_->centerYAnchor() == centerYAnchor(),
        texts->leadingAnchor() == leadingAnchor() + 60,
        texts->trailingAnchor() == trailingAnchor() - 60,
        texts->topAnchor() == progressView_->bottomAnchor() + 40,
        texts->bottomAnchor() == bottomAnchor(),
    });
}

Ref<BRXTextField> ScanProgressViewLayoutKq::setCurrentActivity(const std::string& activity,
                                                               const std::optional<std::string>& alternative) {
    return fitActivityText(*activityLabel_, activity, alternative);
}

Ref<BRXTextField> ScanProgressViewLayoutKq::setCurrentActivityDetail(const std::string& detail,
                                                                     const std::optional<std::string>& alternative) {
    return fitActivityText(*activityDetail_, detail, alternative);
}

void ScanProgressViewLayoutKq::setProgress(CGFloat progress, double) {
    // Brings the percentage back after setItemCount() has hidden it.
    progressView_->percentLabel()->setHidden(false);
    progressView_->setProgress(progress);
}

void ScanProgressViewLayoutKq::setItemCount(std::uint64_t count) {
    // A count above 2^63 - 1 would turn negative in the cast below, so it is cut to that limit
    // first: 2^63 goes on as 2^63 - 1.
    constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    progressView_->percentLabel()->setHidden(true);
    progressView_->updateProgress(static_cast<std::int64_t>(std::min(count, largest)));
}

void ScanProgressViewLayoutKq::setAnimating(bool animating) {
    if (animating)
        progressView_->startAnimating();
    else
        progressView_->stopSpinning();
}

} // namespace orvane
