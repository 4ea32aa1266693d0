/*
 * Draws the still outline of a banner and can make it pulse. The three placeholders are built by
 * member initialisers, the constructor then lays them out once, and starting or stopping the pulse
 * only adds or removes a layer animation. Both of those go through the same array of views and the
 * same animation key, so what one starts the other can find and stop.
 */
#include "Orvane/Implementation/IPM/IPMBannerLoadingView.h"

#include "UIToolKit/LayerMasks.h"
#include "host/BrenvaUIKit/animation/TimingFunctions.h"
#include "host/BrenvaUIKit/theme/BRXComponentTypeSettings.h"
#include "platform/layers/animation/CABasicAnimation.h"

namespace orvane {

IPMBannerLoadingView::IPMBannerLoadingView(const CGRect& frame) : BRXFillView(frame) {
    setupLayout();
}

Ref<BRXFillView> IPMBannerLoadingView::makePlaceholder() {
    return make<BRXFillView>(Settings{
        .background = BRXFill::color(brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::light)),
        .corner = BRXCornerSettings::round(),
    });
}

// Raw pointers borrowed from the references that this view holds, so the array must not outlive
// the view.
std::array<NSView*, 3> IPMBannerLoadingView::placeholders() const {
    return {iconPlaceHolder_.get(), titlePlaceHolder_.get(), subtitlePlaceHolder_.get()};
}

void IPMBannerLoadingView::setupLayout() {
    setLayerMaskToBounds(*this, false);
    style().apply({
        .background = NSColor::clear(),
        .corner = BRXComponentTypeSettings::BRXStackButton::corner(BRXComponentType::Control::Style::tile),
    });
    addAutolayoutSubviews(*this, {iconPlaceHolder_, titlePlaceHolder_, subtitlePlaceHolder_});
    // Across, the two lines start at 34 + 48 + 46 = 128 from the leading edge. Down, the title's
    // 20 and the subtitle's 16 sit at the two ends of the icon's 48, which leaves 12 between them.
    NSLayoutConstraint::activate({
        iconPlaceHolder_->leadingAnchor() == leadingAnchor() + 34,
        iconPlaceHolder_->centerYAnchor() == centerYAnchor(),
        iconPlaceHolder_->widthAnchor() == 48,
        iconPlaceHolder_->heightAnchor() == 48,
        titlePlaceHolder_->topAnchor() == iconPlaceHolder_->topAnchor(),
        titlePlaceHolder_->leadingAnchor() == iconPlaceHolder_->trailingAnchor() + 46,
        titlePlaceHolder_->heightAnchor() == 20,
        titlePlaceHolder_->widthAnchor() == 318,
        subtitlePlaceHolder_->bottomAnchor() == iconPlaceHolder_->bottomAnchor(),
        subtitlePlaceHolder_->leadingAnchor() == titlePlaceHolder_->leadingAnchor(),
        subtitlePlaceHolder_->heightAnchor() == 16,
        subtitlePlaceHolder_->widthAnchor() == 384,
    });
}

void IPMBannerLoadingView::startFlashing() {
    CABasicAnimation flash("opacity", CGFloat(1), CGFloat(0.2));
    flash.timingFunction = timingFunctions::easeInOut();
    flash.duration = 1.0;
    // With the reversal a cycle takes 2 s, so the pulse ends by itself after 200 s if nobody stops
    // it.
    flash.repeatCount = 100;
    flash.autoreverses = true;
    for (NSView* placeholder : placeholders()) {
        // A placeholder that has no layer yet is skipped and stays still.
        if (CALayer* layer = placeholder->layer())
            layer->add(flash, flashKey);
    }
}

void IPMBannerLoadingView::stopFlashing() {
    for (NSView* placeholder : placeholders()) {
        if (CALayer* layer = placeholder->layer())
            layer->removeAnimation(flashKey);
    }
}

} // namespace orvane
