#pragma once

#include "Orvane/dashboard/cards/QuickActionContentViewBase.h"
#include "Orvane/dashboard/features/DashboardInfoBase.h"
#include "Orvane/dashboard/features/DashboardSectionViewControllerBase.h"
#include "Orvane/dashboard/intro/FeatureIntroDetails.h"
#include "examples/gallery/samples/host/SampleRoutes.h"

namespace orvane::gallery {

/// A line of a feature's preview: what it does, or how it fares.
struct DashboardSampleRow {
    BRXVectorImage icon;
    std::string title;
    std::string subtitle;
};

/// What the sample product tells of one of its features.
struct DashboardSample {
    ProductFeatureIdentifiers id;
    std::string name;
    std::string reportingName;
    std::string route;
    std::string summary;
    BRXVectorImage icon;
    /// Gives the sidebar entry its dot and the preview a warning card.
    bool needsAttention = false;
    std::vector<DashboardSampleRow> rows;
    /// What the feature's introduction tells, and its picture.
    std::string introSubtitle;
    std::vector<std::string> introChecklist;
    std::string introIllustration;
    /// Where the preview's "Settings" leads.
    std::string settingsRoute = sampleRoutes::preferences;
};

// The pieces of the sample previews.

/// A feature row with the icon on a rounded square of the main colour.
Ref<NSView> sampleFeatureRow(const BRXVectorImage& icon, std::string title, std::string subtitle);
/// A warning card with an attention badge, as wide as a preview's cards may be.
Ref<NSView> sampleWarningCard(const BRXVectorImage& icon, std::string title, std::string subtitle, std::string button);
/// A small notification card with the info icon, on a card of its own, as wide as a preview's cards may be.
Ref<NSView> sampleTipCard(const std::string& cardId, std::string title, std::string text, std::string button);

/// Web Shield, Firewall, VPN and Password Guard.
const std::vector<DashboardSample>& dashboardSamples();

/// The descriptor of a sample feature. Its entry is a sidebar item, and its preview shows rows, cards and buttons.
class SampleDashboardFeature final : public DashboardInfoBase {
public:
    SampleDashboardFeature(Ref<SharedServicesProtocol> services, Ref<DataStorageAccessProtocol> cache,
                           DashboardSample feature);

    const DashboardSample& feature() const { return feature_; }

    ViewControllerClass sectionControllerClass() const override;
    ViewControllerClass previewControllerClass() const override;
    std::string featureRoute() const override { return feature_.route; }
    std::string reportingName() const override { return feature_.reportingName; }

private:
    DashboardSample feature_;
};

/// The sidebar entry of a sample feature.
class SampleSectionController final : public DashboardSectionViewControllerBase {
public:
    SampleSectionController(Ref<SharedServicesProtocol> sharedServices, Ref<DataStorageAccessProtocol> localCache,
                            ViewControllerSetupContext context, DashboardSample feature);

protected:
    void loadView() override;

private:
    DashboardSample feature_;
};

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

/// A quick action as a host would make one: its own icon and texts. It takes its height from its texts, and its
/// width from where it is put.
class SampleQuickAction final : public QuickActionContentViewBase {
public:
    SampleQuickAction(const BRXVectorImage& icon, std::string title, std::string subtitle);
};

} // namespace orvane::gallery
