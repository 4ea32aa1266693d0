#pragma once

#include "host/Halvex/ipm/IPMViewSizeValidator.h"
#include "platform/core/Ref.h"

namespace orvane::IPMSizeValidator {

/// The size of a banner, in points.
inline constexpr CGSize bannerSize{816, 116};

/// Accepts only content of exactly `bannerSize`.
Ref<IPMViewSizeValidator> createBannerValidator();

} // namespace orvane::IPMSizeValidator
