#pragma once

#include "Orvane/controls/selection/ORVRadioButtonGroupView.h"
#include "Orvane/features/alerts/DetectionAlertCategories.h"
#include "Orvane/features/alerts/DetectionAlertMetadataProtocol.h"
#include "Orvane/features/alerts/DetectionExpirationContext.h"
#include "host/BrenvaUIKit/menus/BRXDropdownMenuOptionsProtocol.h"
#include "host/Halvex/alerts/DetectionAlertControllerProtocol.h"

#include <optional>
#include <vector>

namespace orvane {

/// The behaviour of one detection alert, which the host's alert window drives. Only the first four members and the
/// two actions must be written; the rest do nothing, or offer nothing, unless overridden.
class DetectionAlertController : public DetectionAlertControllerProtocol {
public:
    virtual const DetectionAlertMetadataProtocol& metadata() const = 0;
    virtual DetectionAlertCategories category() const = 0;
    virtual Date detectionDate() const = 0;
    /// Whether the person may close the alert without choosing.
    virtual bool isDismissible() const = 0;
    /// None: the alert stays until it is dealt with.
    virtual std::optional<DetectionExpirationContext> expiration() const { return std::nullopt; }

    /// With the primary button's menu option, if it has a menu.
    virtual void performPrimaryButtonAction(const BRXMenuOption& option) = 0;
    virtual void performCloseAction() = 0;
    /// Whether a discard that names `object` concerns this alert.
    virtual bool isApplicable(const Object&) const { return false; }
    virtual void timerExpired() {}
    virtual void alertDismissed() {}
    virtual void checkboxOptionSelected(const BRXDropdownMenuOptionsProtocol&, bool) {}
    virtual void radioButtonOptionSelected(const ORVRadioButtonProtocol&) {}
    virtual void performSecondaryButtonAction(const BRXDropdownMenuOptionsProtocol&) {}
    virtual std::vector<Ref<NSView>> createCheckboxSectionViews() { return {}; }
};

} // namespace orvane
