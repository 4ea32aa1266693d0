#pragma once

#include "Orvane/animation/ORVImageAssetView.h"
#include "Orvane/foundation/extensions/UnderlineHighlight.h"
#include "host/BrenvaUIKit/controls/BRXStackButton.h"
#include "host/BrenvaUIKit/text/BRXLabel.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "host/Halvex/ipm/MetadataProtocol.h"

namespace orvane {

/// The large card of the dashboard: a header, a title with highlighted words, a subtitle and two buttons beside an
/// illustration. The second button, "Not now", is hidden until a message allows it.
///
/// Its constraints hold from 881 to 1074 points of width.
///
/// - Shows: the header, the title with its highlighted words, the subtitle, the two buttons and the illustration.
/// - States: "Not now" shown or hidden.
/// - Keys: those of its buttons.
/// - Accessibility: those of its texts and buttons.
/// - Reports: none of its own; its controller wires the buttons.
/// - Owner: the dashboard message's controller.
class ORVKqDashboardCardView final : public NSView {
public:
    explicit ORVKqDashboardCardView(const CGRect& frame = {});

    /// "[h]" and "[/h]" enclose the words to draw in the highlight's colour.
    void setTitle(std::string title, UnderlineHighlight highlight);
    /// Fills the card from a message, all but the header. A message without a picture of the product shows none.
    void setup(const MetadataProtocol& from);

    /// Its text is the host's to set.
    const Ref<BRXTextField>& headerLabel() const { return headerLabel_; }
    const Ref<BRXTextField>& subtitleField() const { return subtitleField_; }
    const Ref<BRXStackButton>& primaryButton() const { return primaryButton_; }
    const Ref<BRXStackButton>& secondaryButton() const { return secondaryButton_; }
    const Ref<ORVImageAssetView>& imageView() const { return imageView_; }

    static constexpr CGSize imageSize{416, 312};

private:
    void setupLayout();
    void setSecondaryButtonTitle();

    Ref<BRXTextField> headerLabel_;
    Ref<BRXLabel> titleField_;
    Ref<BRXTextField> subtitleField_;
    Ref<BRXStackButton> primaryButton_;
    Ref<BRXStackButton> secondaryButton_;
    Ref<ORVImageAssetView> imageView_ = make<ORVImageAssetView>();
};

} // namespace orvane
