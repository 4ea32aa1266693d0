#pragma once

#include "Orvane/dashboard/intro/FeatureIntroDetails.h"
#include "examples/gallery/samples/dashboard/SampleDashboard.h"

namespace orvane::gallery {

/// The introduction of a sample feature, Web Shield unless told otherwise. Its "Got it" ends the sheet when
/// `closesItself` is set.
class SampleIntro final : public Object, public FeatureIntroDetails {
public:
    explicit SampleIntro(DashboardSample feature = dashboardSamples().front()) : feature_(std::move(feature)) {}

    bool closesItself = true;

    ProductFeatureIdentifiers featureId() const override { return feature_.id; }
    std::string badgeText() const override { return "NEW"; }
    std::string title() const override { return "Meet " + feature_.name; }
    std::string subtitle() const override { return feature_.introSubtitle; }
    std::string checklistTitle() const override { return "What " + feature_.name + " [h]does for you[/h]"; }
    std::vector<std::string> checklistItems() const override { return feature_.introChecklist; }
    Ref<NSImage> image() const override;
    bool close(FeatureIntroActions on) const override { return closesItself && on == FeatureIntroActions::gotIt; }

private:
    DashboardSample feature_;
};

} // namespace orvane::gallery
