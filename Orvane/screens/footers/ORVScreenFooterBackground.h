#pragma once

#include "host/BrenvaUIKit/views/BRXFillView.h"

namespace orvane {

/// The grounds that a footer may one day show behind an outcome.
enum class ORVScreenFooterBackground { none, progress, success, failure };

/// Accepts a ground and, as no look has been chosen for any of them yet, changes nothing.
void showBackground(BRXFillView& view, ORVScreenFooterBackground background);

} // namespace orvane
