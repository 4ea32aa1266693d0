#pragma once

#include "examples/gallery/samples/host/SampleRoutes.h"
#include "host/BrenvaUIKit/images/BRXVectorImage.h"
#include "host/Halvex/features/ProductFeatureIdentifiers.h"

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

/// Web Shield, Firewall, VPN and Password Guard.
const std::vector<DashboardSample>& dashboardSamples();

} // namespace orvane::gallery
