#pragma once

#include "host/BrenvaUIKit/controls/BRXSimpleButton.h"
#include "platform/views/NSImageView.h"

namespace orvane {

/// A small icon whose tooltip explains something, at once under the pointer. It never acts on a click: presses and
/// releases go to `mouseEventRedirectView` instead, so that an icon on a clickable row leaves the row its clicks.
///
/// - Shows: the icon, and its tip under the pointer without delay, even while disabled.
/// - States: none beyond showing its tip.
/// - Keys: none.
/// - Accessibility: named by its tip where nothing else names it.
/// - Reports: none.
/// - Owner: the view that places it; it holds the view that it passes clicks to weakly.
class ORVTooltipIconView final : public BRXSimpleButton {
public:
    ORVTooltipIconView(Ref<NSImage> icon, std::optional<std::string> tooltip);

    const Ref<NSImageView>& imageView() const { return imageView_; }

    const std::optional<std::string>& tooltip() const { return tooltip_; }
    /// None keeps the tooltip that there was.
    void setTooltip(std::optional<std::string> tooltip);

    NSView* mouseEventRedirectView() const { return mouseEventRedirectView_.get(); }
    void setMouseEventRedirectView(Weak<NSView> view) { mouseEventRedirectView_ = std::move(view); }

    bool mouseDown(const NSEvent& event) override;
    void mouseUp(const NSEvent& event) override;
    void mouseMoved(const NSEvent& event) override;
    void mouseDragged(const NSEvent& event) override;

private:
    void setup();
    void setupTooltip();

    Ref<NSImageView> imageView_;
    std::optional<std::string> tooltip_;
    Weak<NSView> mouseEventRedirectView_;
};

} // namespace orvane
