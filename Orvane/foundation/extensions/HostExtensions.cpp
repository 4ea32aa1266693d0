/*
 * Turns the host's values into Orvane's texts, colours and names. The switches have no default:
 * the cases that break out, and any value not listed, get the fallback after the switch.
 */
#include "Orvane/foundation/extensions/HostExtensions.h"

#include "Orvane/foundation/texts/SharedTexts.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"

namespace orvane {

std::string localizedString(UpdateResults result) {
    switch (result) {
    case UpdateResults::updated: return SharedTexts::VPSUpdated();
    case UpdateResults::upToDate: return SharedTexts::Uptodate();
    case UpdateResults::noConnection: return SharedTexts::InternetConnectionFailed();
    case UpdateResults::failed: break;
    }
    return SharedTexts::ErrorSubtitle();
}

bool isError(UpdateResults result) {
    // Rests on the order of the enum: whatever comes after upToDate counts as an error, so a new
    // value that is none must stand before it.
    return result > UpdateResults::upToDate;
}

NSColor backgroundColor(NotificationSeverity severity) {
    switch (severity) {
    case NotificationSeverity::success: return brx::success();
    case NotificationSeverity::info: return brx::main();
    case NotificationSeverity::neutral: return NSColor::clear();
    case NotificationSeverity::attention: return brx::attention();
    case NotificationSeverity::warning:
    case NotificationSeverity::critical: break;
    }
    return brx::critical();
}

std::string displayName(const AppToTerminate& app) {
    // Only an absent name falls through to the next; one that is present but empty is returned as
    // it is.
    return app.localizedName().value_or(app.bundleName().value_or(""));
}

} // namespace orvane
