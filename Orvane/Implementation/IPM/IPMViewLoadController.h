#pragma once

#include "Orvane/Implementation/IPM/IPMViewControllerBacgroundTypes.h"
#include "Orvane/Implementation/IPM/IPMViewLoadControllerDelegate.h"
#include "host/Halvex/ipm/HUBIPMElements.h"
#include "host/Halvex/ipm/IPMViewManagerSettings.h"
#include "host/Halvex/ipm/IPMViewManaging.h"
#include "host/Halvex/reactive/DisposablesHolder.h"
#include "host/Halvex/reporting/ExceptionSafeLogger.h"
#include "host/Halvex/services/SharedServicesProtocol.h"
#include "platform/core/runloop/NSTimer.h"
#include "platform/views/NSViewController.h"

namespace orvane {

/// Shows the in-product message of one element of the product, typically as a banner.
///
/// While the message loads it shows the loading controller's view, for at least a second once that is on show and
/// for at most four seconds more. Then it shows the loaded message, or else the placeholder's view, or hides its own
/// view when there is no placeholder. Nothing loads until `load()`.
///
/// - Shows: the loading view, then the message's content or the placeholder, or nothing.
/// - States: not loaded, loading or loaded, as `ipmData` publishes them; showing the placeholder or hidden.
/// - Keys: those of the message that it shows.
/// - Accessibility: that of what it shows.
/// - Reports: the state of the loading in `ipmData`; the delegate is asked before loading and showing.
/// - Owner: the screen that embeds it; it holds its delegate weakly.
class IPMViewLoadController : public NSViewController {
public:
    /// What the host puts around the message.
    struct Settings {
        IPMViewControllerBacgroundType background = IPMViewControllerBacgroundTypes::None{};
        /// Shown when there is no message to show.
        Ref<NSViewController> placeholder;
        /// Shown while loading.
        Ref<NSViewController> loading;
        Weak<IPMViewLoadControllerDelegate> delegate;
        Ref<ExceptionSafeLogger> logger;
    };

    /// Asks the services' message provider for a loader. Without a provider the banner is never loaded, and acts as
    /// it would for a message that can't be.
    IPMViewLoadController(HUBIPMElements element, SharedServicesProtocol& services,
                          Ref<IPMViewLoadSettingsProtocol> loadSettings, Ref<IPMViewSizeValidator> validator,
                          Settings settings);
    /// With `expectPreloadedContent`, a message that is loaded before it was ever loading is shown at once.
    IPMViewLoadController(Ref<IPMViewManaging> loader, Settings settings, bool expectPreloadedContent = false);
    ~IPMViewLoadController() override;

    /// Starts loading, unless the delegate vetoes it.
    void load();
    /// Places the view in `parent` as the standard banner, 816 x 116 and 32 above the bottom, centred.
    void embedAsBanner(NSView& parent);
    /// The message last loaded: it stays after a later failure.
    RxObservable<IPMViewData>& ipmData() { return *ipmData_; }

    static constexpr TimeInterval minimumReplaceTimeout = 1.0;
    static constexpr TimeInterval maximumReplaceTimeout = 4.0;

protected:
    void didConstruct() override;
    void loadView() override;

private:
    void stateDidChange(const IPMViewData& data);
    void loadingStarted();
    void minimumTimeDidPass();
    void finishLoadingIfAppropriate();
    void showOfflineContent();
    bool isVetoed() const;
    void log(std::string message, std::string functionName) const;
    void scheduleLoadingTimer(TimeInterval interval, void (IPMViewLoadController::*step)());

    Ref<Observable<IPMViewData>> ipmData_ = make<Observable<IPMViewData>>();
    Weak<IPMViewLoadControllerDelegate> delegate_;
    DisposablesHolder disposables_;
    Ref<NSViewController> offlineController_;
    Ref<NSViewController> loadingController_;
    Ref<IPMViewManaging> contentLoader_;
    IPMViewControllerBacgroundType background_;
    Ref<ExceptionSafeLogger> logger_;
    Ref<NSTimer> loadingTimer_;
    /// Timers whose place `loadingTimer_` took. They still fire, and find whatever state there is by then.
    std::vector<Ref<NSTimer>> supersededTimers_;
    bool minimumTimerDidFire_;
    bool isLoading_ = false;
    bool ipmLoadDidFinish_ = false;
};

} // namespace orvane
