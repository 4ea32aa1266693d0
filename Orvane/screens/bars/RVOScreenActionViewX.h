#pragma once

#include "host/BrenvaUIKit/accessibility/BRXAccessibilityIdentifier.h"
#include "host/BrenvaUIKit/progress/BRXLinearUndeterministicProgressView.h"
#include "host/BrenvaUIKit/text/BRXStatefullTextField.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"
#include "host/BrenvaUIKit/views/BRXSeparator.h"
#include "platform/core/runloop/Clock.h"
#include "platform/views/NSStackView.h"

namespace orvane {

/// A bar at the bottom of a screen that the screen drives: areas at the left and the right of its buttons, and an
/// activity area with a moving line that takes their place while an activity is on.
///
/// The screen decides when the bar is expanded and when the activity is on, each at once or animated over a duration.
/// A collapsed bar is also hidden, so an activity on it shows only once it is expanded. Turning the activity on or off
/// is announced to the screen reader.
///
/// - Shows: its side areas and buttons, or the activity area with its moving line.
/// - States: collapsed and hidden, or expanded; the activity on or off.
/// - Keys: those of its buttons.
/// - Accessibility: the turning on and off of the activity is announced.
/// - Reports: none of its own.
/// - Owner: the screen that drives it.
class RVOScreenActionViewX final : public BRXFillView {
public:
    /// The frame is not used: the bar takes its size from its constraints.
    explicit RVOScreenActionViewX(const CGRect& frame = {});

    const Ref<BRXFillView>& leftView() const { return leftView_; }
    const Ref<BRXFillView>& rightView() const { return rightView_; }
    /// Shown only while the activity is on.
    const Ref<BRXFillView>& activityView() const { return activityView_; }
    const Ref<NSStackView>& buttonStack() const { return buttonStack_; }

    bool activity() const { return activity_; }
    /// At once, buttons included.
    void setActivity(bool activity) { setActivity(activity, 0, true); }
    /// Repeating the state held repeats the announcement. Without `changeButtonsVisibility` the buttons stay as they
    /// are.
    void setActivity(bool activity, TimeInterval duration, bool changeButtonsVisibility);
    bool expanded() const { return expanded_; }
    void setExpanded(bool expanded) { setExpanded(expanded, 0); }
    /// A duration of 0 or less changes it at once.
    void setExpanded(bool expanded, TimeInterval duration);

    // Each of these replaces what its area held and returns the new label.

    Ref<NSTextField> setupRightLabelPressESC();
    /// Without an action a click does nothing.
    Ref<BRXStatefullTextField> setupRightLabelSkipForNow(const BRXAccessibilityIdentifier& id,
                                                         std::function<void(BRXStatefullTextField&)> action);
    /// `string` may have highlight tags, whose runs take the colour.
    Ref<NSTextField> setupLeftLabel(std::string string, std::optional<NSColor> highlightColor);
    /// Empty: the screen gives it its text.
    Ref<BRXTextField> setupActivityLabel();

private:
    void setupLayout();
    void showActivityAreas(bool changeButtonsVisibility);
    void fill(BRXFillView& area, Ref<NSView> label);

    Ref<BRXFillView> leftView_ = make<BRXFillView>();
    Ref<BRXFillView> rightView_ = make<BRXFillView>();
    Ref<BRXFillView> activityView_ = make<BRXFillView>();
    Ref<NSStackView> buttonStack_;
    bool activity_ = false;
    bool expanded_ = true;
    Ref<BRXLinearUndeterministicProgressView> knightRider_ = make<BRXLinearUndeterministicProgressView>();
    Ref<BRXSeparator> separator_;
    Ref<NSLayoutConstraint> heightConstraint_;
    static constexpr CGFloat expandedHeight = 80;
};

} // namespace orvane
