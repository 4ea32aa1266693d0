#pragma once

#include "host/Halvex/features/ProductFeatureIdentifiers.h"
#include "platform/graphics/NSImage.h"

#include <string>
#include <vector>

namespace orvane {

/// What the user did in a feature's introduction.
enum class FeatureIntroActions {
    /// Confirmed it with "Got it".
    gotIt,
};

/// The content of a feature's introduction, which the host supplies.
class FeatureIntroDetails {
public:
    virtual ~FeatureIntroDetails() = default;

    virtual ProductFeatureIdentifiers featureId() const = 0;
    virtual std::string badgeText() const = 0;
    virtual std::string title() const = 0;
    virtual std::string subtitle() const = 0;
    /// What "[h]" and "[/h]" enclose stands out.
    virtual std::string checklistTitle() const = 0;
    /// A row each, in order.
    virtual std::vector<std::string> checklistItems() const = 0;
    /// Shown at 416 by 312 points beside the checklist.
    virtual Ref<NSImage> image() const = 0;
    /// Whether the sheet ends itself after the action. By default it never does, and the host ends it.
    virtual bool close(FeatureIntroActions on) const;
};

} // namespace orvane
