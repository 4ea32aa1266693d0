#pragma once

#include "platform/views/NSWindow.h"

namespace orvane {

/// Shows one view at a time in a pop-up beside another view. The pop-up stays inside the window, changes sides when it
/// must, and closes with the displayer. A `BRXTooltipView` is shown without a frame, and its arrow is kept on target.
class BRXAttachedWindowDisplayer final : public Object {
public:
    /// Which point of the pop-up stands at the middle of the view. The pop-up is then moved towards the trailing side
    /// by `multiplier` times its width, plus `constant`.
    struct HorizontalAlignment {
        static HorizontalAlignment leadingToCenter(CGFloat multiplier, CGFloat constant) {
            return {-multiplier, constant};
        }
        static HorizontalAlignment center(CGFloat multiplier, CGFloat constant) { return {0.5 - multiplier, constant}; }
        static HorizontalAlignment trailingToCenter(CGFloat multiplier, CGFloat constant) {
            return {1 - multiplier, constant};
        }

        CGFloat pivot;
        CGFloat constant;
    };

    struct Placement {
        bool showBelow = true;
        /// Without one, the leading edges line up.
        std::optional<HorizontalAlignment> horizontalAlignment;
        /// A pop-up that is not key takes neither keys nor clicks.
        bool makeKey = true;
        /// Towards the trailing side, and away from the view.
        CGPoint withOffset;
        bool mirrorForRTL = true;
    };

    std::function<void()> windowDidOpenCallback;
    /// Runs once for each opening, however it ends, with the click that ended it if one did.
    std::function<void(const std::optional<NSEvent>&)> windowDidCloseCallback;
    /// Whether a click elsewhere does nothing but close the pop-up. One on the view it is attached to never does more.
    bool swallowClickEvent = true;

    /// Closes what was open. Opens nothing when `attachedToView` is hidden or in no window.
    void openInAttachedWindow(Ref<NSView> view, NSView& attachedToView, const Placement& placement);
    void closeAttachedWindow();
    bool isOpen() const { return popUp_ != nullptr; }

protected:
    void willDestroy() override;

private:
    PopUpOptions optionsFor(const Placement& placement, const NSView& anchor) const;
    void didClose();

    Ref<NSWindow> popUp_;
    std::optional<NSEvent> lastClick_;
    Subscription clicks_, updates_;
};

} // namespace orvane
