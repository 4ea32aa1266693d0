#pragma once

#include "host/BrenvaUIKit/popups/BRXTooltipCreator.h"
#include "host/BrenvaUIKit/theme/BRXStyleGuide.h"

namespace orvane {

/// A tooltip of plain text.
class BRXTextTooltipCreator final : public Object, public BRXTooltipCreator {
public:
    /// Of the whole bubble. Text that is too long for it, or for the window, wraps.
    struct TooltipWidth {
        static TooltipWidth unlimited() { return {0, std::nullopt}; }
        static TooltipWidth limit(CGFloat minimum, CGFloat maximum) { return {minimum, maximum}; }
        static TooltipWidth limitWidth(CGFloat minimum, CGFloat maximum) { return limit(minimum, maximum); }

        CGFloat minimum = 0;
        std::optional<CGFloat> maximum;
    };

    explicit BRXTextTooltipCreator(std::string text, TooltipWidth width = TooltipWidth::unlimited(),
                                   BRXFontSettings font = BRXStyleGuide::BRXTextTooltipCreator::font());

    Ref<NSView> makeTooltipContent() const override;
    std::string tooltipText() const override { return text_; }

private:
    std::string text_;
    TooltipWidth width_;
    BRXFontSettings font_;
};

} // namespace orvane
