#pragma once

#include "Orvane/screens/bars/MinimumDisplayActivity.h"
#include "host/BrenvaUIKit/progress/BRXLinearUndeterministicProgressView.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"
#include "platform/views/NSStackView.h"

namespace orvane {

/// A bar 80 points high at the bottom of a screen: a line in the success colour along its top and the screen's buttons
/// in the middle. While an action runs, its description and a moving line take the buttons' place for at least 2
/// seconds, and the screen hears when the buttons are back.
///
/// - Shows: the line along its top and the buttons, or the action's description over a moving line.
/// - States: idle, or running an action for at least 2 seconds.
/// - Keys: those of its buttons.
/// - Accessibility: those of its buttons and texts.
/// - Reports: the return of the buttons to the screen's handler.
/// - Owner: the screen that shows it.
class RVOStaticScreenActionView : public BRXFillView {
public:
    /// Restyles the bar's ground. It holds the bar weakly, and does nothing once the bar is gone.
    class ActionStyle final : public Object {
    public:
        /// What is absent is passed on absent.
        void apply(std::optional<NSColor> color, std::optional<BRXCornerSettings> cornerSettings,
                   std::optional<NSColor> borderColor) const;

    private:
        friend class RVOStaticScreenActionView;

        Weak<RVOStaticScreenActionView> component_;
    };

    explicit RVOStaticScreenActionView(const CGRect& frame = {});

    /// For the screen's buttons.
    const Ref<NSStackView>& buttonStack() const { return buttonStack_; }
    /// In place of the fill view's own style.
    ActionStyle& style() const { return *privateStyle_; }

    /// Runs each time the description gives way to the buttons again, and at a finish that comes after that.
    virtual const std::function<void()>& activityFinishedHandler() const { return activityFinishedHandler_; }
    virtual void setActivityFinishedHandler(std::function<void()> handler) {
        activityFinishedHandler_ = std::move(handler);
    }

    /// Replaces the description and restarts the 2 seconds.
    virtual void actionStarted(const std::string& description);
    virtual void actionFinished();
    /// What the end of the 2 seconds does.
    virtual void activityTimerFired();

protected:
    void didConstruct() override;

private:
    void setupLayout();
    void updateActivityVisibility();
    void activityDidEnd();

    Ref<NSStackView> buttonStack_;
    Ref<BRXTextField> middleLabel_;
    Ref<BRXLinearUndeterministicProgressView> knightRider_ = make<BRXLinearUndeterministicProgressView>();
    MinimumDisplayActivity activity_{[this] { activityDidEnd(); }};
    std::function<void()> activityFinishedHandler_;
    Ref<ActionStyle> privateStyle_ = make<ActionStyle>();
};

} // namespace orvane
