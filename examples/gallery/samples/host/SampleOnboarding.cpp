/*
 * Stands in for the permission wizard by turning a right into a settings address and opening that.
 * The right is noted first and onShow runs last, so a callback already finds it in `wizards`.
 */
#include "examples/gallery/samples/host/SampleOnboarding.h"

#include "platform/core/UnexpectedEnumerationValue.h"
#include "platform/core/Weak.h"
#include "platform/core/files/NSWorkspace.h"

namespace orvane::gallery {

void SampleOnboarding::showWizard(SystemAccessRights for_) {
    wizards.push_back(for_);
    NSWorkspace::open(settingsPage(for_));
    invokeCallback(*this, onShow, for_);
}

URL SampleOnboarding::settingsPage(SystemAccessRights right) {
    const auto page = [right]() -> std::string_view {
        // There is no default case: a value outside the enumerators falls through to
        // unexpectedEnumerationValue.
        switch (right) {
        case SystemAccessRights::kext: return "security/kernel-extensions";
        case SystemAccessRights::sext: return "security/system-extensions";
        case SystemAccessRights::proxy: return "network/content-filters";
        case SystemAccessRights::fda: return "privacy/full-disk-access";
        case SystemAccessRights::cert: return "security/certificates";
        }
        unexpectedEnumerationValue(right);
    }();
    return *URL::fromString("settings://" + std::string(page));
}

} // namespace orvane::gallery
