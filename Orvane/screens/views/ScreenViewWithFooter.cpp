/*
 * Lays out a header, an optional extended header, and a body with content and footer from top to
 * bottom in one view. The views are placed first and one activation then joins them, with the body
 * starting under the lower of the headers in use.
 */
#include "Orvane/screens/views/ScreenViewWithFooter.h"

#include "Orvane/screens/views/ScreenLayout.h"
#include "UIToolKit/Constraints.h"

namespace orvane::screenLayout {

void layoutWithFooter(NSView& view, RVOScreenHeaderView& header, NSView& extendedHeader, NSView& content,
                      NSView& footer, bool withExtendedHeader) {
    view.setTranslatesAutoresizingMaskIntoConstraints(false);
    header.embed(view);
    extendedHeader.setIdentifier("extendedHeader");
    content.setIdentifier("contentView");
    footer.setIdentifier("footer");
    // Unless asked for, the extended header stays out of the view, so none of its anchors may be
    // used here or below.
    const NSLayoutConstraints placeExtendedHeader =
        withExtendedHeader ? extendedHeaderConstraints(view, extendedHeader, header.bottomAnchor())
                           : NSLayoutConstraints{};
    auto [body, constraints] = makeFooterBody(view, content, footer);
    NSLayoutConstraint::activate(
        constraints + placeExtendedHeader +
        fillBelow(view, *body, withExtendedHeader ? extendedHeader.bottomAnchor() : header.bottomAnchor()) +
        NSLayoutConstraints{footer.bottomAnchor() == body->bottomAnchor()});
}

} // namespace orvane::screenLayout
