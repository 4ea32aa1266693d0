#pragma once

#include "Orvane/controls/table/ORVTableView.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"

namespace orvane {

/// The close-applications sheet's content: a title and an explanation over the table of applications, and Cancel
/// beside Close apps under it.
///
/// - Shows: the title and explanation, the table, Cancel and Close apps.
/// - States: Cancel reads Stop while the host works.
/// - Keys: Escape presses Cancel.
/// - Accessibility: those of its parts; the buttons carry their identifiers.
/// - Reports: none of its own; its sheet wires the buttons.
/// - Owner: `ORVCloseAppsSheet`.
class ORVCloseAppSheetView final : public NSView {
public:
    ORVCloseAppSheetView();

    const Ref<BRXTextField>& titleLabel() const { return titleLabel_; }
    const Ref<BRXTextField>& subtitleLabel() const { return subtitleLabel_; }
    const Ref<ORVTableView>& tableView() const { return tableView_; }
    const Ref<NSStackView>& btnSttack() const { return btnSttack_; }
    const Ref<BRXTextButton>& confirmButton() const { return confirmButton_; }
    const Ref<BRXTextButton>& cancelButton() const { return cancelButton_; }

    /// The confirm button spins and counts the applications being closed, Cancel turns into Stop, and the table
    /// takes no clicks.
    void showClosing(int count);
    void showIdle();

protected:
    void updateLayer() override;

private:
    void setupLayout();

    Ref<BRXTextField> titleLabel_;
    Ref<BRXTextField> subtitleLabel_;
    Ref<ORVTableView> tableView_ = make<ORVTableView>(true);
    Ref<NSStackView> btnSttack_;
    Ref<BRXTextButton> confirmButton_;
    Ref<BRXTextButton> cancelButton_;
};

} // namespace orvane
