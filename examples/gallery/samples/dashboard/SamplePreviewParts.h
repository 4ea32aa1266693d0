#pragma once

#include "Orvane/dashboard/features/DashboardPreviewViewBase.h"
#include "host/BrenvaUIKit/controls/BRXStackButton.h"
#include "host/BrenvaUIKit/images/BRXVectorImage.h"
#include "platform/views/NSView.h"

namespace orvane::gallery {

// The pieces of the sample previews.

/// A feature row with the icon on a rounded square of the main colour.
Ref<NSView> sampleFeatureRow(const BRXVectorImage& icon, std::string title, std::string subtitle);
/// A warning card with an attention badge, as wide as a preview's cards may be.
Ref<NSView> sampleWarningCard(const BRXVectorImage& icon, std::string title, std::string subtitle, std::string button);
/// Adds a large button to the preview's footer: the first one added is primary, those after it secondary.
void addPreviewButton(DashboardPreviewViewBase& preview, std::string title, BRXStackButton::ActionBlock action,
                      BRXAccessibilityIdentifier identifier = {});
/// A small notification card with the info icon, on a card of its own, as wide as a preview's cards may be.
Ref<NSView> sampleTipCard(const std::string& cardId, std::string title, std::string text, std::string button);

} // namespace orvane::gallery
