#pragma once

#include "Orvane/features/shield/ORVShieldDisableOptions.h"
#include "Orvane/features/shield/ORVShieldDisableView.h"
#include "host/Halvex/reporting/Reporting.h"
#include "platform/views/NSViewController.h"

namespace orvane {

/// The sheet that asks how long a shield is to stay off. The sheet ends itself with -1000; the host learns the
/// choice from the handler: an option when a row was chosen, and null for Cancel or any other way of closing.
///
/// The handler runs exactly once each time the sheet is shown, after the sheet has begun to end.
///
/// - Shows: its `ORVShieldDisableView`.
/// - States: none.
/// - Keys: those of its view.
/// - Accessibility: a sheet.
/// - Reports: its view as it loads, the chosen row and Cancel through `Reporting`; then the choice, or null, to
///   `selectionHandler`.
/// - Owner: the window that presents it as a sheet.
class ORVShieldDisableSheetController final : public NSViewController {
public:
    using Handler = std::function<void(const Ref<ORVShieldDisableOptions>& option)>;

    /// The title and the subtitle show as soon as this returns.
    ORVShieldDisableSheetController(Reporting reporting, std::string title, std::string subtitle,
                                    std::vector<Ref<ORVShieldDisableOptions>> options, Handler handler);

    const std::vector<Ref<ORVShieldDisableOptions>>& options() const { return options_; }
    /// May be replaced at any time; the next answer goes to the new one.
    Handler selectionHandler = [](const Ref<ORVShieldDisableOptions>&) {};
    /// Whether the showing still waits for an answer.
    bool noAction() const { return noAction_; }

    const Ref<BRXTextField>& titleField() const { return sheetView_->title(); }
    const Ref<BRXTextField>& subtitleField() const { return sheetView_->subtitle(); }
    const Ref<ORVShieldDisableView>& sheetView() const { return sheetView_; }

protected:
    void didConstruct() override;
    void loadView() override;
    void viewWillAppear() override;
    void viewDidAppear() override;
    void viewDidDisappear() override;

private:
    void choose(const BRXMenuOption& option);
    void cancel(BRXStatefulView& button);
    /// Ends the showing with the answer, once.
    void answer(const Ref<ORVShieldDisableOptions>& option, bool endSheet);

    std::vector<Ref<ORVShieldDisableOptions>> options_;
    Reporting reporting_;
    bool noAction_ = true;
    Ref<ORVShieldDisableView> sheetView_ = make<ORVShieldDisableView>();
};

} // namespace orvane
