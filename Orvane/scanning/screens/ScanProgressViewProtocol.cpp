/*
 * Supplies the short forms of the progress calls: each fills in a default or prepares a path, and
 * ends in the virtual call that a layout implements.
 */
#include "Orvane/scanning/screens/ScanProgressViewProtocol.h"

#include "Orvane/scanning/screens/ActivityText.h"
#include "platform/core/text/OutsideText.h"

namespace orvane {
namespace {

constexpr double progressAnimationDuration = 0.35;

/// The path shortened where it doesn't fit, as it may be shown.
std::optional<std::string> shownAbbreviated(std::string_view path) {
    // Shortens the path as it came and repairs only the result. Without a short form nullopt goes
    // on, as if the caller had given no alternative.
    const auto abbreviated = abbreviatedActivityPath(path);
    return abbreviated ? std::optional(outsideText::oneLine(*abbreviated)) : std::nullopt;
}

} // namespace

// A class that overrides the two-argument form hides this one and must bring it back with a
// using-declaration.
void ScanProgressViewProtocol::setProgress(CGFloat percentage) {
    setProgress(percentage, progressAnimationDuration); // NOLINT(readability-suspicious-call-argument): in order
}

Ref<BRXTextField> ScanProgressViewProtocol::setCurrentActivity(const std::string& activity) {
    return setCurrentActivity(activity, std::nullopt);
}

void ScanProgressViewProtocol::setCurrentActivityWithPath(std::string_view path) {
    setCurrentActivity(outsideText::oneLine(path), shownAbbreviated(path));
}

void ScanProgressViewProtocol::setCurrentActivityDetailWithPath(std::string_view path) {
    setCurrentActivityDetail(outsideText::oneLine(path), shownAbbreviated(path));
}

} // namespace orvane
