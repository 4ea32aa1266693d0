/*
 * Shows a title, a subtitle, a replaceable content area and a row of one or two buttons. The
 * constructor makes all of these, so texts, content and buttons can be set before or after
 * loadView arranges them. Every button setup passes through setupButton, and the Back variant adds
 * the Escape key and an action that reports the click and ends the sheet. The secondary button
 * joins or leaves the row through showSecondaryButton alone.
 */
#include "Orvane/scanning/smartscan/RVOSmartScanFeatureDetailSheet.h"

#include "Orvane/foundation/texts/SharedTexts.h"
#include "Orvane/foundation/views/SharedControls.h"
#include "UIToolKit/Images.h"
#include "UIToolKit/Stacks.h"
#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"
#include "platform/core/text/Strings.h"

namespace orvane {
namespace {

using BRXComponentType::Control::Size;
using BRXComponentType::Control::Style;

/// What a sheet that closes itself ends with.
constexpr ModalResponse closedBySheet = -1000;

} // namespace

RVOSmartScanFeatureDetailSheet::RVOSmartScanFeatureDetailSheet(Reporting reporting)
    : titleLabel_(makeWrappingLabel(BRXBrandFont::h2, NSTextAlignment::center)),
      subtitleLabel_(makeWrappingLabel(BRXBrandFont::body1, NSTextAlignment::center)),
      buttonStack_(HStack({.spacing = 24, .alignment = NSLayoutAttribute::centerY})),
      primaryButton_(makeStackButton<BRXTextButton>(Style::primary, Size::large)),
      secondaryButton_(makeStackButton<BRXTextButton>(Style::secondary, Size::large)), contentView_(views::make()),
      reporting_(std::move(reporting)) {
    // The primary button starts as Back, so the sheet can be left even if the host sets up no
    // button.
    setupPrimaryButtonAsBack();
    // The report goes through the member, as the parameter has been moved from. It is sent once
    // for each sheet made, before the view is loaded.
    reporting_.reportScreenView();
}

void RVOSmartScanFeatureDetailSheet::loadView() {
    const auto view = make<BRXFillView>(BRXFillView::Settings{.background = brx::surface()});
    // Only the primary button is added here. If the secondary one was asked for earlier it is
    // already in the stack, and this appends the primary after it; if it is asked for later, it is
    // inserted at index 0. The order is the same either way.
    buttonStack_->addView(primaryButton_, NSStackViewGravity::center);
    addAutolayoutSubviews(*view, {titleLabel_, subtitleLabel_, contentView_, buttonStack_});
    // The content area has no height of its own and takes what is left. The fixed gaps add up to
    // 56 + 7 + 24 + 21 + 49 = 157 of the 544, so with a title of 40, a subtitle of 20 and buttons
    // of 48 it gets 279.
    NSLayoutConstraint::activate({
        titleLabel_->topAnchor() == view->topAnchor() + 56,
        titleLabel_->leadingAnchor() == view->leadingAnchor() + 44,
        titleLabel_->trailingAnchor() == view->trailingAnchor() - 44,
        subtitleLabel_->topAnchor() == titleLabel_->bottomAnchor() + 7,
        subtitleLabel_->leadingAnchor() == view->leadingAnchor() + 44,
        subtitleLabel_->trailingAnchor() == view->trailingAnchor() - 44,
        contentView_->topAnchor() == subtitleLabel_->bottomAnchor() + 24,
        contentView_->leadingAnchor() == view->leadingAnchor() + 40,
        contentView_->trailingAnchor() == view->trailingAnchor() - 40,
        buttonStack_->topAnchor() == contentView_->bottomAnchor() + 21,
        buttonStack_->bottomAnchor() == view->bottomAnchor() - 49,
        buttonStack_->centerXAnchor() == view->centerXAnchor(),
        view->widthAnchor() == 780,
        view->heightAnchor() == 544,
    });
    setView(view);
}

void RVOSmartScanFeatureDetailSheet::setContent(Ref<NSImage> asImage) {
    // The explicit Ref<NSView> selects the other overload, which does the replacing.
    setContent(Ref<NSView>(makeImageView(std::move(asImage))));
}

void RVOSmartScanFeatureDetailSheet::setContent(Ref<NSView> asImage) {
    // Removing the old view also drops the constraints that centred it, so repeated calls do not
    // pile up.
    removeSubviews(*contentView_);
    addAutolayoutSubviews(*contentView_, {asImage});
    // Only the centres are tied, so the content does not resize the area. A view 800 wide in the
    // 700 of the area reaches 50 past each side.
    NSLayoutConstraint::activate({
        asImage->centerXAnchor() == contentView_->centerXAnchor(),
        asImage->centerYAnchor() == contentView_->centerYAnchor(),
    });
}

void RVOSmartScanFeatureDetailSheet::setupButton(BRXTextButton& button, std::string title,
                                                 const BRXAccessibilityIdentifier& accessibilityId,
                                                 BRXStatefulView::ActionBlock action) {
    button.setTitle(std::move(title));
    button.setAccessibilityIdentifier(accessibilityId.rawValue);
    button.actionBlock = std::move(action);
    // Clears the Escape key that a button may still have from its time as Back; otherwise Escape
    // would run the new action.
    button.setKeyEquivalents({});
}

void RVOSmartScanFeatureDetailSheet::setupPrimaryButton(std::string title,
                                                        const BRXAccessibilityIdentifier& accessibilityId,
                                                        BRXStatefulView::ActionBlock action) {
    setupButton(*primaryButton_, std::move(title), accessibilityId, std::move(action));
}

void RVOSmartScanFeatureDetailSheet::setupSecondaryButton(std::string title,
                                                          const BRXAccessibilityIdentifier& accessibilityId,
                                                          BRXStatefulView::ActionBlock action) {
    setupButton(*secondaryButton_, std::move(title), accessibilityId, std::move(action));
}

// The key has to be set after setupButton, which clears the keys. The action refers to the sheet
// weakly because the sheet owns the button and the button its action; a strong reference would
// keep all three alive.
void RVOSmartScanFeatureDetailSheet::setupButtonAsBack(BRXTextButton& button) {
    setupButton(button, localizedUppercase(SharedTexts::Back()),
                accessibilityIdentifiers::action(accessibilityIdentifiers::ActionType::back,
                                                 accessibilityIdentifiers::Role::button),
                weakly(this, &RVOSmartScanFeatureDetailSheet::back));
    // Escape leaves the sheet as Back does.
    button.setKeyEquivalents({NSEvent::Key::escape});
}

void RVOSmartScanFeatureDetailSheet::setupPrimaryButtonAsBack() {
    setupButtonAsBack(*primaryButton_);
}

// The primary button is left as it is. If it is still Back, it keeps Escape too until
// setupPrimaryButton gives it another role.
void RVOSmartScanFeatureDetailSheet::setupSecondaryButtonAsBack() {
    setupButtonAsBack(*secondaryButton_);
}

void RVOSmartScanFeatureDetailSheet::back(BRXStatefulView& button) {
    // `weakly` holds the sheet while this runs, though leaving its parent and its window may release it.
    reporting_.reportButtonClick(button);
    // The click is reported before this, while the sheet is still in place.
    removeFromParent();
    brxDismissSelfAsSheet(*this, closedBySheet);
}

void RVOSmartScanFeatureDetailSheet::setHasSecondaryButton(bool hasSecondaryButton) {
    hasSecondaryButton_ = hasSecondaryButton;
    showSecondaryButton();
}

// Compares the flag with where the button really is, so setting the same value twice neither
// inserts it again nor removes it twice. A removed button is still held by its member and returns
// with its title and action.
void RVOSmartScanFeatureDetailSheet::showSecondaryButton() {
    if (hasSecondaryButton_ && !secondaryButton_->superview())
        buttonStack_->insertView(secondaryButton_, 0, NSStackViewGravity::center);
    else if (!hasSecondaryButton_ && secondaryButton_->superview())
        buttonStack_->removeView(*secondaryButton_);
}

} // namespace orvane
