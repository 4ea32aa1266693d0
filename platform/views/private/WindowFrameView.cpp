/*
 * Feeds a window's held, minimum and maximum sizes into the layout as relations on the root view's
 * width and height. `setSizes` stores them and invalidates the relations, and `addLayoutRelations`
 * then states them anew.
 */
#include "platform/views/private/WindowFrameView.h"

#include "platform/views/NSWindow.h"
#include "platform/views/layout/LayoutRelations.h"

namespace orvane {

WindowFrameView::WindowFrameView() {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    setAccessibilityRole(NSAccessibilityRole::window);
    layer()->setBackgroundColor(NSColor::windowBackground());
}

void WindowFrameView::setSizes(const Sizes& sizes) {
    // `exchange` yields the former sizes, so setting equal ones costs no new layout.
    if (std::exchange(sizes_, sizes) != sizes)
        invalidateLayoutRelations();
}

std::string WindowFrameView::accessibilityTitle() const {
    return window() ? window()->title() : std::string();
}

void WindowFrameView::addLayoutRelations(LayoutRelations& relations) const {
    NSView::addLayoutRelations(relations);
    const auto add = [&](CGSize size, NSLayoutRelation relation, LayoutPriority priority) {
        // Each side stands alone, and zero means no wish: a held size of {400, 0} fixes the width
        // and leaves the height to the content.
        if (size.width > 0)
            relations.add({{this, NSLayoutAttribute::width}}, relation, size.width, priority);
        if (size.height > 0)
            relations.add({{this, NSLayoutAttribute::height}}, relation, size.height, priority);
    };
    add(sizes_.held, NSLayoutRelation::equal, NSLayoutPriority::windowSizeStayPut);
    add(sizes_.minimum, NSLayoutRelation::greaterThanOrEqual, NSLayoutPriority::almostRequired);
    add(sizes_.maximum, NSLayoutRelation::lessThanOrEqual, NSLayoutPriority::windowSizeStayPut);
}

} // namespace orvane
