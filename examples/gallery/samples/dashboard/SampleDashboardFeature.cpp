/*
 * Turns one sample into a sidebar entry and a preview. The descriptor keeps its own copy of the
 * sample and hands out a factory for each of the two controllers. The section factory carries the
 * sample with it, while the preview factory carries none, so the preview controller finds its
 * sample again from the route it was opened with.
 */
#include "examples/gallery/samples/dashboard/SampleDashboardFeature.h"

#include "Orvane/dashboard/features/DashboardPreviewViewBase.h"
#include "examples/gallery/samples/dashboard/SamplePreviewParts.h"
#include "examples/gallery/samples/dashboard/SampleSectionController.h"
#include "host/Halvex/navigation/Navigator.h"

namespace orvane::gallery {
namespace {

/// The preview of a sample feature, found by the reporting name at the end of its route.
class SamplePreviewController final : public ViewControllerBase {
public:
    using ViewControllerBase::ViewControllerBase;

protected:
    void loadView() override {
        const std::string& route = context().routeInfo.route;
        const DashboardSample* feature = &dashboardSamples().front();
        // The search runs to the end, so the last match would win, and the first sample stands in
        // when no name matches. The dot makes the whole last part of the route count: a route
        // ending in ".abc" doesn't match a sample named "bc".
        for (const auto& candidate : dashboardSamples()) {
            if (route.ends_with("." + candidate.reportingName))
                feature = &candidate;
        }
        const auto preview = make<DashboardPreviewViewBase>();
        preview->titleField()->setStringValue(feature->name);
        preview->subtileField()->setStringValue(feature->summary);
        for (const auto& row : feature->rows)
            preview->featuresStack()->addView(sampleFeatureRow(row.icon, row.title, row.subtitle),
                                              NSStackViewGravity::top);
        // This call has to stay ahead of the next one, since the order of adding decides which
        // button is primary.
        addPreviewButton(*preview, "Open " + feature->name, [](auto&) {});
        addPreviewButton(
            *preview, "Settings", [route = feature->settingsRoute](auto&) { navigate({.route = route}); },
            "preview.settings");
        NSViews cards;
        if (feature->needsAttention)
            cards.push_back(sampleWarningCard(feature->icon, feature->name + " is paused",
                                              "It starts again by itself in 15 minutes.", "Resume"));
        // The tip is added for every sample, after the warning if there is one, so a preview has
        // one or two cards.
        cards.push_back(
            sampleTipCard(feature->reportingName + ".tip", "Did you know?", feature->summary, "Learn more"));
        preview->setCards(cards, 0);
        setView(preview);
    }
};

} // namespace

SampleDashboardFeature::SampleDashboardFeature(Ref<SharedServicesProtocol> services,
                                               Ref<DataStorageAccessProtocol> cache, DashboardSample feature)
    : DashboardInfoBase(std::move(services), std::move(cache)), feature_(std::move(feature)) {}

ViewControllerClass SampleDashboardFeature::sectionControllerClass() const {
    // The capture is a copy, so the factory doesn't need this descriptor to outlive it, and each
    // controller made gets a further copy.
    return {[feature = feature_](Ref<SharedServicesProtocol> services, Ref<DataStorageAccessProtocol> cache,
                                 ViewControllerSetupContext context) -> Ref<ViewControllerBase> {
        return make<SampleSectionController>(std::move(services), std::move(cache), std::move(context), feature);
    }};
}

ViewControllerClass SampleDashboardFeature::previewControllerClass() const {
    return ViewControllerClass::of<SamplePreviewController>();
}

} // namespace orvane::gallery
