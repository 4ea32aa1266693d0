#pragma once

#include "Orvane/dashboard/intro/FeatureIntroDetails.h"
#include "host/BrenvaUIKit/controls/BRXStatefulView.h"
#include "host/Halvex/reactive/Observable.h"
#include "host/Halvex/reporting/Reporting.h"
#include "platform/views/NSViewController.h"

namespace orvane {

/// The sheet that introduces a feature. It reports "Got it" and its appearance, ends itself with return code 1 where
/// the details ask it to, and publishes the user's action on the stream that the host may pass.
///
/// - Shows: its `FeatureIntroView`.
/// - States: none.
/// - Keys: those of "Got it"; a sheet keeps the keys.
/// - Accessibility: a sheet.
/// - Reports: its appearance and the click on "Got it" through `Reporting`, then the action on the host's stream;
///   return code 1 where the details ask.
/// - Owner: the window that presents it as a sheet.
class FeatureIntroSheet final : public NSViewController {
public:
    FeatureIntroSheet(Reporting reporting, Ref<FeatureIntroDetails> details,
                      Ref<RxObservable<FeatureIntroActions>> actionStream);

protected:
    void loadView() override;
    void viewDidAppear() override;

private:
    void gotIt(BRXStatefulView& button);

    Reporting reporting_;
    Ref<RxObservable<FeatureIntroActions>> actionStream_;
    Ref<FeatureIntroDetails> details_;
};

} // namespace orvane
