/*
 * Lays out a tile with a round icon, two texts and a slot for one control, and restyles it when
 * its flags change. The frame is built once from didConstruct(), which leaves the slot empty until
 * setup(actionType, accesibilityId) fills it. Each flag setter stores its value and then runs a
 * virtual hook, which reads the flags back through their virtual getters. The hooks act on the
 * controls that exist at that moment, so a flag set before the control is made has to be set again
 * afterwards.
 */
#include "Orvane/dashboard/cards/QuickActionContentViewBase.h"

#include "Orvane/artwork/Icons.h"
#include "Orvane/foundation/views/ORVViewFactory.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Stacks.h"
#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/images/BRXStatefulImageView.h"
#include "host/BrenvaUIKit/theme/BRXBrandColor.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {
namespace {

using enum BRXThemeColorBase;
using enum BRXThemeColorOpacity;

Ref<BRXTextField> makeLabel(BRXBrandFont font, BRXThemeColorBase base, BRXThemeColorOpacity opacity) {
    return ORVViewFactory::CreateLabel(BRXFontSettings(font, brx::on(base, opacity), NSTextAlignment::center),
                                       NSLineBreakMode::byWordWrapping);
}

BRXFontSettings naturalFont(BRXBrandFont font, const NSColor& color) {
    return {font, color, NSTextAlignment::natural};
}

} // namespace

// The colours given here are the ones the else branch of lockedUpdated() puts back, so the two
// places have to change together.
QuickActionContentViewBase::QuickActionContentViewBase(const CGRect& frame)
    : NSView(frame), titleLabel_(makeLabel(BRXBrandFont::h4, background, primary)),
      subtitleLabel_(makeLabel(BRXBrandFont::body2, surface, secondary)), actionWrapperView_(views::make()) {}

void QuickActionContentViewBase::didConstruct() {
    NSView::didConstruct();
    // Called here and not in the constructor, where a virtual call would not reach a derived
    // class's override.
    setup();
}

void QuickActionContentViewBase::setEnabled(bool enabled) {
    isEnabled_ = enabled;
    enabledUpdated();
}

void QuickActionContentViewBase::setLocked(bool locked) {
    isLocked_ = locked;
    lockedUpdated();
}

void QuickActionContentViewBase::setUsed(bool used) {
    isUsed_ = used;
    // Used matters to the look only while locked: locked and unused is dimmed, and setting used
    // then restores the normal colours. Unlocked, both values look the same, so there is nothing
    // to redo.
    if (isLocked())
        lockedUpdated();
}

void QuickActionContentViewBase::setup() {
    const auto iconContainer = make<BRXFillView>(
        BRXFillView::Settings{.background = BRXFill::color(brx::main()), .corner = BRXCornerSettings::round()});
    emplaceContentView(*iconContainer, iconView_, {NSLayoutAttribute::centerX, NSLayoutAttribute::centerY}, true);
    const auto titles = VStack({.spacing = 0,
                                .alignment = HorizontalAlignment::natural,
                                .views = {titleLabel_, subtitleLabel_},
                                .gravity = NSStackViewGravity::top});
    addAutolayoutSubviews(*this, {iconContainer, titles, actionWrapperView_});
    // The texts keep 16 points free above and below, so they set the least height. The disc's
    // centring is below required and yields to its top limit: texts 68 high make the tile at least
    // 100 high, where a centred disc would start at 30, so it stays at 16 instead. The wrapper
    // gets no size here and takes it from its control.
    NSLayoutConstraint::activate({
        iconContainer->widthAnchor() == 40,
        iconContainer->heightAnchor() == 40,
        iconContainer->leadingAnchor() == leadingAnchor() + 16,
        with(iconContainer->centerYAnchor() == centerYAnchor(), NSLayoutPriority::defaultHigh),
        iconContainer->topAnchor() <= topAnchor() + 16,
        titles->leadingAnchor() == iconContainer->trailingAnchor() + 12,
        titles->trailingAnchor() == actionWrapperView_->leadingAnchor() - 8,
        titles->centerYAnchor() == centerYAnchor(),
        titles->topAnchor() >= topAnchor() + 16,
        titles->bottomAnchor() <= bottomAnchor() - 16,
        actionWrapperView_->trailingAnchor() == trailingAnchor() - 20,
        actionWrapperView_->centerYAnchor() == centerYAnchor(),
    });
}

void QuickActionContentViewBase::setup(ActionType actionType, const BRXAccessibilityIdentifier& accesibilityId) {
    switch (actionType) {
    case ActionType::open: {
        const auto arrow = make<BRXStatefulImageView>(vectorImages::ic_24_arrow_forward());
        arrow->style().apply(
            convertToStatefulColor(BRXBrandColor::generateButtonStateFills(BRXFill::color(brx::accent()), accent)));
        arrow->stateChanged(BRXControlState::normal);
        emplaceContentView(*actionWrapperView_, arrow, true);
        const auto button = make<BRXSimpleButton>();
        button->setAccessibilityIdentifier(accesibilityId.rawValue);
        button->style().apply(BRXComponentType::Control::Style::tile);
        // With no sibling named, the button goes below all the others, so the icon, texts and
        // arrow are drawn over its tile background.
        addSubview(button, NSWindowOrderingMode::below, nullptr);
        setOpenButton(button);
        // addSubview() leaves the autoresizing constraints on, and they would conflict with the
        // filling ones.
        button->setTranslatesAutoresizingMaskIntoConstraints(false);
        NSLayoutConstraint::activate(constraintsForFillingSuperview(*button));
        break;
    }
    case ActionType::toggle: {
        const auto toggle = make<BRXAnimatedToggleButton>();
        toggle->setAccessibilityIdentifier(accesibilityId.rawValue);
        toggle->setSelected(true);
        addSizeConstraints(*toggle, 58, 32);
        setToggleButton(toggle);
        emplaceContentView(*actionWrapperView_, toggle, true);
        break;
    }
    }
}

void QuickActionContentViewBase::lockedUpdated() {
    // Being used outweighs being locked, so a locked tile that is already in use keeps its full
    // colours.
    if (isLocked() && !isUsed()) {
        const NSColor dimmed = brx::on(surface, disabled);
        titleLabel_->apply(naturalFont(BRXBrandFont::h4, dimmed));
        subtitleLabel_->apply(naturalFont(BRXBrandFont::body2, dimmed));
        iconView_->setAlphaValue(0.5);
    } else {
        titleLabel_->apply(naturalFont(BRXBrandFont::h4, brx::on(background, primary)));
        subtitleLabel_->apply(naturalFont(BRXBrandFont::body2, brx::on(surface, secondary)));
        iconView_->setAlphaValue(1);
    }
}

void QuickActionContentViewBase::enabledUpdated() {
    if (const auto toggle = toggleButton())
        toggle->setEnabled(isEnabled());
    if (const auto button = openButton()) {
        button->setEnabled(isEnabled());
        // Hiding the button also takes away the tile background that it draws.
        button->setHidden(!isEnabled());
    }
    // No member refers to the arrow, so it is looked up as the wrapper's first subview. With a
    // switch there the cast finds no image view and the step is skipped.
    const auto& wrapped = actionWrapperView_->subviews();
    if (!wrapped.empty()) {
        if (const auto arrow = wrapped.front().as<BRXStatefulImageView>())
            arrow->stateChanged(isEnabled() ? BRXControlState::normal : BRXControlState::disabled);
    }
}

} // namespace orvane
