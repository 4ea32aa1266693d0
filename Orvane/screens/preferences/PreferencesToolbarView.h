#pragma once

#include "host/BrenvaUIKit/controls/BRXStatefulView.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "host/BrenvaUIKit/views/BRXSeparator.h"
#include "platform/views/NSImageView.h"

namespace orvane {

/// The parts of an older kind of preferences entry, kept for hosts that name the type. It can't be made: the entries
/// are `PreferencesMenuItemView`s.
///
/// - Shows: nothing: it can't be made.
/// - States: none.
/// - Keys: none.
/// - Accessibility: none.
/// - Reports: none.
/// - Owner: none.
class PreferencesToolbarView final : public BRXStatefulView {
public:
    enum class SelectionState { off, on };

    PreferencesToolbarView() = delete;

private:
    Ref<NSImageView> iconView_;
    Ref<BRXTextField> titleField_;
    Ref<BRXSeparator> separator_;
    SelectionState selectionState_ = SelectionState::off;
};

} // namespace orvane
