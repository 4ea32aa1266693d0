/*
 * Replaces the process-wide settings one by one and keeps each subscription.
 */
#include "platform/core/PinnedEnvironment.h"

#include "platform/core/Random.h"
#include "platform/core/dates/TimeZone.h"
#include "platform/core/files/NSWorkspace.h"
#include "platform/core/text/Locale.h"

namespace orvane {

PinnedEnvironment::PinnedEnvironment() {
    replacements_.push_back(Locale::replaceCurrent({"en_US"}));
    replacements_.push_back(Locale::replacePreferredLanguages({"en-US"}));
    replacements_.push_back(TimeZone::replaceCurrent({"UTC"}));
    replacements_.push_back(Random::replaceSeed(1));
    // Writes to this object's list. Since replacements_ is declared after openedURLs_, it is
    // destroyed first, while the list still exists.
    replacements_.push_back(NSWorkspace::replaceOpener([this](const URL& url, const NSWorkspace::LateFailure&) {
        openedURLs_.push_back(url);
        return true;
    }));
}

} // namespace orvane
