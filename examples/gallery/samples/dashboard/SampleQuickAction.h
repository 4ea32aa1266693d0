#pragma once

#include "Orvane/dashboard/cards/QuickActionContentViewBase.h"
#include "host/BrenvaUIKit/images/BRXVectorImage.h"

namespace orvane::gallery {

/// A quick action as a host would make one: its own icon and texts. It takes its height from its texts, and its
/// width from where it is put.
class SampleQuickAction final : public QuickActionContentViewBase {
public:
    SampleQuickAction(const BRXVectorImage& icon, std::string title, std::string subtitle);
};

} // namespace orvane::gallery
