#pragma once

#include "host/BrenvaUIKit/images/BRXVectorImage.h"

namespace orvane::vectorImages {

// Stars for ratings, of 24 points.

BRXVectorImage ic24StarRatingFull();
BRXVectorImage ic24StarRatingEmpty();
/// The outline alone.
BRXVectorImage icon24Star();

// The alert doodles, 98 by 84. They are blank: each has only a name, a size and colours.

BRXVectorImage alertDoodleRegular();
BRXVectorImage alertDoodleCritical();

BRXVectorImage makeAlertDoodle();
BRXVectorImage makeAlertDoodleRegular();
BRXVectorImage makeAlertDoodleCritical();
/// With a theme colour, such as `brx::critical`, as its second colour.
BRXVectorImage recolorAlertDoodle(const std::function<NSColor()>& themeColor);

// The notification backgrounds, 360 by 120. They are blank too.

BRXVectorImage notificationGreenArrowsBackground();
BRXVectorImage notificationGrayArrowsBackground();
BRXVectorImage notificationLightGrayArrowsBackground();
BRXVectorImage notificationWarningBackground();
BRXVectorImage notificationLightGrayWavesBackground();

BRXVectorImage makeNotificationGreenArrowsBackground();
BRXVectorImage makeNotificationWarningBackground();
BRXVectorImage makeLightGrayNotificationBackground(const std::function<BRXVectorImage()>& from);

} // namespace orvane::vectorImages
