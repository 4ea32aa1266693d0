#pragma once

#include "platform/core/files/NSBundle.h"

namespace orvane {

/// Orvane's own resources. They lie beside the library, so a host has nothing to set up. Any thread.
NSBundle& ThisBundle();

} // namespace orvane
