#pragma once

#include "Orvane/foundation/views/LayoutPriorities.h"
#include "host/BrenvaUIKit/controls/BRXAnimatedToggleButton.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/progress/BRXCircularProgressView.h"
#include "host/BrenvaUIKit/progress/BRXLinearProgressView.h"
#include "host/BrenvaUIKit/progress/BRXStatusView.h"
#include "host/BrenvaUIKit/text/BRXInteractiveLabel.h"
#include "host/Halvex/models/NotificationSeverity.h"
#include "host/Halvex/models/ProductFeatureStatusInfoPlacement.h"

namespace orvane {

/// Builds the small controls that screens, cards and sheets have in common. The caller places them.
namespace ORVViewFactory {

// Labels, which give way rather than widen their window.

Ref<BRXTextField> CreateLabel(const BRXFontSettings& withStyle, NSLineBreakMode lineBreakMode);
Ref<BRXTextField> CreateLabel(std::string text, const BRXFontSettings& withStyle, NSLineBreakMode lineBreakMode);
Ref<BRXLabel> CreateLabelBR(std::optional<std::string> text, const BRXFontSettings& withStyle);
Ref<BRXInteractiveLabel> CreateInteractiveLabel(const BRXFontSettings& withStyle, NSLineBreakMode lineBreakMode);
/// A wrapping label on a coloured ground.
Ref<NSView> createRibbon(std::string text, const BRXFontSettings& font, const NSColor& color,
                         std::optional<BRXCornerSettings> corner, const NSEdgeInsets& insents);

// Severities.

using StatusViewSeverities = BRXStatusView::State;

/// Square where there is a size.
Ref<BRXStatusView> createStatusView(StatusViewSeverities severity, BRXStatusView::SecondaryType style,
                                    BRXStatusView::Layout layout, std::optional<CGFloat> size);
/// In the layout that suits the size.
Ref<BRXStatusView> createStatusView(StatusViewSeverities severity, BRXStatusView::SecondaryType style, CGFloat size);
Ref<BRXStatusView> createDefaultRowStatusView(NotificationSeverity severity, CGFloat size);
/// Three dashes, as many of them lit as the severity says. Its width is up to the layout.
Ref<BRXLinearProgressView> createMeter(int forSeverity);
/// A status mark beside a wrapping text.
Ref<NSView> createBulletPoint(NotificationSeverity severity, std::string text, BRXThemeColorOpacity transparency);
/// An empty column for warning cards. Any placement but `detail` and `preview` is a programming error.
Ref<NSStackView> createWarningCardStack(ProductFeatureStatusInfoPlacement placement);

// Buttons. The caller gives them their titles, tooltips and actions.

/// An information mark, 16 points across unless a size is given.
Ref<BRXStackButton> CreateToolTipButton(const BRXAccessibilityIdentifier& identifier,
                                        std::optional<int> size = std::nullopt,
                                        std::optional<NSColor> color = std::nullopt);
Ref<BRXTextButton> textButtonWithArrow(BRXComponentType::Control::Style style, BRXComponentType::Control::Size size,
                                       CGSize imageSize, const BRXAccessibilityIdentifier& accessibilityId);
Ref<BRXTextButton> textButtonWithAccentArrow(BRXComponentType::Control::Size size, CGSize imageSize,
                                             const BRXStatefulSettings<BRXFontSettings>& fontSettings,
                                             const BRXAccessibilityIdentifier& accessibilityId);
/// A switch that a click makes busy, until it is told the outcome.
Ref<BRXAnimatedToggleButton> createFeatureToogle();

// Pictures and spinners.

Ref<BRXStatefulImageView> createForwardArrow24();
/// For the button that deletes a row.
BRXAssetSettings CreateDefaultRowDeleteAssets();
/// It is still until it is started.
Ref<BRXCircularProgressView> CreateSmallSpinner();
/// It is spinning already.
Ref<BRXCircularProgressView> progressViewForTextButton();

} // namespace ORVViewFactory

/// The mark that stands for a severity. A neutral one has that of success.
ORVViewFactory::StatusViewSeverities statusSeverity(NotificationSeverity severity);

} // namespace orvane
