#include "Orvane/scanning/screens/ScanProgressViewProtocol.h"

#include "Orvane/scanning/screens/ActivityText.h"

namespace orvane {
namespace {

constexpr double progressAnimationDuration = 0.35;

} // namespace

void ScanProgressViewProtocol::setProgress(CGFloat percentage) {
    setProgress(percentage, progressAnimationDuration); // NOLINT(readability-suspicious-call-argument): in order
}

Ref<BRXTextField> ScanProgressViewProtocol::setCurrentActivity(const std::string& activity) {
    return setCurrentActivity(activity, std::nullopt);
}

void ScanProgressViewProtocol::setCurrentActivityWithPath(std::string_view path) {
    const std::string shown = displayableActivityPath(path);
    setCurrentActivity(shown, abbreviatedActivityPath(shown));
}

void ScanProgressViewProtocol::setCurrentActivityDetailWithPath(std::string_view path) {
    const std::string shown = displayableActivityPath(path);
    setCurrentActivityDetail(shown, abbreviatedActivityPath(shown));
}

} // namespace orvane
