#include "Orvane/dashboard/intro/FeatureIntroDisplayer.h"

#include "Orvane/dashboard/intro/FeatureIntroSheet.h"
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"
#include "platform/core/Diagnostics.h"

namespace orvane {
namespace {

Ref<ProductFeaturesRegistrator> requiredFeatures(SharedServicesProtocol& sharedServices) {
    auto features = sharedServices.features();
    if (!features)
        fatalError("The shared services have no register of product features");
    return features;
}

} // namespace

FeatureIntroDisplayer::FeatureIntroDisplayer(SharedServicesProtocol& sharedServices, Reporting reporting,
                                             Ref<FeatureIntroDetails> featureIntro)
    : reporting_(std::move(reporting)), featureIntro_(std::move(featureIntro)),
      features_(requiredFeatures(sharedServices)) {}

bool FeatureIntroDisplayer::visited() const {
    return features_->featureVisits().lastVisit(featureIntro_->featureId()).has_value();
}

void FeatureIntroDisplayer::showIntro(ViewControllerBase& in, bool force,
                                      Ref<RxObservable<FeatureIntroActions>> actionStream) {
    if (!force && visited())
        return;
    const auto sheet = make<FeatureIntroSheet>(reporting_.forSheet("Intro"), featureIntro_, std::move(actionStream));
    brxPresentAsSheet<BRXSheetWindowBase>(in, sheet, weakly(this, [this](ModalResponse returnCode) {
                                              if (returnCode == NSModalResponse::OK)
                                                  features_->featureVisits().recordVisit(featureIntro_->featureId());
                                          }));
}

} // namespace orvane
