#include "platform/views/scrolling/NSScrollView.h"

#include <algorithm>

namespace orvane {
namespace {

constexpr CGFloat lineScroll = 40;

} // namespace

NSScrollView::NSScrollView(const CGRect& frame) : NSView(frame) {
    setAccessibilityRole(NSAccessibilityRole::scrollArea);
    contentView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    for (const auto& part : NSViews{contentView_, verticalScroller_, horizontalScroller_})
        addSubview(part);
    NSLayoutConstraint::activate({
        contentView_->topAnchor() == topAnchor(),
        contentView_->leadingAnchor() == leadingAnchor(),
        contentView_->trailingAnchor() == trailingAnchor(),
        contentView_->bottomAnchor() == bottomAnchor(),
    });

    boundsChanges_ = contentView_->observeBounds(weakly(this, &NSScrollView::updateScrollers));
    verticalScroller_->onScroll = weakly(this, [this](double position) {
        const CGRect range = contentView_->scrollableRange();
        contentView_->scrollTo({contentView_->bounds().minX(), range.minY() + range.height() * position});
    });
    horizontalScroller_->onScroll = weakly(this, [this](double position) {
        const CGRect range = contentView_->scrollableRange();
        contentView_->scrollTo({range.minX() + range.width() * position, contentView_->bounds().minY()});
    });
    updateScrollers();
}

void NSScrollView::setHasVerticalScroller(bool has) {
    hasVerticalScroller_ = has;
    updateScrollers();
}

void NSScrollView::setHasHorizontalScroller(bool has) {
    hasHorizontalScroller_ = has;
    updateScrollers();
}

void NSScrollView::setScrollerInsets(const NSEdgeInsets& insets) {
    scrollerInsets_ = insets;
    setNeedsLayout();
}

bool NSScrollView::scrollWheel(const NSEvent& event) {
    return contentView_->scrollTo(contentView_->bounds().origin -
                                  CGPoint{event.scrollingDeltaX, event.scrollingDeltaY});
}

bool NSScrollView::keyDown(const NSEvent& event) {
    const CGRect shown = contentView_->bounds(), range = contentView_->scrollableRange();
    const CGFloat page = std::max(shown.height() - lineScroll, lineScroll);
    const auto scrollTo = [&](CGFloat y) { return contentView_->scrollTo({shown.minX(), y}); };
    switch (event.key) {
    case NSEvent::Key::upArrow: return scrollTo(shown.minY() - lineScroll);
    case NSEvent::Key::downArrow: return scrollTo(shown.minY() + lineScroll);
    case NSEvent::Key::pageUp: return scrollTo(shown.minY() - page);
    case NSEvent::Key::pageDown: return scrollTo(shown.minY() + page);
    case NSEvent::Key::home: return scrollTo(range.minY());
    case NSEvent::Key::end: return scrollTo(range.maxY());
    default: return false;
    }
}

void NSScrollView::layout() {
    NSView::layout();
    const auto [top, left, bottom, right] = scrollerInsets_;
    const auto [width, height] = bounds().size;
    constexpr CGFloat thickness = NSScroller::thickness;
    const bool isMirrored = userInterfaceLayoutDirection() == NSUserInterfaceLayoutDirection::rightToLeft;
    verticalScroller_->setFrame(
        {isMirrored ? right : width - right - thickness, top, thickness, std::max(height - top - bottom, 0.0)});
    horizontalScroller_->setFrame(
        {isMirrored ? right : left, height - bottom - thickness, std::max(width - left - right, 0.0), thickness});
}

void NSScrollView::updateScrollers() {
    const CGRect shown = contentView_->bounds(), range = contentView_->scrollableRange();
    const auto update = [](NSScroller& scroller, bool isWanted, CGFloat offset, CGFloat travel, CGFloat opening) {
        scroller.setHidden(!isWanted || travel < 1);
        if (travel >= 1)
            scroller.setPosition(std::clamp(offset / travel, 0.0, 1.0), opening / (opening + travel));
    };
    update(*verticalScroller_, hasVerticalScroller_, shown.minY() - range.minY(), range.height(), shown.height());
    update(*horizontalScroller_, hasHorizontalScroller_, shown.minX() - range.minX(), range.width(), shown.width());
}

} // namespace orvane
