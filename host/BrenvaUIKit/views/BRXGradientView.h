#pragma once

#include "host/BrenvaUIKit/settings/BRXGradient.h"
#include "platform/views/NSView.h"

namespace orvane {

/// A linear gradient with a radial one over it. At first it is a window's background with a hint of the brand on top.
class BRXGradientView : public NSView {
public:
    /// What is absent stays as it is.
    struct Settings {
        std::optional<BRXLinearGradientSettings> linearSettings;
        std::optional<BRXRadialGradientSettings> radialSettings;
    };

    struct Style {
        void apply(const Settings& settings) const;

        BRXGradientView& view;
    };

    BRXGradientView();

    Style style() { return {*this}; }

    void setFrameSize(CGSize size) override;

private:
    Ref<CAGradientLayer> linear_ = make<CAGradientLayer>();
    Ref<CAGradientLayer> radial_ = make<CAGradientLayer>();
};

} // namespace orvane
