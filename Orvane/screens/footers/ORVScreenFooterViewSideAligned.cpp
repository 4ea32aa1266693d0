/*
 * Builds a footer from two places, left and right, and lets the alignment decide which holds the
 * button and titles and which stays free. The constructor makes the views, then setupLayout fills
 * the primary place with a row and pins both places to the footer. Later calls change only what
 * the button stack, the titles stack or the secondary place contains, so the outer constraints
 * stay as they are.
 */
#include "Orvane/screens/footers/ORVScreenFooterViewSideAligned.h"

#include "Orvane/foundation/layout/ORVLayoutConstants.h"
#include "Orvane/foundation/views/SharedControls.h"
#include "UIToolKit/Stacks.h"
#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {
namespace {

using enum NSUserInterfaceLayoutOrientation;
using ButtonStyle = BRXComponentType::Control::Style;

} // namespace

// alignment_ is declared first, so it is already set when buttonsLast() picks the button's style.
// setupLayout needs the views made here and so runs last.
ORVScreenFooterViewSideAligned::ORVScreenFooterViewSideAligned(HorizontalAlignment alignment)
    : alignment_(alignment), title_(makeWrappingLabel(BRXBrandFont::h4, textAlignment(alignment))),
      subtitle_(makeWrappingLabel(BRXBrandFont::body1, textAlignment(alignment))),
      buttonStack_(HStack({.spacing = 24, .alignment = NSLayoutAttribute::centerY})),
      button_(makeStackButton<BRXStackButton>(buttonsLast() ? ButtonStyle::primary : ButtonStyle::secondary,
                                              ORVLayoutConstants::FooterButtonSize)),
      rightPlace_(views::make()), leftPlace_(views::make()) {
    buttonStack_->setHuggingPriority(NSLayoutPriority::required, horizontal);
    setupLayout();
}

const Ref<NSStackView>& ORVScreenFooterViewSideAligned::titlesStack() {
    if (!titlesStack_)
        titlesStack_ = VStack({.spacing = 4, .alignment = alignment_, .views = {title_, subtitle_}});
    return titlesStack_;
}

const Ref<BRXInteractiveLabel>& ORVScreenFooterViewSideAligned::interactiveSubtitle() {
    if (!interactiveSubtitle_) {
        interactiveSubtitle_ = make<BRXInteractiveLabel>();
        // setViews replaces what that gravity area holds, so the title is listed again to stay.
        titlesStack()->setViews({title_, interactiveSubtitle_}, NSStackViewGravity::center);
    }
    return interactiveSubtitle_;
}

// The right place for invertedNatural, otherwise the left. secondaryPlace() mirrors this test, so
// the two never name the same view.
const Ref<NSView>& ORVScreenFooterViewSideAligned::primaryPlace() const {
    return buttonsLast() ? rightPlace_ : leftPlace_;
}

const Ref<NSView>& ORVScreenFooterViewSideAligned::secondaryPlace() const {
    return buttonsLast() ? leftPlace_ : rightPlace_;
}

void ORVScreenFooterViewSideAligned::prepend(Ref<NSView> button) {
    // Index 0 puts the newest view first: prepending A and then B gives B, A, button.
    buttonStack_->insertView(std::move(button), 0, NSStackViewGravity::center);
}

void ORVScreenFooterViewSideAligned::set(const NSViews& buttons) {
    buttonStack_->setViews(buttons, NSStackViewGravity::center);
}

void ORVScreenFooterViewSideAligned::addSecondaryView(Ref<NSView> view) {
    emplaceContentView(*secondaryPlace(), std::move(view), true);
}

void ORVScreenFooterViewSideAligned::setupLayout() {
    buttonStack_->setViews({button_}, NSStackViewGravity::center);
    // Below required, so long texts give way in a narrow footer before the required edge
    // constraints do.
    title_->setContentCompressionResistancePriority(NSLayoutPriority::defaultHigh, horizontal);
    subtitle_->setContentCompressionResistancePriority(NSLayoutPriority::defaultHigh, horizontal);
    const NSViews items = buttonsLast() ? NSViews{titlesStack(), buttonStack_} : NSViews{buttonStack_, titlesStack()};
    const auto row = HStack({.spacing = 16, .alignment = NSLayoutAttribute::centerY, .views = items});
    row->setHuggingPriority(NSLayoutPriority::required, horizontal);
    row->setHuggingPriority(NSLayoutPriority::required, vertical);
    emplaceContentView(*primaryPlace(), row, true);
    addAutolayoutSubviews(*this, {leftPlace_, rightPlace_});
    // At least 12 points stay between the places: if the right one starts at 600, the left one
    // ends at 588 or before.
    NSLayoutConstraint::activate({
        addSeparatorAndHeight(),
        leftPlace_->centerYAnchor() == centerYAnchor(),
        leftPlace_->leadingAnchor() == leadingAnchor() + ORVLayoutConstants::ScreenLeadingPadding,
        leftPlace_->trailingAnchor() <= rightPlace_->leadingAnchor() - 12,
        rightPlace_->centerYAnchor() == centerYAnchor(),
        rightPlace_->trailingAnchor() == trailingAnchor() - 40,
        rightPlace_->leadingAnchor() >= leadingAnchor() + ORVLayoutConstants::ScreenLeadingPadding,
    });
}

} // namespace orvane
