/*
 * Drives a banner from the states that its loader publishes. A loading state puts up the loading
 * view and arms a timer, a loaded state stores the message, and whichever comes last, the message
 * or the end of the minimum time, puts the message on show. The flags for the timer and for the
 * finished load are what join these two paths, and loadingStarted() clears both for a new round.
 * Each path that ends without a message to show, or with a veto, goes through
 * showOfflineContent().
 */
#include "Orvane/Implementation/IPM/IPMViewLoadController.h"

#include "Orvane/Implementation/IPM/IPMViewControllerBackgroundFactory.h"
#include "UIToolKit/LayerMasks.h"
#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/Halvex/ipm/IPMProviderProtocol.h"

namespace orvane {
namespace {

/// Stands in for the loader where there is no message provider: it never has a message.
class UnavailableLoader final : public Object, public IPMViewManaging {
public:
    RxObservable<IPMViewData>& viewData() override { return *data_; }
    // The controller learns about loading only from the observable, so even this loader answers by
    // assigning a value, an empty one.
    void load() override { data_->assign({}); }

private:
    Ref<Observable<IPMViewData>> data_ = make<Observable<IPMViewData>>();
};

Ref<IPMViewManaging> makeLoader(HUBIPMElements element, SharedServicesProtocol& services,
                                Ref<IPMViewLoadSettingsProtocol> loadSettings, Ref<IPMViewSizeValidator> validator) {
    const Ref<IPMProviderProtocol> provider = services.ipm();
    if (!provider)
        return make<UnavailableLoader>();
    return provider->viewManager(element, {.options = IPMViewManagerOptions::validatesSize,
                                           .initialDelay = 0,
                                           .maximumAttempts = 3,
                                           .retryInterval = 2.0,
                                           .keepsContentOffscreen = false,
                                           .validator = std::move(validator),
                                           .loadSettings = std::move(loadSettings)});
}

} // namespace

IPMViewLoadController::IPMViewLoadController(HUBIPMElements element, SharedServicesProtocol& services,
                                             Ref<IPMViewLoadSettingsProtocol> loadSettings,
                                             Ref<IPMViewSizeValidator> validator, Settings settings)
    : IPMViewLoadController(makeLoader(element, services, std::move(loadSettings), std::move(validator)),
                            std::move(settings), false) {}

// The minimum time counts as already passed when preloaded content is expected. Otherwise a loaded
// state that arrives with no loading state before it is stored in ipmData_, but
// finishLoadingIfAppropriate() returns early and the message is not shown.
IPMViewLoadController::IPMViewLoadController(Ref<IPMViewManaging> loader, Settings settings,
                                             bool expectPreloadedContent)
    : delegate_(std::move(settings.delegate)), offlineController_(std::move(settings.placeholder)),
      loadingController_(std::move(settings.loading)), contentLoader_(std::move(loader)),
      background_(std::move(settings.background)), logger_(std::move(settings.logger)),
      minimumTimerDidFire_(expectPreloadedContent) {
    if (!contentLoader_)
        fatalError("A banner needs a loader");
}

IPMViewLoadController::~IPMViewLoadController() {
    // Observation ends before the timer is cancelled, so that no further state can arm another
    // one.
    disposables_.disposeAll();
    if (loadingTimer_)
        loadingTimer_->invalidate();
}

// Subscribing is left until construction is over, because the first state is handled during the
// call and its handler uses the members and the view.
void IPMViewLoadController::didConstruct() {
    NSViewController::didConstruct();
    // The current state is handled at once, which loads the view.
    disposables_.append(contentLoader_->viewData().observe(ObserverRegistrationOptions::invokeNow,
                                                           DispatchQueue::main(),
                                                           weakly(this, &IPMViewLoadController::stateDidChange)));
}

void IPMViewLoadController::loadView() {
    setView(std::visit(
        [](const auto& background) -> Ref<NSView> {
            using Type = std::decay_t<decltype(background)>;
            if constexpr (std::is_same_v<Type, IPMViewControllerBacgroundTypes::Custom>) {
                // The closure has to be set: calling an empty std::function throws.
                return background.make();
            } else if constexpr (std::is_same_v<Type, IPMViewControllerBacgroundTypes::None>) {
                auto plain = views::make();
                setLayerMaskToBounds(*plain, false);
                return plain;
            } else {
                // This branch takes whatever has no test above, so a new alternative in the
                // variant would get the card until it has a branch of its own.
                return IPMViewControllerBackgroundFactory::makeBannerBackground();
            }
        },
        background_));
}

void IPMViewLoadController::load() {
    // A veto here leaves the loader untouched, and ipmData_ keeps what it had.
    if (isVetoed()) {
        showOfflineContent();
        return;
    }
    contentLoader_->load();
}

void IPMViewLoadController::embedAsBanner(NSView& parent) {
    const Ref<NSView>& banner = view();
    // The banner has to be in the parent first, since constraints between two views can be
    // activated only when they share an ancestor.
    addAutolayoutSubviews(parent, {banner});
    // The size repeats IPMSizeValidator::bannerSize, so the two have to change together for
    // accepted content to fit the view.
    NSLayoutConstraint::activate({
        banner->widthAnchor() == 816,
        banner->heightAnchor() == 116,
        banner->centerXAnchor() == parent.centerXAnchor(),
        banner->bottomAnchor() == parent.bottomAnchor() - 32,
    });
}

void IPMViewLoadController::stateDidChange(const IPMViewData& data) {
    switch (data.state) {
    case IPMViewData::State::notLoaded:
        isLoading_ = false;
        showOfflineContent();
        break;
    case IPMViewData::State::loading: loadingStarted(); break;
    // Any state other than the two above counts as loaded, and is published as such.
    default:
        isLoading_ = false;
        // Stored before the finishing step runs, because that step reads the message back from
        // ipmData_ rather than taking it as an argument.
        ipmData_->assign({IPMViewData::State::loaded, data.content});
        ipmLoadDidFinish_ = true;
        finishLoadingIfAppropriate();
        break;
    }
}

void IPMViewLoadController::loadingStarted() {
    // A repeated loading state is ignored, so it neither restarts the minimum time nor clears a
    // finished load. Either of the other states ends the round and lets the next loading state
    // through.
    if (isLoading_)
        return;
    isLoading_ = true;
    minimumTimerDidFire_ = false;
    ipmLoadDidFinish_ = false;
    // With no loading view there is nothing to keep on show, so no timer is armed. The view stays
    // as it is until the loader publishes its next state, without a time limit.
    if (!loadingController_) {
        log("No IPMLoading setup. No minimal display timeout used", "loadingStarted()");
        minimumTimerDidFire_ = true;
        return;
    }
    addChild(loadingController_);
    emplaceContentView(*view(), loadingController_->view(), true);
    // A view that an earlier failure hid has to come back for the loading view to be seen.
    view()->setHidden(false);
    log("IPMLoading view setup. Enabling minimal display timeout", "loadingStarted()");
    scheduleLoadingTimer(minimumReplaceTimeout, &IPMViewLoadController::minimumTimeDidPass);
}

// Runs 1 s after the loading view went up. A message that came at 0.4 s was held back and is shown
// now; one that comes at 3 s is shown on arrival, because the flag is set by then. If nothing has
// come, the second timer ends the wait at 1 + 4 = 5 s.
void IPMViewLoadController::minimumTimeDidPass() {
    minimumTimerDidFire_ = true;
    if (ipmLoadDidFinish_)
        finishLoadingIfAppropriate();
    else
        scheduleLoadingTimer(maximumReplaceTimeout, &IPMViewLoadController::finishLoadingIfAppropriate);
}

void IPMViewLoadController::finishLoadingIfAppropriate() {
    // Reached both from a loaded state and from the timers; a message that is early stops here,
    // and minimumTimeDidPass() calls again for it.
    if (!minimumTimerDidFire_)
        return;
    if (loadingController_)
        loadingController_->removeFromParent();
    const IPMViewData data = ipmData_->value();
    // The delegate is asked again because its answer may have changed while the message was
    // loading. A loaded state without content is treated like a failure.
    if (!data.content || isVetoed()) {
        showOfflineContent();
        return;
    }
    log("Showing loaded IPM view", "finishLoadingIfAppropriate()");
    emplaceContentView(*view(), data.content->webView(), true);
    view()->setHidden(false);
}

// Hiding the view is undone wherever something is put on show, so a new path that shows content
// has to unhide the view as well.
void IPMViewLoadController::showOfflineContent() {
    if (offlineController_) {
        log("IPM not loaded, showing placeholder view", "showOfflineContent()");
        addChild(offlineController_);
        emplaceContentView(*view(), offlineController_->view(), true);
        view()->setHidden(false);
    } else {
        log("IPM not loaded and no placeholder setup. Hiding view", "showOfflineContent()");
        removeSubviews(*view());
        view()->setHidden(true);
    }
}

bool IPMViewLoadController::isVetoed() const {
    // Having no delegate, or one that has since been destroyed, means no veto.
    const auto delegate = delegate_.lock();
    return delegate && delegate->vetoesLoadedContent();
}

void IPMViewLoadController::log(std::string message, std::string functionName) const {
    if (logger_)
        logger_->debug(std::move(message), std::move(functionName));
}

// Arms both the minimum and the maximum timer, with the step to run given as a member pointer.
// Timers that are no longer valid are dropped first, which keeps the list from growing with each
// load.
void IPMViewLoadController::scheduleLoadingTimer(TimeInterval interval, void (IPMViewLoadController::*step)()) {
    // The reference is replaced and the former timer left running, so that both may come back to their steps.
    std::erase_if(supersededTimers_, [](const Ref<NSTimer>& timer) { return !timer->isValid(); });
    if (loadingTimer_ && loadingTimer_->isValid())
        supersededTimers_.push_back(loadingTimer_);
    // The step is bound weakly, so that a waiting timer does not keep the controller alive.
    loadingTimer_ = NSTimer::scheduled(interval, weakly(this, step));
}

} // namespace orvane
