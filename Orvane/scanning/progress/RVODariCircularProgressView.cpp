/*
 * Shows one progress value on two rings, as a percent text and through the state of the ellipses.
 * Values set directly and animated ones both go through setProgress, which stores the value and
 * hands it to applyProgress. That updates the rings, reports to the owner and to accessibility,
 * and only then, if implicit behaviour is allowed, writes the label and moves the ellipses. The
 * constructor builds the views first and ends with a progress of 0, so that everything starts out
 * in step.
 */
#include "Orvane/scanning/progress/RVODariCircularProgressView.h"

#include "Orvane/foundation/texts/AccessibilityTexts.h"
#include "Orvane/foundation/views/ORVViewFactory.h"
#include "Orvane/scanning/progress/ProgressPercentage.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {
namespace {

using enum BRXThemeColorBase;
using enum BRXThemeColorOpacity;

constexpr auto progressKey = "progress";

/// A dash of 1.5 starting half a dash early, with the gaps stretched so that 100 fit: ticks centred on each percent.
BRXLineStroke dialLine(NSColor color) {
    return {.color = color, .width = 6, .pattern = {1.5}, .phase = -0.75, .patternCount = 100};
}

BRXLineStroke solidLine(NSColor color, CGFloat width) {
    return {.color = color, .width = width};
}

// Works on a copy of the ring's present style, so that whatever setStroke doesn't cover stays as
// the ring had it.
BRXLineStyle styled(BRXLineStyle line, const BRXLineStroke& stroke) {
    line.setStroke(stroke);
    return line;
}

BRXFontSettings labelFont() {
    return BRXFontSettings(BRXBrandFont::h1, background, NSTextAlignment::center, primary).with({.size = 48});
}

} // namespace

RVODariCircularProgressView::RVODariCircularProgressView(const CGRect& frame)
    : BRXPropertyAnimatableView(frame),
      label_(ORVViewFactory::CreateLabel(labelFont(), NSLineBreakMode::byWordWrapping)) {
    addAnimatableProperty(
        progressKey, [this] { return progress_; }, [this](CGFloat progress) { setProgress(progress); });
    setupViews();
}

void RVODariCircularProgressView::setupViews() {
    const NSColor track = brx::on(background, extraLight);
    outerProgressView_->setProgressLine(styled(outerProgressView_->progressLine(), dialLine(brx::accent())));
    outerProgressView_->setBackgroundLine(styled(outerProgressView_->backgroundLine(), dialLine(track)));
    innerProgressView_->setProgressLine(styled(innerProgressView_->progressLine(), solidLine(brx::accent(), 4)));
    innerProgressView_->setBackgroundLine(styled(innerProgressView_->backgroundLine(), solidLine(track, 8)));
    elipses_->style().apply({.color = brx::accent(), .lineWidth = 1.5, .padding = 0});

    addAutolayoutSubviews(*this, {outerProgressView_, innerProgressView_, elipses_, label_});
    // The sizes hang on one another from the outside in: a view 200 wide gives an inner ring of
    // 176 and ellipses of 136. The loop below only centres them.
    NSLayoutConstraints constraints{
        label_->leadingAnchor() == leadingAnchor(),
        label_->trailingAnchor() == trailingAnchor(),
        outerProgressView_->widthAnchor() == widthAnchor(),
        outerProgressView_->heightAnchor() == heightAnchor(),
        innerProgressView_->widthAnchor() == outerProgressView_->widthAnchor() - 24,
        innerProgressView_->heightAnchor() == outerProgressView_->heightAnchor() - 24,
        elipses_->widthAnchor() == innerProgressView_->widthAnchor() - 40,
        elipses_->heightAnchor() == innerProgressView_->heightAnchor() - 40,
    };
    for (const Ref<NSView>& view : NSViews{outerProgressView_, innerProgressView_, elipses_, label_}) {
        constraints.push_back(view->centerXAnchor() == centerXAnchor());
        constraints.push_back(view->centerYAnchor() == centerYAnchor());
    }
    NSLayoutConstraint::activate(constraints);

    setAccessibilityElement(true);
    setAccessibilityRole(NSAccessibilityRole::progressIndicator);
    setAccessibilityLabel(AccessibilityTexts::ScanProgress());
    setAccessibilityChildren(Elements{}); // Its rings and its label only show its value.
    // Comes last, as it needs the finished rings and label. It writes "0%" and leaves the ellipses
    // alone, and no owner can have set progressChanged yet.
    setProgress(0);
}

void RVODariCircularProgressView::setProgress(CGFloat progress) {
    // Stops a glide under way, which would otherwise go on to replace this value.
    cancelAnimation(progressKey);
    progress_ = progress;
    applyProgress();
}

void RVODariCircularProgressView::applyProgress() {
    outerProgressView_->setProgress(progress_);
    innerProgressView_->setProgress(progress_);
    // The text is limited to 0 to 100 but the number is passed on as it was set: 1.5 reports 1.5
    // with "100%".
    const std::string text = std::to_string(progressPercentage(progress_)) + "%";
    // Runs before the flag is read, so a callback that turns implicit behaviour off keeps this
    // very change from the label and the ellipses. It also gets the text when the label isn't
    // written.
    invokeCallback(*this, progressChanged, progress_, text);
    postAccessibilityNotification(NSAccessibilityNotification::valueChanged);
    if (!allowImplicitProgressBehavior_)
        return;
    label_->setStringValue(text);
    // The ellipses go by the value and not by the text: 0.996 reads "100%" while they still run,
    // and only 1 finishes them. At 0 or below they are left as they are.
    if (progress_ >= 1)
        elipses_->finish();
    else if (progress_ > 0)
        elipses_->startAnimating();
}

void RVODariCircularProgressView::apply(const NSColor& color) {
    for (const auto& ring : {outerProgressView_, innerProgressView_}) {
        // This is a copy, so the new colours take effect only once it is set back on the ring.
        BRXLineStyle line = ring->progressLine();
        line.color = color;
        line.shadowColor = color;
        ring->setProgressLine(std::move(line));
    }
}

void RVODariCircularProgressView::setLineWidth(BRXCircularProgressView& ring, CGFloat width) {
    BRXLineStyle progressLine = ring.progressLine(), backgroundLine = ring.backgroundLine();
    progressLine.width = width;
    backgroundLine.width = width;
    ring.setProgressLine(std::move(progressLine));
    ring.setBackgroundLine(std::move(backgroundLine));
}

void RVODariCircularProgressView::setPlainProgressBar() {
    // From here on a change of progress reaches only the rings, progressChanged and accessibility,
    // so the hidden label and ellipses are no longer driven by it.
    allowImplicitProgressBehavior_ = false;
    elipses_->setHidden(true);
    label_->setHidden(true);
    setLineWidth(*innerProgressView_, 3);
    setLineWidth(*outerProgressView_, 3);
}

void RVODariCircularProgressView::startAnimatingWithPhaseHandler(PhaseHandler handler) {
    elipses_->startAnimatingWithPhaseHandler(std::move(handler));
}

void RVODariCircularProgressView::stopAnimating() {
    elipses_->stopAnimating();
}

void RVODariCircularProgressView::restartAnimating() {
    elipses_->restartAnimating();
}

} // namespace orvane
