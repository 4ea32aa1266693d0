/*
 * Builds a scrolling column with a heading, a summary and titled cards, and the small layout
 * helpers that samples share. The constructor stores the texts; loadView makes column_, and
 * addSection appends to it, so sections can be added only once the view has loaded. The screenshot
 * size is taken from that same column after layout, so it covers what the scroll view would cut
 * off.
 */
#include "examples/gallery/shell/CataloguePage.h"

#include "UIToolKit/Constraints.h"
#include "UIToolKit/Stacks.h"
#include "UIToolKit/Views.h"
#include "platform/views/scrolling/NSScrollView.h"

namespace orvane::gallery {
namespace {

constexpr CGFloat pageMargin = 32;
constexpr CGFloat cardPadding = 24;

Ref<NSTextField> wrappingLabel(std::string text, NSFont font, NSColor color) {
    auto label = NSTextField::makeLabel(std::move(text), font, color);
    // One below the priority at which content holds the window's size, so a long text wraps
    // instead of pushing the window wider.
    label->setContentCompressionResistancePriority(NSLayoutPriority::windowSizeStayPut - 1,
                                                   NSUserInterfaceLayoutOrientation::horizontal);
    return label;
}

Ref<NSTextField> heading(std::string text, CGFloat size) {
    auto label = wrappingLabel(std::move(text), {size, NSFont::Weight::semibold}, NSColor::label());
    label->setAccessibilityRole(NSAccessibilityRole::heading);
    return label;
}

} // namespace

CataloguePage::CataloguePage(std::string title, std::string summary) : summary_(std::move(summary)) {
    setTitle(std::move(title));
}

void CataloguePage::loadView() {
    column_ = column({column({heading(title(), 26), wrappingLabel(summary_, {14}, NSColor::secondaryLabel())}, 6)}, 24);
    column_->setEdgeInsets({pageMargin, pageMargin, pageMargin, pageMargin});

    const auto scrollView = make<NSScrollView>();
    scrollView->setHasVerticalScroller(true);
    scrollView->setDocumentView(column_);
    NSClipView& opening = *scrollView->contentView();
    // There is no bottom constraint: the column's width follows the visible area while its height
    // comes from its content, which is what leaves something to scroll.
    NSLayoutConstraint::activate({
        column_->topAnchor() == opening.topAnchor(),
        column_->leadingAnchor() == opening.leadingAnchor(),
        column_->trailingAnchor() == opening.trailingAnchor(),
    });
    setView(scrollView);
}

void CataloguePage::addSection(std::string title, Ref<NSView> content, Sizing sizing) {
    const auto card = views::make();
    card->layer()->setBackgroundColor(NSColor::controlBackground());
    card->layer()->setCornerRadius(12);
    card->layer()->setBorderWidth(1);
    card->layer()->setBorderColor(NSColor::separator().withAlphaComponent(0.08));
    content->setTranslatesAutoresizingMaskIntoConstraints(false);
    card->addSubview(content);
    const auto trailing = card->trailingAnchor() - cardPadding;
    // Natural content may end before the inner edge and so keeps its own width; full-width content
    // is pinned to it. In a column 800 points wide the card is 736 (800 - 2 * 32), which leaves
    // 688 for the content (736 - 2 * 24).
    NSLayoutConstraint::activate({
        content->topAnchor() == card->topAnchor() + cardPadding,
        content->bottomAnchor() == card->bottomAnchor() - cardPadding,
        content->leadingAnchor() == card->leadingAnchor() + cardPadding,
        sizing == Sizing::fullWidth ? content->trailingAnchor() == trailing : content->trailingAnchor() <= trailing,
    });

    const auto section = column({heading(std::move(title), 14), card}, 10);
    column_->addArrangedSubview(section);
    // Activated only after the section is in column_, since a constraint between two views needs a
    // common ancestor.
    activate(card->widthAnchor() == column_->widthAnchor() - 2 * pageMargin);
}

CGSize CataloguePage::screenshotSize() {
    // The frames read below are current only after layout. A column 300 points tall then gives a
    // height of 480, one of 1200 gives 1200.
    view()->layoutSubtreeIfNeeded();
    return {std::max(standardSize.width, column_->frame().width()), std::max(column_->frame().height(), 480.0)};
}

Ref<NSStackView> row(const NSViews& views, CGFloat spacing, NSLayoutAttribute alignment) {
    return HStack({.spacing = spacing, .alignment = alignment, .leadingViews = views});
}

Ref<NSStackView> column(const NSViews& views, CGFloat spacing) {
    return VStack({.spacing = spacing, .alignment = HorizontalAlignment::natural, .leadingViews = views});
}

Ref<NSTextField> note(std::string text) {
    return wrappingLabel(std::move(text), {12}, NSColor::secondaryLabel());
}

Ref<NSView> captioned(Ref<NSView> sample, std::string caption) {
    // A bar, a spinner or a picture says nothing of itself, so the caption is its name to a reader too.
    using enum NSAccessibilityRole;
    if (const NSAccessibilityRole role = sample->accessibilityRole();
        (role == progressIndicator || role == busyIndicator || role == image) && sample->accessibilityName().empty())
        sample->setAccessibilityLabel(caption);
    // The caption is moved from here, so the accessibility label above has to be set first.
    const auto label = note(std::move(caption));
    label->setAlignment(NSTextAlignment::center);
    return VStack(
        {.spacing = 8, .alignment = HorizontalAlignment::center, .leadingViews = {sample}, .trailingViews = {label}});
}

} // namespace orvane::gallery
