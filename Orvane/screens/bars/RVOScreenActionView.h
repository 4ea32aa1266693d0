#pragma once

#include "Orvane/screens/bars/MinimumDisplayActivity.h"
#include "host/BrenvaUIKit/animation/BRXLinearAnimationContext.h"
#include "host/BrenvaUIKit/progress/BRXLinearUndeterministicProgressView.h"
#include "host/BrenvaUIKit/text/BRXStatefullTextField.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"
#include "host/BrenvaUIKit/views/BRXSeparator.h"
#include "host/Halvex/models/HXTableSelectableItemsCounter.h"
#include "host/Halvex/reactive/Disposable.h"
#include "platform/views/NSStackView.h"

namespace orvane {

/// A bar at the bottom of a list screen that follows the list's selection.
///
/// In the dynamic mode it stays collapsed while nothing is selected and grows to 80 points in 30 frames when something
/// is: the count at the left, the screen's buttons in the middle and a hint at the right. While an action of the screen
/// runs it shows its description over a moving line instead, for at least 2 seconds. In the static mode it stays
/// expanded and shows only the buttons.
///
/// - Shows: the count, the buttons and the hint, or the action's description over a moving line.
/// - States: collapsed or expanded with the selection in the dynamic mode; running an action.
/// - Keys: those of its buttons.
/// - Accessibility: those of its buttons and texts; Skip carries its identifier.
/// - Reports: none of its own; the screen wires the buttons.
/// - Owner: the list screen that shows it.
class RVOScreenActionView : public BRXFillView {
public:
    explicit RVOScreenActionView(const CGRect& frame = {});
    ~RVOScreenActionView() override;

    const Ref<BRXTextField>& leftLabel() const { return leftLabel_; }
    const Ref<BRXStatefullTextField>& rightLabel() const { return rightLabel_; }
    /// For the screen's buttons.
    const Ref<NSStackView>& buttonStack() const { return buttonStack_; }

    // These four take effect at the next count, activity or mode.

    /// With one integer, which is styled where it stands at the start: "%d selected".
    virtual const std::string& leftLabelFormattingString() const { return leftLabelFormattingString_; }
    virtual void setLeftLabelFormattingString(std::string format) { leftLabelFormattingString_ = std::move(format); }
    /// Asked at every decision with the expansion wanted; false keeps the bar as it is.
    virtual const std::function<bool(bool)>& animationPredicate() const { return animationPredicate_; }
    virtual void setAnimationPredicate(std::function<bool(bool)> predicate) {
        animationPredicate_ = std::move(predicate);
    }
    virtual bool hideOnEmptySelection() const { return hideOnEmptySelection_; }
    virtual void setHideOnEmptySelection(bool hides) { hideOnEmptySelection_ = hides; }

    /// Held weakly. Assigning one shows its count at once; one that is absent or gone counts 0.
    virtual HXTableSelectableItemsCounter* dataModel() const { return dataModel_.get(); }
    virtual void setDataModel(Weak<HXTableSelectableItemsCounter> counter);

    /// Pins the bar to the sides and the bottom of `view`. Its height stays its own.
    void embed(NSView& inView);

    /// The default.
    virtual void setupRightLabelAsPressESC();
    /// A link; without an action a click does nothing.
    virtual void setupRightLabelAsSkipForNow(std::function<void(BRXStatefullTextField&)> action);

    virtual void setupAsDynamicView();
    virtual void setupAsStaticView();

    /// Replaces the description and restarts the 2 seconds.
    virtual void actionStarted(const std::string& description);
    virtual void actionFinished();
    /// What the end of the 2 seconds does.
    virtual void activityTimerFired();

private:
    void setupLayout();
    void bindDataModel();
    int currentCount() const;
    void updateLeftLabel(int count);
    void updateExpansion();
    void updateActivityVisibility();
    void expand(bool expanded);
    void stopActivity();

    Ref<BRXTextField> leftLabel_;
    std::string leftLabelFormattingString_;
    Ref<BRXStatefullTextField> rightLabel_ = make<BRXStatefullTextField>();
    Ref<NSStackView> buttonStack_;
    Disposable disposable_;
    Weak<HXTableSelectableItemsCounter> dataModel_;
    std::function<bool(bool)> animationPredicate_;
    bool hideOnEmptySelection_ = true;
    Ref<BRXTextField> middleLabel_;
    Ref<BRXLinearUndeterministicProgressView> knightRider_ = make<BRXLinearUndeterministicProgressView>();
    Ref<BRXSeparator> separator_;
    Ref<NSLayoutConstraint> heightConstraint_;
    static constexpr CGFloat expandedHeight = 80;
    static constexpr std::uint32_t animationFrames = 30;
    Ref<BRXLinearAnimationContext> animation_;
    bool isExpanded_ = false;
    MinimumDisplayActivity activity_{[this] { updateExpansion(); }};
};

} // namespace orvane
