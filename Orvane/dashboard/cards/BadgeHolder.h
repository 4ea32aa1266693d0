#pragma once

#include "host/BrenvaUIKit/views/BRXFillView.h"

namespace orvane {

/// The clear holder of a card's status mark, whose faint shadow lifts the mark off the icon under it.
Ref<BRXFillView> makeBadgeHolder();

} // namespace orvane
