/*
 * Supplies the shared building blocks from which screen views assemble their layout. The functions
 * ending in constraints tie views together by their anchors, and the `top` anchor passed in lets a
 * screen chain one part under another. Nothing is activated here, so the caller must first have
 * the views in one hierarchy and then activate what it gets.
 */
#include "Orvane/screens/views/ScreenLayout.h"

#include "Orvane/foundation/layout/ORVLayoutConstants.h"
#include "Orvane/foundation/views/ORVViewFactory.h"
#include "UIToolKit/Stacks.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane::screenLayout {

using namespace ORVLayoutConstants;

Ref<NSStackView> makeCardStack() {
    return ORVViewFactory::createWarningCardStack(ProductFeatureStatusInfoPlacement::detail);
}

Ref<NSStackView> makeTopStack(RVOScreenHeaderView& header, NSStackView& cards) {
    // Hidden before stacking, so the empty cards take no room or spacing.
    cards.setHidden(true);
    return VStack({.spacing = 24,
                   .alignment = HorizontalAlignment::natural,
                   .views = {&header, &cards},
                   .gravity = NSStackViewGravity::top});
}

NSLayoutConstraints topStackConstraints(NSView& view, NSStackView& topStack, RVOScreenHeaderView& header) {
    // The bottom is left free: the stack's height follows from its views, and content can hang
    // from its bottom anchor.
    return {
        topStack.topAnchor() == view.topAnchor(),
        topStack.leadingAnchor() == view.leadingAnchor(),
        topStack.trailingAnchor() == view.trailingAnchor(),
        header.leadingAnchor() == topStack.leadingAnchor(),
        header.trailingAnchor() == topStack.trailingAnchor(),
    };
}

Ref<TabsButtonWrapperView> makeTabsRow(HorizontalAlignment alignment) {
    return make<TabsButtonWrapperView>(alignment, ScreenLeadingPadding, ScreenTrailingPadding);
}

// Sets only the leading edge of the cards; their vertical place must come from elsewhere, such as
// the top stack.
NSLayoutConstraints tabsRowConstraints(NSView& view, NSView& tabsRow, NSView& cards, NSLayoutYAxisAnchor top) {
    return {
        cards.leadingAnchor() == view.leadingAnchor() + ScreenLeadingPadding,
        tabsRow.topAnchor() == top,
        tabsRow.leadingAnchor() == view.leadingAnchor(),
        tabsRow.trailingAnchor() == view.trailingAnchor(),
    };
}

NSLayoutConstraints fillBelow(NSView& view, NSView& filling, NSLayoutYAxisAnchor top) {
    return {
        filling.topAnchor() == top,
        filling.leadingAnchor() == view.leadingAnchor(),
        filling.trailingAnchor() == view.trailingAnchor(),
        filling.bottomAnchor() == view.bottomAnchor(),
    };
}

// Neither the body's own place nor the footer's bottom edge is constrained here. The caller has to
// add both, or the layout stays ambiguous.
FooterBody makeFooterBody(NSView& view, NSView& content, NSView& footer) {
    const auto body = make<BRXFillView>();
    addAutolayoutSubviews(view, {body});
    addAutolayoutSubviews(*body, {&content, &footer});
    return {body,
            {
                content.topAnchor() == body->topAnchor(),
                content.leadingAnchor() == body->leadingAnchor(),
                content.trailingAnchor() == body->trailingAnchor(),
                footer.topAnchor() == content.bottomAnchor(),
                footer.leadingAnchor() == body->leadingAnchor(),
                footer.trailingAnchor() == body->trailingAnchor(),
            }};
}

NSLayoutConstraints extendedHeaderConstraints(NSView& view, NSView& extendedHeader, NSLayoutYAxisAnchor top) {
    // Added here, unlike in `fillBelow`, which expects its view to be in the hierarchy already.
    addAutolayoutSubviews(view, {&extendedHeader});
    return {
        extendedHeader.topAnchor() == top,
        extendedHeader.leadingAnchor() == view.leadingAnchor() + ScreenLeadingPadding,
        extendedHeader.trailingAnchor() == view.trailingAnchor() + ScreenTrailingPadding,
    };
}

// Called with the state of the layout before an operation that depends on it; the operation's name
// opens the message.
void requireLayout(bool isLaidOut, std::string_view operation) {
    if (!isLaidOut)
        fatalError(std::string(operation) + " needs a screen view made by create()");
}

} // namespace orvane::screenLayout
