#pragma once

#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/menus/BRXMenu.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"

namespace orvane {

/// The shield pause sheet's content: a title and an explanation over the menu of durations, and Cancel under it.
///
/// - Shows: the title and explanation, the menu of durations and Cancel.
/// - States: none of its own.
/// - Keys: those of its menu and Cancel.
/// - Accessibility: those of its parts; Cancel carries its identifier.
/// - Reports: none of its own; its sheet wires them.
/// - Owner: `ORVShieldDisableSheetController`.
class ORVShieldDisableView final : public BRXFillView {
public:
    ORVShieldDisableView();

    const Ref<BRXTextField>& title() const { return title_; }
    const Ref<BRXTextField>& subtitle() const { return subtitle_; }
    const Ref<BRXMenu>& tableView() const { return tableView_; }
    const Ref<BRXTextButton>& cancelButton() const { return cancelButton_; }

private:
    void setupLayout();

    Ref<BRXTextField> title_;
    Ref<BRXTextField> subtitle_;
    Ref<BRXMenu> tableView_ = make<BRXMenu>();
    Ref<BRXTextButton> cancelButton_;
};

} // namespace orvane
