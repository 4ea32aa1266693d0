#pragma once

#include "platform/views/NSScreen.h"

class QScreen;

namespace orvane {

/// What Qt says of `screen`, in the desktop's points with y up.
NSScreen screenOfQt(const QScreen& screen);

} // namespace orvane
