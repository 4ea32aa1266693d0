/*
 * Builds a column of picture, title, subtitle and buttons, and places it in a container. The two
 * preset builders turn plain strings into styled texts and hand over to `createCustomView`, which
 * makes a view of each text, stacks the parts and then insets the texts. The column comes back
 * unplaced, and `embed` adds it to a container and activates its position constraints.
 */
#include "Orvane/screens/emptystate/VStackContentView.h"

#include "Orvane/foundation/layout/ORVLayoutConstants.h"
#include "Orvane/foundation/views/ORVViewFactory.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Stacks.h"
#include "UIToolKit/Views.h"
#include "platform/views/NSImageView.h"

#include <algorithm>

namespace orvane::VStackContentView {
namespace {

// A text turned into a view, with the inset it needs on each side. The inset travels along because
// the column it is measured from does not exist yet when the view is made.
struct PlacedText {
    Ref<NSView> view;
    CGFloat inset;
};

PlacedText makeTextView(const VStackContentText& text) {
    return std::visit(
        [](const auto& content) -> PlacedText {
            using Case = std::decay_t<decltype(content)>;
            if constexpr (std::is_same_v<Case, VStackContentText::Text>) {
                return {ORVViewFactory::CreateLabel(content.text, content.font, NSLineBreakMode::byWordWrapping),
                        content.horizontalPadding};
            } else if constexpr (std::is_same_v<Case, VStackContentText::Label>) {
                // This is the caller's view itself, not a copy. As a view has one superview at a
                // time, a second column built from the same content would take it out of the
                // first.
                return {content.view, content.horizontalPadding};
            } else {
                // Standing in for a missing text, this lets the column have the same four rows in
                // every case, so the code below needs no special case for it.
                const auto empty = views::make();
                activate(empty->heightAnchor() == 0);
                return {empty, 0};
            }
        },
        text.value);
}

// An inset of 40 leaves a title 320 wide in a column of 400, and one of 86 leaves a subtitle 228.
NSLayoutConstraints insetConstraints(NSView& column, const PlacedText& text) {
    return {
        text.view->leadingAnchor() == column.leadingAnchor() + text.inset,
        text.view->trailingAnchor() == column.trailingAnchor() - text.inset,
    };
}

} // namespace

const VerticalEmplacementRule& topVerticalEmplacementRule() {
    // Made on the first call and kept from then on, so the returned reference stays valid.
    static const auto rule =
        VerticalEmplacementRule::aligned(NSLayoutAttribute::centerY, ORVLayoutConstants::VerticalOffsets, std::nullopt);
    return rule;
}

Ref<NSView> createCustomView(const CustomContent& content) {
    const auto image = make<NSImageView>(content.image);
    image->setTranslatesAutoresizingMaskIntoConstraints(false);
    if (content.imageSize)
        setIlluSize(*image, *content.imageSize);
    const PlacedText title = makeTextView(content.title);
    const PlacedText subtitle = makeTextView(content.subtitle);
    const auto buttons = HStack({.spacing = content.style.buttonSpacing,
                                 .alignment = NSLayoutAttribute::top,
                                 .views = content.buttonStack,
                                 .gravity = NSStackViewGravity::leading});
    const auto column = VStack({.spacing = content.style.spacing,
                                .alignment = HorizontalAlignment::center,
                                .views = {image, title.view, subtitle.view, buttons}});
    // The special gap belongs between a title and a subtitle that are both there. If either is
    // missing, the column's general spacing applies after the title too.
    if (!content.title.isNone() && !content.subtitle.isNone())
        column->setCustomSpacing(content.style.titleStackSpacing, *title.view);
    // Activated only now that the column holds both views: constraints between views need a common
    // ancestor.
    NSLayoutConstraint::activate(insetConstraints(*column, title) + insetConstraints(*column, subtitle));
    return column;
}

// Differs from the all-clean column in fonts and stack style only, as the insets passed here are
// the same 40 and 86.
Ref<NSView> createNothingToDoView(const Content& content) {
    return createCustomView({
        .image = content.image,
        .imageSize = content.imageSize,
        .title = VStackContentText::nothingToDoTitle(content.title, VStackContentText::titleHorizontalPadding),
        .subtitle =
            VStackContentText::nothingToDoSubtitle(content.subtitle, VStackContentText::subtitleHorizontalPadding),
        .style = VStackContentViewStyle::defaultNothingToDoStyle,
        .buttonStack = content.buttonStack,
    });
}

Ref<NSView> createAllCleanView(const Content& content) {
    return createCustomView({
        .image = content.image,
        .imageSize = content.imageSize,
        .title = VStackContentText::allCleanTitle(content.title),
        .subtitle = VStackContentText::allCleanSubtitle(content.subtitle),
        .style = VStackContentViewStyle::defaultAllCleanStyle,
        .buttonStack = content.buttonStack,
    });
}

void embed(Ref<NSView> view, NSView& in, const HorizontalEmplacementRule& horizontal,
           const VerticalEmplacementRule& vertical) {
    const auto& subviews = in.subviews();
    // Only direct subviews count. Returning here also keeps a second set of constraints from being
    // added, so new rules passed for an embedded view have no effect.
    if (std::find(subviews.begin(), subviews.end(), view) != subviews.end())
        return;
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    // `below` with no sibling named puts the view behind all the others. It must be in the
    // container before the constraints that tie the two together are activated.
    in.addSubview(view, NSWindowOrderingMode::below, nullptr);
    NSLayoutConstraint::activate(constraints(*view, in, horizontal, vertical));
}

} // namespace orvane::VStackContentView
