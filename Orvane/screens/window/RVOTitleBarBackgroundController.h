#pragma once

#include "Orvane/screens/window/RVOAutoUpdatingTitleBarProtocol.h"
#include "host/BrenvaUIKit/windows/TitleBarBackgroundControllerBase.h"
#include "host/Halvex/reactive/DisposablesHolder.h"

namespace orvane {

/// The strip along the top of a host window, 38 points high, with the application's icon and title centred in it.
/// Assigning the services shows them and follows their changes.
///
/// - Shows: the application's icon and title in the strip.
/// - States: those of the services it follows.
/// - Keys: none.
/// - Accessibility: those of its texts.
/// - Reports: none.
/// - Owner: the host window that it stands at the top of.
class RVOTitleBarBackgroundController : public TitleBarBackgroundControllerBase,
                                        public RVOAutoUpdatingTitleBarProtocol {
public:
    RVOTitleBarBackgroundController();

    static constexpr CGFloat height = 38;

    const std::optional<ContextData>& routingContextData() const { return routingContextData_; }
    void setRoutingContextData(std::optional<ContextData> data) { routingContextData_ = std::move(data); }

    Ref<SharedServicesProtocol> sharedServices() const override { return sharedServices_; }
    /// Ends the former subscriptions and makes new ones, also for null.
    void setSharedServices(Ref<SharedServicesProtocol> sharedServices) override;

    BRXTextField& titleField() override;
    NSView& iconView() override { return *iconView_; }
    ApplicationIconPlacements iconPlacement() const override { return iconPlacement_; }
    /// Shows with the next change of icon or of services.
    void setIconPlacement(ApplicationIconPlacements placement) { iconPlacement_ = placement; }

    virtual void setupDataBindings();

protected:
    void loadView() override;

private:
    std::optional<ContextData> routingContextData_;
    Ref<SharedServicesProtocol> sharedServices_;
    DisposablesHolder disposables_;
    Ref<BRXTextField> titleField_;
    Ref<NSView> iconView_;
    ApplicationIconPlacements iconPlacement_ = ApplicationIconPlacements::titleBar;
};

} // namespace orvane
