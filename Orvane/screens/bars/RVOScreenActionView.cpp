/*
 * Shows a selection count, buttons and a hint in a bar whose height follows the selection and the
 * running action. Counts arrive through an observer, on the main thread, and pass through
 * updateLeftLabel() to updateExpansion(), which decides between collapsed and expanded; the end of
 * an activity leads to the same decision. expand() then animates the height constraint, and
 * updateActivityVisibility() swaps the ordinary contents for the action's description. The two
 * mode setups stop whatever is running and set the height directly.
 */
#include "Orvane/screens/bars/RVOScreenActionView.h"

#include "Orvane/foundation/views/Decorations.h"
#include "Orvane/foundation/views/SharedControls.h"
#include "Orvane/screens/bars/BarParts.h"
#include "UIToolKit/HorizontalAlignment.h"
#include "UIToolKit/Stacks.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"
#include "platform/core/runloop/DispatchQueue.h"
#include "platform/core/text/StringFormat.h"

namespace orvane {
namespace {

/// The bytes of the first `characters` characters of a UTF-8 text, or of all of it where it is shorter.
std::size_t prefixLength(std::string_view text, std::size_t characters) {
    std::size_t length = 0;
    for (; length < text.size() && characters > 0; --characters) {
        // Takes a lead byte and then its continuation bytes, which have the form 10xxxxxx, so a
        // character is never cut in two. For "é12" and 2 characters it takes 2 bytes for "é" and 1
        // for "1", giving 3.
        do
            ++length;
        while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80);
    }
    return length;
}

} // namespace

RVOScreenActionView::RVOScreenActionView(const CGRect& frame)
    : BRXFillView(frame), leftLabel_(makeWrappingLabel(BRXBrandFont::h4, NSTextAlignment::center)),
      buttonStack_(HStack({.spacing = 16, .alignment = NSLayoutAttribute::centerY})),
      middleLabel_(barParts::makeDescriptionLabel()) {
    setupLayout();
}

// The observer goes first, so that no further count arrives. Stopping the activity skips its end
// handler, which would otherwise call updateExpansion() on a bar being destroyed.
RVOScreenActionView::~RVOScreenActionView() {
    disposable_.dispose();
    activity_.stop();
}

void RVOScreenActionView::setupLayout() {
    barParts::styleBackground(*this);
    separator_ = addHorizontalSeparator(*this, NSLayoutAttribute::top);
    addAutolayoutSubviews(*this, {leftLabel_, rightLabel_, middleLabel_, separator_, knightRider_, buttonStack_});
    rightLabel_->setupAsLabel();
    rightLabel_->apply({BRXBrandFont::body1, BRXThemeColorBase::background, textAlignments::invertedNatural(),
                        BRXThemeColorOpacity::secondary});
    // This runs during construction, where a virtual call reaches this class's version and not a
    // subclass's override.
    setupRightLabelAsPressESC();
    middleLabel_->setHidden(true);
    knightRider_->setHidden(true);
    separator_->setHidden(false);
    // Kept as a member because its constant is the bar's height: expand() and the two modes change
    // it.
    heightConstraint_ = heightAnchor() == 0;
    // The buttons stay centred and the side texts keep 10 points clear of them. In a bar 800 wide
    // with buttons 200 wide, the buttons span 300 to 500, the left label 60 to at most 290 and the
    // right one at least 510 to 744.
    NSLayoutConstraint::activate({
        leftLabel_->leadingAnchor() == leadingAnchor() + 60,
        leftLabel_->centerYAnchor() == centerYAnchor(),
        leftLabel_->trailingAnchor() <= buttonStack_->leadingAnchor() - 10,
        rightLabel_->trailingAnchor() == trailingAnchor() - 56,
        rightLabel_->centerYAnchor() == centerYAnchor(),
        rightLabel_->leadingAnchor() >= buttonStack_->trailingAnchor() + 10,
        middleLabel_->centerXAnchor() == centerXAnchor(),
        middleLabel_->centerYAnchor() == centerYAnchor(),
        knightRider_->heightAnchor() == 1,
        knightRider_->leadingAnchor() == leadingAnchor(),
        knightRider_->trailingAnchor() == trailingAnchor(),
        knightRider_->topAnchor() == topAnchor(),
        buttonStack_->centerXAnchor() == centerXAnchor(),
        buttonStack_->centerYAnchor() == centerYAnchor(),
        heightConstraint_,
    });
}

void RVOScreenActionView::embed(NSView& inView) {
    addAutolayoutSubviews(inView, {this});
    NSLayoutConstraint::activate({
        leadingAnchor() == inView.leadingAnchor(),
        trailingAnchor() == inView.trailingAnchor(),
        bottomAnchor() == inView.bottomAnchor(),
    });
}

void RVOScreenActionView::setupRightLabelAsPressESC() {
    barParts::showPressEscHint(*rightLabel_);
    // Drops the action that an earlier Skip link may have left.
    rightLabel_->clickCallback = nullptr;
}

void RVOScreenActionView::setupRightLabelAsSkipForNow(std::function<void(BRXStatefullTextField&)> action) {
    // The static mode hides this label, so the link has to bring it back.
    rightLabel_->setHidden(false);
    barParts::showSkipForNowLink(*rightLabel_,
                                 accessibilityIdentifiers::action(accessibilityIdentifiers::ActionType::skip,
                                                                  accessibilityIdentifiers::Role::button),
                                 std::move(action));
}

void RVOScreenActionView::setDataModel(Weak<HXTableSelectableItemsCounter> counter) {
    dataModel_ = std::move(counter);
    bindDataModel();
}

