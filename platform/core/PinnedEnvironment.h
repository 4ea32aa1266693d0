#pragma once

#include "platform/core/Subscription.h"
#include "platform/core/files/URL.h"

#include <vector>

namespace orvane {

/// Makes every machine alike for as long as it exists: American English, UTC, the same random numbers, and URLs that
/// are recorded instead of opened. For tests and screenshots, beside `ManualClock`.
class PinnedEnvironment {
public:
    PinnedEnvironment();
    PinnedEnvironment(const PinnedEnvironment&) = delete;
    PinnedEnvironment& operator=(const PinnedEnvironment&) = delete;

    const std::vector<URL>& openedURLs() const { return openedURLs_; }

private:
    std::vector<URL> openedURLs_;
    std::vector<Subscription> replacements_;
};

} // namespace orvane
