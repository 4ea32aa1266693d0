#pragma once

#include "Orvane/controls/selection/ORVRadioButtonGroupView.h"
#include "Orvane/features/alerts/DetectionAlertCategories.h"
#include "Orvane/features/alerts/DetectionAlertDetailItemTypes.h"
#include "host/BrenvaUIKit/menus/BRXDropdownMenuOptionsProtocol.h"

#include <optional>
#include <vector>

namespace orvane {

/// What one detection alert shows. The host's alert window reads it; the menus and the radio buttons are optional.
class DetectionAlertMetadataProtocol {
public:
    virtual ~DetectionAlertMetadataProtocol() = default;

    virtual DetectionAlertCategories category() const = 0;
    virtual DetectionAlertBackgroundLook backgroundLook() const = 0;
    virtual DetectionAlertBadgeTypes badgeType() const = 0;
    virtual Ref<NSImage> icon() const = 0;
    virtual std::string title() const = 0;
    virtual std::optional<std::string> subtitle() const = 0;
    /// In the order in which they are shown.
    virtual std::vector<DetectionAlertDetailItemTypes> detailItems() const = 0;
    virtual std::string primaryButtonTitle() const = 0;
    virtual std::optional<std::string> secondaryButtonTitle() const = 0;
    virtual std::optional<std::string> checkboxSectionTitle() const = 0;
    virtual std::optional<std::string> radioButtonsSectionTitle() const = 0;
    virtual bool showsCloseButton() const = 0;
    /// The context name of the alert's reports.
    virtual std::string reportingName() const = 0;

    /// A menu on the primary button. None by default.
    virtual std::optional<BRXMenuOptions> primaryMenuOptions() const { return std::nullopt; }
    /// A menu on the secondary button. None by default.
    virtual std::optional<BRXMenuOptions> secondaryMenuOptions() const { return std::nullopt; }
    /// A section of radio buttons. None by default.
    virtual std::optional<std::vector<Ref<ORVRadioButtonProtocol>>> radioButtonsOptions() const { return std::nullopt; }
    /// What the secondary button does. Nothing by default.
    virtual BRXMenuOption secondaryButtonAction() const { return nullptr; }
};

} // namespace orvane
