/*
 * Lays out a scrolling preview page with a header, a stack of features, a separator and a footer
 * of warning cards and buttons. `setup` builds the fixed frame once, with the card stack hidden.
 * Later `setCards` fills or empties that stack in two animated phases, and `cardsCall_` lets the
 * second phase of an outdated call drop out.
 */
#include "Orvane/dashboard/features/DashboardPreviewViewBase.h"

#include "Orvane/foundation/layout/ORVLayoutConstants.h"
#include "Orvane/foundation/views/ORVViewFactory.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/LayerMasks.h"
#include "UIToolKit/Stacks.h"
#include "host/BrenvaUIKit/animation/BRXAnimate.h"
#include "host/BrenvaUIKit/animation/TimingFunctions.h"
#include "host/BrenvaUIKit/views/BRXSeparator.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {
namespace {

Ref<BRXTextField> makeLabel(BRXBrandFont font, BRXThemeColorOpacity opacity) {
    return ORVViewFactory::CreateLabel({font, BRXThemeColorBase::background, NSTextAlignment::natural, opacity},
                                       NSLineBreakMode::byWordWrapping);
}

/// That of the animation group that the call is made in, if there is one.
CAMediaTimingFunction phaseTimingFunction() {
    // The token tells whether a group is running; outside one, the context's own timing function
    // is passed over for ease in, ease out.
    const NSAnimationContext& context = NSAnimationContext::current();
    return context.completionToken() ? context.timingFunction : timingFunctions::easeInOut();
}

} // namespace

DashboardPreviewViewBase::DashboardPreviewViewBase(const CGRect& frame)
    : NSScrollView(frame), titleField_(makeLabel(BRXBrandFont::h1, BRXThemeColorOpacity::primary)),
      subtileField_(makeLabel(BRXBrandFont::body2, BRXThemeColorOpacity::secondary)),
      featuresStack_(
          VStack({.spacing = 24, .alignment = HorizontalAlignment::natural, .gravity = NSStackViewGravity::top})),
      footerStack_(VStack({.spacing = 24, .alignment = HorizontalAlignment::natural})),
      buttonStack_(DStack({.preferredOrientation = NSUserInterfaceLayoutOrientation::horizontal,
                           .spacing = OrientationPair<CGFloat>{24, 12},
                           .gravity = NSStackViewGravity::leading})),
      cardStack_(ORVViewFactory::createWarningCardStack(ProductFeatureStatusInfoPlacement::preview)),
      titleStack_(HStack({.spacing = 8, .alignment = NSLayoutAttribute::centerY})) {}

void DashboardPreviewViewBase::didConstruct() {
    NSScrollView::didConstruct();
    setup();
}

