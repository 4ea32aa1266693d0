#pragma once

#include "Orvane/controls/table/ORVTableView.h"
#include "Orvane/features/networks/ORVConnectedNetworksView.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"

namespace orvane {

/// The trusted networks screen: a title and an explanation, the connected networks and the table of trusted ones.
/// As a sheet it is 776 points wide and has a Close button under a line; in place it fills what the host gives it.
///
/// - Shows: the title and explanation, the connected networks, the table of trusted ones, and Close as a sheet.
/// - States: a sheet or in place.
/// - Keys: Return and Escape press Close.
/// - Accessibility: those of its parts; Close carries its identifier.
/// - Reports: none of its own; its sheet controller wires Close.
/// - Owner: `ORVTrustedNetworksSheet`.
class TrustedNetworksSheetView final : public BRXFillView {
public:
    explicit TrustedNetworksSheetView(bool inPlace);

    const Ref<BRXTextField>& title() const { return title_; }
    const Ref<BRXTextField>& subtitle() const { return subtitle_; }
    const Ref<ORVConnectedNetworksView>& connectedView() const { return connectedView_; }
    /// Not in the view when in place.
    const Ref<BRXTextButton>& cancelButton() const { return cancelButton_; }
    const Ref<ORVTableView>& tableview() const { return tableview_; }
    bool inPlace() const { return inPlace_; }

private:
    void setupLayout();

    Ref<BRXTextField> title_;
    Ref<BRXTextField> subtitle_;
    Ref<ORVConnectedNetworksView> connectedView_ = make<ORVConnectedNetworksView>();
    Ref<BRXTextButton> cancelButton_;
    Ref<ORVTableView> tableview_ = make<ORVTableView>(true);
    bool inPlace_;
};

} // namespace orvane
