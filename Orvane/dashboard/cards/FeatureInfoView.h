#pragma once

#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"
#include "platform/views/NSImageView.h"
#include "platform/views/NSStackView.h"

namespace orvane {

/// An icon beside a title and a subtitle, introducing a feature, a table entry, a statistic, a footnote or a product.
/// The host fills the icon, its container and the texts. A screen reader reads the title, and the subtitle as help.
///
/// - Shows: the icon in its container, the title and the subtitle.
/// - States: none.
/// - Keys: none.
/// - Accessibility: static text: the title, with the subtitle as help.
/// - Reports: none.
/// - Owner: the card or screen that places it.
class FeatureInfoView final : public NSStackView {
public:
    /// They differ in the icon's size, the spacings, the vertical alignment and whether the subtitle shows.
    enum class LayoutStyles { dashboardFeature, tableInfo, statisticsInfo, footer, productInfo };

    explicit FeatureInfoView(LayoutStyles layout);
    /// With the subviews but no arrangement, for a host that arranges them itself.
    explicit FeatureInfoView(const CGRect& frame = {});

    const Ref<NSImageView>& icon() const { return icon_; }
    /// Holds the icon; the host may give it a background and corners.
    const Ref<BRXFillView>& iconContainer() const { return iconContainer_; }
    const Ref<BRXTextField>& title() const { return title_; }
    const Ref<BRXTextField>& subtitle() const { return subtitle_; }

    std::string accessibilityTitle() const override;
    /// Also where the subtitle is hidden.
    std::string accessibilityHelp() const override;

private:
    void setupLayout(LayoutStyles layout);

    Ref<NSImageView> icon_ = make<NSImageView>();
    Ref<BRXFillView> iconContainer_ = make<BRXFillView>();
    Ref<BRXTextField> title_;
    Ref<BRXTextField> subtitle_;
};

} // namespace orvane
