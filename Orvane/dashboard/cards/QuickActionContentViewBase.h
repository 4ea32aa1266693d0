#pragma once

#include "host/BrenvaUIKit/controls/BRXAnimatedToggleButton.h"
#include "host/BrenvaUIKit/controls/BRXSimpleButton.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "platform/views/NSImageView.h"

namespace orvane {

/// The base of the host's quick-action tiles: a round icon, a title over a subtitle, and one control at the trailing
/// side, which is either an arrow with a button covering the whole tile or a switch. The host fills the icon and the
/// texts, makes the control with `setup(actionType, accesibilityId)`, gives it its action and drives the flags.
///
/// - Shows: the round icon, the title over the subtitle, and the arrow or switch.
/// - States: enabled, locked and used, as the host sets them; the switch on or off.
/// - Keys: those of its button or switch.
/// - Accessibility: the tile's button or switch carries the identifier given to `setup`; it has no name of its own
///   here.
/// - Reports: none of its own; the host gives the control its action.
/// - Owner: the host's tile that derives from it.
class QuickActionContentViewBase : public NSView {
public:
    enum class ActionType { open, toggle };

    explicit QuickActionContentViewBase(const CGRect& frame = {});

    // Each assignment runs its hook, also of the value that the flag already has.

    virtual bool isEnabled() const { return isEnabled_; }
    /// Passes the flag to the controls.
    virtual void setEnabled(bool enabled);
    virtual bool isLocked() const { return isLocked_; }
    /// A locked tile that has not been used is dimmed.
    virtual void setLocked(bool locked);
    virtual bool isUsed() const { return isUsed_; }
    virtual void setUsed(bool used);

    const Ref<NSImageView>& iconView() const { return iconView_; }
    const Ref<BRXTextField>& titleLabel() const { return titleLabel_; }
    const Ref<BRXTextField>& subtitleLabel() const { return subtitleLabel_; }
    /// Holds the arrow or the switch.
    const Ref<NSView>& actionWrapperView() const { return actionWrapperView_; }

    // The tile holds the controls; these only point at the newest. Setting them adds or removes no view.

    virtual Ref<BRXAnimatedToggleButton> toggleButton() const { return toggleButton_.lock(); }
    virtual void setToggleButton(Ref<BRXAnimatedToggleButton> button) { toggleButton_ = button; }
    virtual Ref<BRXSimpleButton> openButton() const { return openButton_.lock(); }
    virtual void setOpenButton(Ref<BRXSimpleButton> button) { openButton_ = button; }

    /// Makes a new control of the type, whose identifier is `accesibilityId`. A switch starts on. Another `open` adds
    /// a further button under the earlier one, which stays.
    virtual void setup(ActionType actionType, const BRXAccessibilityIdentifier& accesibilityId);

protected:
    /// Builds the tile, once, as it is made. An override takes its place.
    virtual void setup();
    virtual void lockedUpdated();
    virtual void enabledUpdated();

    void didConstruct() override;

private:
    bool isEnabled_ = true;
    bool isLocked_ = false;
    bool isUsed_ = false;
    Ref<NSImageView> iconView_ = make<NSImageView>();
    Ref<BRXTextField> titleLabel_;
    Ref<BRXTextField> subtitleLabel_;
    Ref<NSView> actionWrapperView_;
    Weak<BRXAnimatedToggleButton> toggleButton_;
    Weak<BRXSimpleButton> openButton_;
};

} // namespace orvane
