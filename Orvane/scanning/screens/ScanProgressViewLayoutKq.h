#pragma once

#include "Orvane/scanning/progress/ORVProgressView.h"
#include "Orvane/scanning/screens/ScanProgressViewProtocol.h"

namespace orvane {

/// The first brand's progress block: the ring, and two centred lines of what is being scanned below it.
///
/// - Shows: the ring, and the two lines of what is being scanned.
/// - States: the ring's progress.
/// - Keys: none.
/// - Accessibility: those of its texts.
/// - Reports: none.
/// - Owner: its scanning screen.
class ScanProgressViewLayoutKq final : public NSView, public ScanProgressViewProtocol {
public:
    using ScanProgressViewProtocol::setCurrentActivity;
    using ScanProgressViewProtocol::setProgress;

    explicit ScanProgressViewLayoutKq(const CGRect& frame = {});

    const Ref<ORVProgressView>& progressView() const { return progressView_; }
    const Ref<BRXTextField>& activityLabel() const { return activityLabel_; }
    const Ref<BRXTextField>& activityDetail() const { return activityDetail_; }

    void setIllustration(Ref<NSImage>, IllustrationSize) override {}
    Ref<BRXTextField> setCurrentActivity(const std::string& activity,
                                         const std::optional<std::string>& alternative) override;
    Ref<BRXTextField> setCurrentActivityDetail(const std::string& detail,
                                               const std::optional<std::string>& alternative) override;
    void setProgressAnimation(ScanAnimationKind) override {}
    void setCentralTitle(const std::string&) override {}
    void setCentralProgressHidden(bool) override {}
    /// At once: the duration is not used.
    void setProgress(CGFloat progress, double animationDuration) override;
    /// A count beyond what the ring takes shows as the largest it does.
    void setItemCount(std::uint64_t count) override;
    /// One turn a second.
    void setAnimating(bool animating) override;
    void setProgressLabel(const std::string&) override {}

private:
    void setupLayout();

    Ref<ORVProgressView> progressView_ = make<ORVProgressView>();
    Ref<BRXTextField> activityLabel_;
    Ref<BRXTextField> activityDetail_;
};

} // namespace orvane