void RVOScreenActionView::bindDataModel() {
    // The old subscription ends before the new counter is looked up, so the previous counter can't
    // go on changing the label.
    disposable_.dispose();
    const auto counter = dataModel_.lock();
    if (!counter)
        return;
    // The counter may publish on any thread, and the views are the main thread's.
    disposable_ = counter->selectedCount()->observe(ObserverRegistrationOptions::invokeNow,
                                                    [bar = Weak<RVOScreenActionView>(this)](const int& count) {
                                                        // A block queued for the main thread may run after
                                                        // the bar is gone, so it holds the bar weakly and
                                                        // locks it only for the update.
                                                        const auto show = [bar, count] {
                                                            if (const auto held = bar.lock())
                                                                held->updateLeftLabel(count);
                                                        };
                                                        if (isMainThread())
                                                            show();
                                                        else
                                                            DispatchQueue::main().async(show);
                                                    });
}

int RVOScreenActionView::currentCount() const {
    const auto counter = dataModel_.lock();
    return counter ? counter->selectedCount()->value() : 0;
}

// The count's digits are styled as a prefix of the text. For 12 and "%d selected" the text is "12
// selected": the first 2 characters take the digits' style and the rest is appended without it.
void RVOScreenActionView::updateLeftLabel(int count) {
    const std::string text = formatted(leftLabelFormattingString_, count);
    const std::size_t styled = prefixLength(text, std::to_string(count).size());
    const BRXFontSettings digits(BRXBrandFont::body1, brx::success(), NSTextAlignment::center);
    NSAttributedString attributed(text.substr(0, styled), digits.attributes());
    attributed.append(NSAttributedString(text.substr(styled)));
    leftLabel_->setAttributedStringValue(attributed);
    updateExpansion();
}

// A running action keeps the bar open even with nothing selected. The predicate is asked even when
// the height already fits, and a refused change leaves both height and contents alone.
void RVOScreenActionView::updateExpansion() {
    const bool wanted = activity_.isRunning() || !hideOnEmptySelection_ || currentCount() > 0;
    // A copy, so that a predicate which assigns a new one doesn't destroy itself while it runs.
    const auto predicate = animationPredicate_;
    const bool allowed = !predicate || predicate(wanted);
    if (wanted == isExpanded_)
        updateActivityVisibility();
    else if (allowed)
        expand(wanted);
}

void RVOScreenActionView::expand(bool expanded) {
    if (animation_)
        animation_->stopAnimating();
    // Set before the animation ends, so that decisions made meanwhile compare with the goal and
    // not with the height reached so far.
    isExpanded_ = expanded;
    // Starts from the present height, so a reversal doesn't jump. From 0 the step is 80 / 30,
    // about 2.67; turned back at 32 it is -32 / 30, about -1.07.
    const CGFloat start = heightConstraint_->constant();
    const CGFloat goal = expanded ? expandedHeight : 0;
    const CGFloat step = (goal - start) / animationFrames;
    animation_ = make<BRXLinearAnimationContext>(animationFrames, 0, 1);
    animation_->block = weakly(this, [this, start, step, goal](int frame) {
        // Steps of a third of a point would not quite add up to the goal.
        const bool isLast = frame + 1 == static_cast<int>(animationFrames);
        heightConstraint_->setConstant(isLast ? goal : start + step * (frame + 1));
        layoutSubtreeIfNeeded();
    });
    // The contents change only once the height has arrived, so a bar that collapses after an
    // action keeps the description until it is closed.
    animation_->phaseHandler = weakly(this, [this](BRXAnimationPhases phase) {
        if (phase == BRXAnimationPhases::finish)
            updateActivityVisibility();
    });
    animation_->startAnimating();
}

// The moving line and the separator share the top edge, so exactly one of them is shown.
void RVOScreenActionView::updateActivityVisibility() {
    const bool running = activity_.isRunning();
    middleLabel_->setHidden(!running);
    knightRider_->setHidden(!running);
    separator_->setHidden(running);
    if (running)
        knightRider_->startAnimating();
    else
        knightRider_->stopAnimating();
    buttonStack_->setHidden(running);
    rightLabel_->setHidden(running);
    leftLabel_->setHidden(running);
}

void RVOScreenActionView::actionStarted(const std::string& description) {
    middleLabel_->setStringValue(description);
    // The activity starts before the decision, which reads isRunning() and would otherwise leave a
    // bar without a selection collapsed.
    activity_.start();
    updateExpansion();
    // expand() swaps the contents only at its end; this shows the description while the bar is
    // still growing.
    updateActivityVisibility();
}

// After an action of 0.5 seconds the bar waits for the timer at 2 seconds; after one of 5 seconds
// it changes at once. Both ways lead to updateExpansion().
void RVOScreenActionView::actionFinished() {
    activity_.finish();
}

void RVOScreenActionView::activityTimerFired() {
    activity_.timerFired();
}

// The end handler doesn't run here, so the callers set the height and the contents themselves.
void RVOScreenActionView::stopActivity() {
    activity_.stop();
    if (animation_)
        animation_->stopAnimating();
}

void RVOScreenActionView::setupAsDynamicView() {
    stopActivity();
    isExpanded_ = false;
    heightConstraint_->setConstant(0);
    rightLabel_->setHidden(false);
    leftLabel_->setHidden(false);
    // Starting from collapsed, this makes the decision anew: with 3 items selected the bar grows
    // from 0 to 80, if the predicate allows it.
    updateLeftLabel(currentCount());
}

void RVOScreenActionView::setupAsStaticView() {
    stopActivity();
    isExpanded_ = true;
    heightConstraint_->setConstant(expandedHeight);
    // Has to come before the labels are hidden, because with no activity running it shows them
    // both.
    updateActivityVisibility();
    rightLabel_->setHidden(true);
    leftLabel_->setHidden(true);
    layoutSubtreeIfNeeded();
}

} // namespace orvane
