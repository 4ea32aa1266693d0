/*
 * Carries out the host's calls on a scanning screen through accessors that the concrete screen
 * supplies: header() and callToAction() for the texts and the button, focusedOnShow() for the
 * focus, progressBlock() for the progress. The progress operations are plain forwards, so the
 * block decides what such a call does, or whether it does anything.
 */
#include "Orvane/scanning/screens/ScanningScreenView.h"

namespace orvane {

// The accessors must not be called from here: the derived class's members don't exist yet while
// this base is being built.
ScanningScreenView::ScanningScreenView(const CGRect& frame) : NSView(frame) {}

void ScanningScreenView::setup(const std::optional<std::string>& title, const std::optional<std::string>& subtitle) {
    // An empty string counts as given and clears the title; only nullopt leaves it alone. The size
    // is invalidated so that the layout measures the new text.
    if (title) {
        header().title()->setStringValue(*title);
        header().title()->invalidateIntrinsicContentSize();
    }
    if (subtitle && takesSubtitle()) {
        header().subtitle()->setStringValue(*subtitle);
        header().subtitle()->invalidateIntrinsicContentSize();
    }
}

void ScanningScreenView::setupBackButton(const Reporting& reporting, Predicate predicate,
                                         const std::optional<std::string>& navigatorId,
                                         const std::vector<std::string>& breadCrumbs) {
    header().setupBackButton({.reporting = reporting,
                              .predicate = std::move(predicate),
                              .navigatorId = navigatorId,
                              .breadCrumbs = breadCrumbs});
}

void ScanningScreenView::setCTA(const std::optional<std::string>& title, BRXStatefulView::ActionBlock action) {
    if (title)
        callToAction().setTitle(*title);
    // Replaced even when no title came, so an empty action takes the old one off the button.
    callToAction().actionBlock = std::move(action);
}

void ScanningScreenView::viewDidMoveToWindow() {
    NSView::viewDidMoveToWindow();
    // This runs on leaving a window too, when there is none to be in, so focusedOnShow() must have
    // a view to return at both times.
    NSView& focused = focusedOnShow();
    focused.becomeFirstResponder();
    focused.postAccessibilityNotification(NSAccessibilityNotification::focusedUIElementChanged);
}

void BlockScanningScreenView::setIllustration(Ref<NSImage> image, IllustrationSize size) {
    progressBlock().setIllustration(std::move(image), size);
}

Ref<BRXTextField> BlockScanningScreenView::setCurrentActivity(const std::string& activity,
                                                              const std::optional<std::string>& alternative) {
    return progressBlock().setCurrentActivity(activity, alternative);
}

Ref<BRXTextField> BlockScanningScreenView::setCurrentActivityDetail(const std::string& detail,
                                                                    const std::optional<std::string>& alternative) {
    return progressBlock().setCurrentActivityDetail(detail, alternative);
}

void BlockScanningScreenView::setProgressAnimation(ScanAnimationKind kind) {
    progressBlock().setProgressAnimation(kind);
}

void BlockScanningScreenView::setCentralTitle(const std::string& title) {
    progressBlock().setCentralTitle(title);
}

void BlockScanningScreenView::setCentralProgressHidden(bool hidden) {
    progressBlock().setCentralProgressHidden(hidden);
}

void BlockScanningScreenView::setProgress(CGFloat progress, double animationDuration) {
    // The one-argument setProgress() ends up here as well, and its 0.35 s goes on unchanged.
    progressBlock().setProgress(progress, animationDuration);
}

void BlockScanningScreenView::setItemCount(std::uint64_t count) {
    // The count goes on uncut; limiting it to what can be shown is left to the block.
    progressBlock().setItemCount(count);
}

void BlockScanningScreenView::setAnimating(bool animating) {
    progressBlock().setAnimating(animating);
}

void BlockScanningScreenView::setProgressLabel(const std::string& label) {
    progressBlock().setProgressLabel(label);
}

} // namespace orvane
