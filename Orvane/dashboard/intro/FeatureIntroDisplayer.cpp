/*
 * Decides from the register of visits whether an introduction is due, presents its sheet, and
 * records a visit once the sheet ends with OK. That record makes the next unforced call return at
 * once.
 */
#include "Orvane/dashboard/intro/FeatureIntroDisplayer.h"

#include "Orvane/dashboard/intro/FeatureIntroSheet.h"
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"
#include "host/Halvex/services/RequiredService.h"

namespace orvane {
FeatureIntroDisplayer::FeatureIntroDisplayer(SharedServicesProtocol& sharedServices, Reporting reporting,
                                             Ref<FeatureIntroDetails> featureIntro)
    : reporting_(std::move(reporting)), featureIntro_(std::move(featureIntro)),
      features_(requiredService(sharedServices.features(), "register of product features")) {}

bool FeatureIntroDisplayer::visited() const {
    return features_->featureVisits().lastVisit(featureIntro_->featureId()).has_value();
}

void FeatureIntroDisplayer::showIntro(ViewControllerBase& in, bool force,
                                      Ref<RxObservable<FeatureIntroActions>> actionStream) {
    // A forced call skips the register, but its sheet still records a visit on OK.
    if (!force && visited())
        return;
    const auto sheet = make<FeatureIntroSheet>(reporting_.forSheet("Intro"), featureIntro_, std::move(actionStream));
    brxPresentAsSheet<BRXSheetWindowBase>(in, sheet, weakly(this, [this](ModalResponse returnCode) {
                                              // Another return code records nothing, so the
                                              // introduction stays due. A host that ends the sheet
                                              // itself must therefore pass OK for it to count.
                                              if (returnCode == NSModalResponse::OK)
                                                  features_->featureVisits().recordVisit(featureIntro_->featureId());
                                          }));
}

} // namespace orvane