void DashboardPreviewViewBase::setup() {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    // A single clipping view is enough to cut off what is drawn beyond its bounds, so clipping is
    // switched off here, on the card stack, on the document and on its clip view.
    setLayerMaskToBounds(*this, false);
    setLayerMaskToBounds(*cardStack_, false);
    cardStack_->setHidden(true);
    titleStack_->setViews({titleField_}, NSStackViewGravity::leading);
    const auto header = VStack({.spacing = 8,
                                .alignment = HorizontalAlignment::natural,
                                .views = {titleStack_, subtileField_},
                                .gravity = NSStackViewGravity::top});
    footerStack_->setViews({cardStack_, buttonStack_}, NSStackViewGravity::center);

    // The platform's scroll view never bounces, so there is no elasticity to switch off.
    const auto document = setupScrollerAndDocumentView(*this, true, true);
    setLayerMaskToBounds(*document, false);
    if (NSView* clip = document->superview())
        setLayerMaskToBounds(*clip, false);
    addAutolayoutSubviews(*document, {header, featuresStack_, footerStack_});
    const auto separator = make<BRXSeparator>();
    addAutolayoutSubviews(*document, {separator});

    // The sections are chained from top to bottom, with 24 + 1 + 24 = 49 points between features
    // and footer. The footer must end at least 20 above the document's bottom, so a footer ending
    // at 600 needs a height of 620; the weak equality keeps the document from growing further
    // unless something stronger asks for it. The header's trailing edge is just below required, so
    // it gives way before a required constraint breaks.
    NSLayoutConstraint::activate({
        header->topAnchor() == document->topAnchor() + ORVLayoutConstants::ScreenTopPadding,
        with(header->trailingAnchor() == document->trailingAnchor(), NSLayoutPriority::required - 100),
        featuresStack_->leadingAnchor() == header->leadingAnchor(),
        footerStack_->leadingAnchor() == header->leadingAnchor(),
        footerStack_->bottomAnchor() <= document->bottomAnchor() - 20,
        with(footerStack_->bottomAnchor() == document->bottomAnchor(), NSLayoutPriority::defaultLow - 100),
        buttonStack_->leadingAnchor() == header->leadingAnchor(),
        buttonStack_->trailingAnchor() == header->trailingAnchor(),
        header->leadingAnchor() == document->leadingAnchor(),
        featuresStack_->topAnchor() == header->bottomAnchor() + 28,
        featuresStack_->trailingAnchor() == document->trailingAnchor() + ORVLayoutConstants::ScreenTrailingPadding,
        separator->heightAnchor() == 1,
        separator->leadingAnchor() == header->leadingAnchor(),
        separator->trailingAnchor() == header->trailingAnchor(),
        separator->topAnchor() == featuresStack_->bottomAnchor() + 24,
        footerStack_->topAnchor() == separator->bottomAnchor() + 24,
    });
}

void DashboardPreviewViewBase::setCards(const NSViews& cards, TimeInterval duration) {
    // Settles any pending layout first, so that the animation covers only the change of cards.
    layoutSubtreeIfNeeded();
    const unsigned call = ++cardsCall_;
    // Each phase takes half the time: 0.5 seconds make two of 0.25. Cards are removed by fading
    // and then closing the gap, and shown in the opposite order.
    const TimeInterval phase = duration / 2;
    if (cards.empty()) {
        BRXAnimate(
            phase, phaseTimingFunction(), [this] { cardStack_->animator().setAlphaValue(0); },
            weakly(this, [this, call, phase] {
                // Without this check the end of an old fade would empty the stack that a newer
                // call has just filled.
                if (!isLatest(call))
                    return;
                // The cards leave only after the fade, while they can't be seen.
                cardStack_->setViews({}, NSStackViewGravity::top);
                BRXAnimate(phase, phaseTimingFunction(), [this] {
                    cardStack_->setHidden(true);
                    layoutSubtreeIfNeeded();
                });
            }));
        return;
    }
    cardStack_->setViews(cards, NSStackViewGravity::top);
    // The cards' contents get their frames outside the group, so that they don't animate into
    // place while the footer opens.
    for (const auto& card : cards)
        card->layoutSubtreeIfNeeded();
    // The footer opens over the first half: the frames that the layout sets animate, and so the fade waits for them.
    const CAMediaTimingFunction opening = phaseTimingFunction();
    // `opening` is read before the group starts, since inside it the current context is the
    // group's own.
    NSAnimationContext::runAnimationGroup(
        [&](NSAnimationContext& context) {
            context.duration = phase;
            context.timingFunction = opening;
            // Lets frames set by the layout animate without an animator proxy. The layout must
            // also run inside this block, as a later pass would fall outside the group.
            context.allowsImplicitAnimation = true;
            cardStack_->setHidden(false);
            layoutSubtreeIfNeeded();
        },
        weakly(this, [this, call, phase] {
            // After a removal the opacity is still 0, so the space opens first and the cards then
            // fade in. A newer call that removes the cards must not have them faded back in.
            if (isLatest(call))
                BRXAnimate(phase, phaseTimingFunction(), [this] { cardStack_->animator().setAlphaValue(1); });
        }));
}

} // namespace orvane
