#pragma once

#include "host/BrenvaUIKit/images/BRXVectorImage.h"

/// The few pictures that the kit's own controls need.
namespace orvane::vectorImages {

/// Three dots in a row.
BRXVectorImage ic16x4ControlsMoreHoriz();
/// Points to the right.
BRXVectorImage ic12ControlsChevron();
BRXVectorImage ic16ControlsCalendar();

} // namespace orvane::vectorImages
