/*
 * Runs the pause sheet and turns a chosen row, Cancel or a plain disappearance into one call of
 * the handler. All three paths meet in `answer`, which `noAction_` guards: `viewWillAppear` sets
 * it for each showing and the first answer clears it.
 */
#include "Orvane/features/shield/ORVShieldDisableSheetController.h"

#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"

namespace orvane {

ORVShieldDisableSheetController::ORVShieldDisableSheetController(Reporting reporting, std::string title,
                                                                 std::string subtitle,
                                                                 std::vector<Ref<ORVShieldDisableOptions>> options,
                                                                 Handler handler)
    : selectionHandler(std::move(handler)), options_(std::move(options)), reporting_(std::move(reporting)) {
    // The view already exists here, made by its member initializer, so the texts can be set before
    // `loadView` runs.
    sheetView_->title()->setStringValue(std::move(title));
    sheetView_->subtitle()->setStringValue(std::move(subtitle));
}

void ORVShieldDisableSheetController::didConstruct() {
    NSViewController::didConstruct();
    // Loaded at once, as the host may change the view before showing the sheet.
    view();
}

void ORVShieldDisableSheetController::loadView() {
    const Ref<ORVShieldDisableView>& view = sheetView_;
    view->setAccessibilityIdentifier(reporting_.routeInfo().route);
    view->tableView()->setOptions(BRXMenuOptions(options_.begin(), options_.end()));
    // The controller owns the view that keeps these callbacks, so a strong reference back would
    // keep both alive.
    view->tableView()->selectedItemChangedCallback = weakly(this, &ORVShieldDisableSheetController::choose);
    view->cancelButton()->actionBlock = weakly(this, &ORVShieldDisableSheetController::cancel);
    setView(view);
}

void ORVShieldDisableSheetController::viewWillAppear() {
    NSViewController::viewWillAppear();
    // Each showing gets its own answer.
    noAction_ = true;
}

void ORVShieldDisableSheetController::viewDidAppear() {
    NSViewController::viewDidAppear();
    reporting_.reportScreenView();
}

void ORVShieldDisableSheetController::viewDidDisappear() {
    NSViewController::viewDidDisappear();
    // Catches closings that came through neither a row nor Cancel. After either of those the flag
    // is already cleared and this does nothing. The sheet is gone by now, so it isn't dismissed
    // again.
    answer(nullptr, false);
}

void ORVShieldDisableSheetController::choose(const BRXMenuOption& option) {
    const Ref<ORVShieldDisableOptions> chosen = option.as<ORVShieldDisableOptions>();
    if (!chosen)
        fatalError("The shield pause menu offers only durations");
    // Tested here as well as in `answer`, so that a second click isn't reported either.
    if (!noAction_)
        return;
    reporting_.reportSelection(chosen->accessibilityId().rawValue);
    answer(chosen, true);
}

void ORVShieldDisableSheetController::cancel(BRXStatefulView& button) {
    if (!noAction_)
        return;
    reporting_.reportButtonClick(button);
    answer(nullptr, true);
}

void ORVShieldDisableSheetController::answer(const Ref<ORVShieldDisableOptions>& option, bool endSheet) {
    if (!noAction_)
        return;
    // Cleared before the dismissal and the handler, so that a disappearance or click arriving
    // during either finds the showing answered.
    noAction_ = false;
    if (endSheet)
        brxDismissSelfAsSheet(*this, NSModalResponse::stop);
    invokeCallback(*this, selectionHandler, option);
}

} // namespace orvane
