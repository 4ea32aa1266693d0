/*
 * Registers itself on construction, then records each request and reports success at once, so the
 * caller goes on as if the screen had changed.
 */
#include "examples/gallery/samples/host/RecordingNavigator.h"

namespace orvane::gallery {

RecordingNavigator::RecordingNavigator(std::string navigatorID)
    : registration_(registerNavigator(std::move(navigatorID), this)) {}

void RecordingNavigator::navigate(const NavigationRequest& request) {
    requests.push_back(request);
    requests.back().completionHandler = nullptr; // It may hold the screen that asked.
    // Uses the caller's request, as the stored copy has just lost its handler.
    request.completionHandler(true);
}

void RecordingNavigator::navigateBack(const std::optional<ContextData>&,
                                      const NavigationCompletion& completionHandler) {
    ++backCount;
    completionHandler(true);
}

} // namespace orvane::gallery
