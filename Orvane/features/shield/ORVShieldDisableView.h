#pragma once

#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/menus/BRXMenu.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"

namespace orvane {

/// The shield pause sheet's content: a title and an explanation over the menu of durations, and Cancel under it.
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
