#pragma once

#include "Orvane/dashboard/intro/FeatureIntroDetails.h"
#include "host/Halvex/features/ProductFeaturesRegistrator.h"
#include "host/Halvex/navigation/ViewControllerBase.h"
#include "host/Halvex/reactive/Observable.h"
#include "host/Halvex/reporting/Reporting.h"

namespace orvane {

/// Shows a feature's introduction once: until a sheet of it has ended with return code 1, which records a visit of
/// the feature in the host's register.
///
/// - Shows: a `FeatureIntroSheet` of the feature on the window of the controller that it is given.
/// - States: whether the feature has been visited, which keeps the sheet away unless forced.
/// - Keys: none; those of the sheet.
/// - Accessibility: that of the sheet.
/// - Reports: through the sheet, under the sheet name "Intro"; the visit to the host's register.
/// - Owner: the screen that makes it; the sheet's completion holds it weakly, so a visit is recorded only while it is
///   kept.
class FeatureIntroDisplayer final : public Object {
public:
    /// The shared services must have the register of product features.
    FeatureIntroDisplayer(SharedServicesProtocol& sharedServices, Reporting reporting,
                          Ref<FeatureIntroDetails> featureIntro);

    const Reporting& reporting() const { return reporting_; }
    /// Whether the register has a visit of the feature, however old.
    bool visited() const;

    /// Presents the sheet on the controller's window, unless the feature has been visited and `force` is false. The
    /// stream goes to the sheet unread.
    void showIntro(ViewControllerBase& in, bool force, Ref<RxObservable<FeatureIntroActions>> actionStream = nullptr);

private:
    Reporting reporting_;
    Ref<FeatureIntroDetails> featureIntro_;
    Ref<ProductFeaturesRegistrator> features_;
};

} // namespace orvane
