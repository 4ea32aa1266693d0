/*
 * Drives a one-line status row: the mark sits in the stack's leading area and the text in its
 * trailing one, so either can change without the other. Starting work, reporting an outcome and
 * showing plain text each set the mark, restyle the text and unhide the row, while `state_`
 * records whether work runs or how it ended. The spinner and the marks are made on first use and
 * kept for later runs.
 */
#include "Orvane/controls/status/RVOActivityStackView.h"

#include "Orvane/foundation/views/SharedControls.h"
#include "UIToolKit/Constraints.h"
#include "host/BrenvaUIKit/accessibility/BRXAccessibility.h"
#include "host/Halvex/reactive/ReferenceSemantics.h"

namespace orvane {
namespace {

using Mark = BRXStatusView;

BRXFontSettings neutralStyle() {
    return {BRXBrandFont::body2, BRXThemeColorBase::background, NSTextAlignment::center,
            BRXThemeColorOpacity::secondary};
}

Ref<Mark> makeMark(Mark::State state, Mark::SecondaryType type) {
    auto mark = make<Mark>(state);
    mark->apply(type, Mark::Layout::small, Mark::ColorScheme::colored);
    addSizeConstraints(*mark, 16);
    return mark;
}

} // namespace

RVOActivityStackView::RVOActivityStackView(const CGRect& frame)
    : NSStackView(frame), statusText_(makeWrappingLabelWithStyle(BRXBrandFont::body2, NSTextAlignment::center)) {
    setOrientation(NSUserInterfaceLayoutOrientation::horizontal);
    setSpacing(4);
    setViews({statusText_}, NSStackViewGravity::trailing);
    setHidden(true);
    setTranslatesAutoresizingMaskIntoConstraints(false);
}

BRXCircularProgressView& RVOActivityStackView::progressView() {
    // A call that only stops the spinner, as in `showText`, also makes it if there is none yet, so
    // callers need no null check.
    if (!progressView_) {
        progressView_ = make<BRXCircularProgressView>();
        progressView_->apply(BRXComponentType::BRXCircularProgressView::small, constraintDimensions::allCases);
    }
    return *progressView_;
}

BRXStatusView& RVOActivityStackView::markView(States state) {
    // Whatever is not `success` gets the warning mark, so pass only the two outcomes.
    if (state == States::success) {
        if (!successView_)
            successView_ = makeMark(Mark::State::success, Mark::SecondaryType::symbolOnly);
        return *successView_;
    }
    if (!failureView_)
        failureView_ = makeMark(Mark::State::warning, Mark::SecondaryType::stroked);
    return *failureView_;
}

void RVOActivityStackView::showMark(NSView* mark) {
    // Replaces the whole leading area. The former mark leaves the stack but lives on in its
    // member; null leaves the area empty.
    setViews(mark ? NSViews{mark} : NSViews{}, NSStackViewGravity::leading);
}

void RVOActivityStackView::setText(std::string text, const BRXFontSettings& style) {
    statusText_->apply(style);
    statusText_->setStringValue(std::move(text));
}

void RVOActivityStackView::announce(const std::string& text) {
    // Outside a window nothing is announced.
    if (NSWindow* shownIn = window())
        BRXAccessibility::announce(text, *shownIn);
}

void RVOActivityStackView::resetState() {
    // The former state decides whether there is a spinner to stop; without the check, a reset
    // would make one just to stop it.
    const States former = std::exchange(state_, States::normal);
    setHidden(true);
    if (former == States::progress)
        progressView().stopAnimating();
}

void RVOActivityStackView::updateText(std::string text) {
    statusText_->setStringValue(std::move(text));
}

void RVOActivityStackView::startActivity(const std::string& withText) {
    state_ = States::progress;
    showMark(&progressView());
    setText(withText, neutralStyle());
    setHidden(false);
    progressView().setAccessibilityLabel(withText); // What it waits for.
    progressView().startAnimating();
    announce(withText);
}

void RVOActivityStackView::showSuccess(const std::string& withText, std::function<void()> completion) {
    showOutcome(States::success, withText, std::move(completion));
}

void RVOActivityStackView::showError(const std::string& withText, std::function<void()> completion) {
    showOutcome(States::error, withText, std::move(completion));
}

void RVOActivityStackView::showOutcome(States state, const std::string& text, std::function<void()> completion) {
    state_ = state;
    progressView().stopAnimating();
    BRXStatusView& mark = markView(state);
    showMark(&mark);
    setText(text, {BRXBrandFont::body2, state == States::success ? brx::success() : brx::critical(),
                   NSTextAlignment::center});
    setHidden(false);
    // Copies of the handler share this box, so emptying it after the first finish keeps a second
    // one from running the completion again.
    const auto box = make<ReferenceSemantics<std::function<void()>>>(std::move(completion));
    // The row owns the mark, so a strong reference to the row in a handler that the mark keeps
    // would hold both alive.
    mark.startAnimatingWithPhaseHandler([box, line = Weak<RVOActivityStackView>(this), text](BRXAnimationPhases phase) {
        if (phase != BRXAnimationPhases::finish)
            return;
        if (const auto completion = box->value())
            completion();
        box->setValue(nullptr);
        // Locked only after the completion, which may let go of the row; then nothing is
        // announced.
        if (const auto shown = line.lock())
            shown->announce(text);
    });
}

void RVOActivityStackView::showText(std::string text) {
    state_ = States::normal;
    progressView().stopAnimating();
    showMark(nullptr);
    setText(std::move(text), neutralStyle());
    setHidden(false);
}

void RVOActivityStackView::apply(const BRXFontSettings& fontSettings) {
    statusText_->apply(fontSettings);
}

} // namespace orvane
