#pragma once

#include "Orvane/dashboard/cards/QuickActionContentViewBase.h"
#include "host/BrenvaUIKit/images/BRXVectorImage.h"

namespace orvane::gallery {

/// A quick action as a host would make one: its own icon and texts. It takes its height from its texts, and its
/// width from where it is put. A tile that switches stands on the same ground as one that opens, so that tiles side by
/// side look alike.
class SampleQuickAction final : public QuickActionContentViewBase {
public:
    SampleQuickAction(const BRXVectorImage& icon, std::string title, std::string subtitle);

    void setup(ActionType actionType, const BRXAccessibilityIdentifier& accesibilityId) override;
    using QuickActionContentViewBase::setup;
};

} // namespace orvane::gallery
