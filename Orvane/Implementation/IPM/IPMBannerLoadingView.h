#pragma once

#include "host/BrenvaUIKit/views/BRXFillView.h"

namespace orvane {

/// The outline of a banner while its message loads: an icon and two lines, which can pulse.
///
/// - Shows: three grey placeholders, for the icon, the title and the subtitle.
/// - States: still or pulsing.
/// - Keys: none.
/// - Accessibility: none of its own.
/// - Reports: none.
/// - Owner: the banner's loading controller.
class IPMBannerLoadingView final : public BRXFillView {
public:
    explicit IPMBannerLoadingView(const CGRect& frame = {});

    /// From full opacity, in and out for 100 cycles of 2 s. Starting again starts afresh.
    void startFlashing();
    void stopFlashing();

    static constexpr std::string_view flashKey = "flash";

private:
    void setupLayout();
    std::array<NSView*, 3> placeholders() const;

    Ref<BRXFillView> iconPlaceHolder_ = makePlaceholder();
    Ref<BRXFillView> titlePlaceHolder_ = makePlaceholder();
    Ref<BRXFillView> subtitlePlaceHolder_ = makePlaceholder();

    static Ref<BRXFillView> makePlaceholder();
};

} // namespace orvane
