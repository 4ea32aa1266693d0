/*
 * Fills a FeatureIntroView from the details as the view loads, and turns a click on its button
 * into a report, an optional dismissal and a value on the host's stream. The details' texts and
 * picture are read once, in loadView, so later changes to them do not reach the sheet.
 */
#include "Orvane/dashboard/intro/FeatureIntroSheet.h"

#include "Orvane/dashboard/intro/FeatureIntroView.h"
#include "Orvane/foundation/views/ORVViewFactory.h"
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"

namespace orvane {

FeatureIntroSheet::FeatureIntroSheet(Reporting reporting, Ref<FeatureIntroDetails> details,
                                     Ref<RxObservable<FeatureIntroActions>> actionStream)
    : reporting_(std::move(reporting)), actionStream_(std::move(actionStream)), details_(std::move(details)) {}

void FeatureIntroSheet::loadView() {
    const auto view = make<FeatureIntroView>();
    setView(view);
    view->setAccessibilityIdentifier(reporting_.routeInfo().route);
    // Holding the sheet for the whole click keeps it alive after it has ended itself.
    view->gotItButton()->actionBlock = weakly(this, &FeatureIntroSheet::gotIt);

    view->titleBadge()->setStringValue(details_->badgeText());
    view->titleLabel()->setStringValue(details_->title());
    view->subtitleLabel()->setStringValue(details_->subtitle());
    view->setChecklistTitle(details_->checklistTitle());
    NSViews rows;
    // The list comes by value and lives as long as the loop, so its strings can be moved into the
    // rows.
    for (auto& item : details_->checklistItems())
        rows.push_back(ORVViewFactory::createBulletPoint(NotificationSeverity::success, std::move(item),
                                                         BRXThemeColorOpacity::secondary));
    view->checkListBulletsStack()->setViews(rows, NSStackViewGravity::top);
    view->imageView()->setImage(details_->image());
}

void FeatureIntroSheet::viewDidAppear() {
    NSViewController::viewDidAppear();
    reporting_.reportScreenView();
}

// The order is report, dismissal, stream. The stream gets the action whether or not the sheet has
// ended itself, so a host whose details answer false can end the sheet on it; without a stream
// that step is skipped.
void FeatureIntroSheet::gotIt(BRXStatefulView& button) {
    reporting_.reportButtonClick(button);
    if (details_->close(FeatureIntroActions::gotIt))
        brxDismissSelfAsSheet(*this, NSModalResponse::OK);
    if (actionStream_)
        actionStream_->assign(FeatureIntroActions::gotIt);
}

} // namespace orvane
