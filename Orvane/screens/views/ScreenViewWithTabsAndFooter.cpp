/*
 * Arranges the top stack, an optional extended header, the tabs, and a body with content and
 * footer in one view. It returns the constraint that holds the footer's bottom, which `showFooter`
 * later changes to slide the footer.
 */
#include "Orvane/screens/views/ScreenViewWithTabsAndFooter.h"

#include "UIToolKit/Constraints.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane::screenLayout {

Ref<NSLayoutConstraint> layoutWithTabsAndFooter(NSView& view, RVOScreenHeaderView& header, NSStackView& cards,
                                                TabsButtonWrapperView& tabsRow, NSView& extendedHeader, NSView& content,
                                                NSView& footer, bool withExtendedHeader) {
    view.setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto topStack = makeTopStack(header, cards);
    addAutolayoutSubviews(view, {topStack, &tabsRow});
    auto [body, bodyConstraints] = makeFooterBody(view, content, footer);
    // Kept by name because its constant moves the footer: 0 rests it on the body's bottom, and a
    // positive value puts it that many points lower.
    auto bottomFooter = footer.bottomAnchor() == body->bottomAnchor();
    const NSLayoutConstraints placeExtendedHeader =
        withExtendedHeader ? extendedHeaderConstraints(view, extendedHeader, topStack->bottomAnchor())
                           : NSLayoutConstraints{};
    // At priority 250 the content's pull towards the body's bottom gives way to any required
    // constraint that conflicts with it. The tabs hang from the extended header when there is one,
    // otherwise from the top stack.
    NSLayoutConstraint::activate(
        bodyConstraints + NSLayoutConstraints{with(content.bottomAnchor() == body->bottomAnchor(), 250), bottomFooter} +
        placeExtendedHeader + topStackConstraints(view, *topStack, header) +
        tabsRowConstraints(view, tabsRow, cards,
                           withExtendedHeader ? extendedHeader.bottomAnchor() : topStack->bottomAnchor()) +
        fillBelow(view, *body, tabsRow.bottomAnchor()));
    return bottomFooter;
}

} // namespace orvane::screenLayout
