/*
 * Fills a title bar's text and icon from the application status and keeps them current.
 * `setupTitle` subscribes and shows the first values; later changes pass through `onMainThread` to
 * `titleChanged` and `iconChanged`, which an adopter can override. The status is looked up again
 * for each icon change, so the services in force at that moment supply the icon.
 */
#include "Orvane/screens/window/RVOAutoUpdatingTitleBarProtocol.h"

#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {

BRXFontSettings titleBars::titleFont() {
    return {BRXBrandFont::body2, BRXThemeColorBase::background, NSTextAlignment::center, BRXThemeColorOpacity::primary};
}

void titleBars::onMainThread(std::function<void()> work) {
    if (DispatchQueue::main().isCurrent())
        work();
    else
        DispatchQueue::main().async(std::move(work));
}

Ref<ApplicationStatusProviding> RVOAutoUpdatingTitleBarProtocol::applicationStatus() const {
    const auto services = sharedServices();
    return services ? services->appStatus() : nullptr;
}

void RVOAutoUpdatingTitleBarProtocol::showIcon(ApplicationStatusProviding& status) {
    emplaceContentView(iconView(), status.appIcon(iconPlacement(), titleBars::iconSize), true);
}

// The caller takes over the returned subscriptions and must dispose of them before calling this
// again, or each change would be handled twice.
std::vector<Disposable> RVOAutoUpdatingTitleBarProtocol::setupTitle() {
    const auto status = applicationStatus();
    if (!status)
        return {};
    // Locked only on the main thread, so that the adopter is never released elsewhere.
    const Weak<RVOAutoUpdatingTitleBarProtocol> adopter = this;
    std::vector<Disposable> disposables;
    disposables.push_back(
        status->appTitle()->observeWithOldValue(ObserverRegistrationOptions::none, nullptr,
                                                [adopter](const std::string& newValue, const std::string& oldValue) {
                                                    // Both strings are captured by value, since the
                                                    // references may no longer be valid when queued work
                                                    // runs.
                                                    titleBars::onMainThread([adopter, newValue, oldValue] {
                                                        // Work may still be queued when the adopter goes
                                                        // away; the lock then fails and the change is
                                                        // dropped.
                                                        if (const auto held = adopter.lock())
                                                            held->titleChanged(newValue, oldValue);
                                                    });
                                                }));
    // This signal carries no icon, so `iconChanged` has to ask the status for one.
    disposables.push_back(status->appIconChanged()->observe([adopter](const std::monostate&) {
        titleBars::onMainThread([adopter] {
            if (const auto held = adopter.lock())
                held->iconChanged();
        });
    }));
    titleField().apply(titleBars::titleFont().with({.type = BRXFontManager::FontTypes::bold}));
    // Read after subscribing, so that a title published in between is not lost: it is either read
    // here or delivered by the observer.
    titleField().setStringValue(status->appTitle()->value());
    showIcon(*status);
    return disposables;
}

void RVOAutoUpdatingTitleBarProtocol::titleChanged(const std::string& newValue, const std::string&) {
    titleField().setStringValue(newValue);
}

void RVOAutoUpdatingTitleBarProtocol::iconChanged() {
    if (const auto status = applicationStatus())
        showIcon(*status);
}

} // namespace orvane
