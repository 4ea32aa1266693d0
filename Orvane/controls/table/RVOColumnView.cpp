/*
 * Puts content into a table cell and returns it, so that the caller can fill it in. Most set-ups
 * pass through `place`, which empties the cell and then anchors the new view; those that build
 * their own view hand it to the set-up that takes a ready one. The text-button path stands apart:
 * it empties nothing and writes its own constraints. The getters look only at the first subview,
 * so the order in which content is added matters.
 */
#include "Orvane/controls/table/RVOColumnView.h"

#include "Orvane/foundation/views/LayoutPriorities.h"
#include "UIToolKit/Constraints.h"

namespace orvane {
namespace {

using enum NSLayoutAttribute;

// Hides the image from accessibility, so that VoiceOver doesn't stop at a picture that carries no
// text of its own.
Ref<NSImageView> decorativeImageView(Ref<NSImageView> imageView) {
    imageView->setAccessibilityElement(false);
    return imageView;
}

} // namespace

RVOColumnView::RVOColumnView(const CGRect& frame) : BRXFillView(frame) {}

template <class T>
Ref<T> RVOColumnView::place(Ref<T> view, std::initializer_list<NSLayoutAttribute> anchors) {
    // Emptying the cell first makes the new view the first subview, which is the one that the
    // getters return.
    removeSubviews(*this);
    emplaceContentView(*this, view, anchors, true);
    return view;
}

template <class T>
Ref<T> RVOColumnView::placeCentred(Ref<T> view, std::optional<CGSize> size) {
    place(view, {centerX, centerY});
    // Without a size the view gets no size constraints from the cell, as with the image buttons.
    if (size)
        addSizeConstraints(*view, size->width, size->height);
    return view;
}

Ref<NSTextField> RVOColumnView::setupAsLabel(const BRXFontSettings& font) {
    const auto label = make<BRXTextField>();
    label->setupAsLabel();
    label->apply(font);
    // Lets a long text be squeezed, and so truncated, rather than widen the window. A label passed
    // straight to `setupWithLabel` keeps its own priority.
    label->setContentCompressionResistancePriority(NSLayoutPriority::dontResizeWindow,
                                                   NSUserInterfaceLayoutOrientation::horizontal);
    return setupWithLabel(label);
}

Ref<NSTextField> RVOColumnView::setupWithLabel(Ref<NSTextField> label) {
    label->setLineBreakMode(NSLineBreakMode::byTruncatingTail);
    return place(std::move(label), {leading, trailing, centerY});
}

Ref<NSImageView> RVOColumnView::setupAsIcon() {
    auto imageView = place(decorativeImageView(make<NSImageView>()), {trailing, centerY});
    addSizeConstraints(*imageView, 24);
    return imageView;
}

Ref<NSImageView> RVOColumnView::setupAsImage(CGFloat width, CGFloat height) {
    return setupWithImage(make<NSImageView>(), width, height);
}

// The caller's image view also leaves the accessibility tree; a screen that wants it read out has
// to set that again on the result.
Ref<NSImageView> RVOColumnView::setupWithImage(Ref<NSImageView> imageView, CGFloat width, CGFloat height) {
    return placeCentred(decorativeImageView(std::move(imageView)), CGSize{width, height});
}

Ref<NSView> RVOColumnView::setupWithCustomView(CGFloat width, CGFloat height, Ref<NSView> view) {
    return placeCentred(std::move(view), CGSize{width, height});
}

Ref<NSView> RVOColumnView::setupWithCustomView(Ref<NSView> view) {
    removeSubviews(*this);
    emplaceContentView(*this, view, true);
    return view;
}

Ref<BRXImageButton> RVOColumnView::setupWithImageButton(Ref<BRXImageButton> button) {
    return placeCentred(std::move(button), std::nullopt);
}

Ref<BRXImageButton> RVOColumnView::setupWithImageButton(Ref<BRXImageButton> button,
                                                        NSLayoutAttribute horizontalAlignment) {
    removeSubviews(*this);
    // The attribute sets only the horizontal place: `leading` puts the button at the leading edge,
    // `trailing` at the opposite one.
    emplaceContentView(*this, button, std::vector{horizontalAlignment, centerY}, true);
    return button;
}

Ref<BRXImageButton> RVOColumnView::placeImageButton(const BRXStackButton::Settings& settings) {
    return setupWithImageButton(make<BRXImageButton>(settings));
}

Ref<BRXImageButton> RVOColumnView::setupAsImageButton(const BRXVectorImage& vector,
                                                      const BRXAccessibilityIdentifier& accessibilityId) {
    return placeImageButton(
        {.vectorImage = vector, .style = BRXComponentType::Control::Style::plain, .accessibilityId = accessibilityId});
}

Ref<BRXImageButton> RVOColumnView::setupAsImageButton(const BRXVectorImage& vector, int width, int height,
                                                      const BRXAccessibilityIdentifier& accessibilityId) {
    // The size goes to the image, not to the button, which is still centred without size
    // constraints.
    return setupAsImageButton(vector.withSize(width, height), accessibilityId);
}

Ref<BRXImageButton> RVOColumnView::setupAsImageButton(const BRXAssetSettings& assets,
                                                      const BRXAccessibilityIdentifier& accessibilityId) {
    return placeImageButton(
        {.assets = assets, .style = BRXComponentType::Control::Style::plain, .accessibilityId = accessibilityId});
}

Ref<BRXParallaxTextField> RVOColumnView::setupAsParallaxLabel(const BRXFontSettings& font) {
    const auto field = make<BRXParallaxTextField>();
    field->setFontSettings(font);
    return setupWithParallax(field);
}

Ref<BRXParallaxTextField> RVOColumnView::setupWithParallax(Ref<BRXParallaxTextField> field) {
    return place(std::move(field), {leading, centerY, trailing});
}

Ref<BRXParallaxPathControlWrapper> RVOColumnView::setupAsParallaxPathControl() {
    return setupWithParallax(make<BRXParallaxPathControlWrapper>());
}

// Only the leading edge is fixed. In a cell 200 points wide, a path that needs 120 ends at 120,
// while one that needs 260 is held to 200.
Ref<BRXParallaxPathControlWrapper> RVOColumnView::setupWithParallax(Ref<BRXParallaxPathControlWrapper> control) {
    place(control, {leading, centerY});
    (control->trailingAnchor() <= trailingAnchor())->setActive(true);
    return control;
}

Ref<BRXTextButton> RVOColumnView::setupAsTextButton(BRXComponentType::Control::Style withStyle,
                                                    BRXComponentType::Control::Size size, HorizontalAlignment alignment,
                                                    const BRXAccessibilityIdentifier& accessibilityId) {
    // The title starts empty, for the caller to set on the returned button.
    return setupWithTextButton(make<BRXTextButton>(BRXStackButton::Settings{
                                   .title = "", .style = withStyle, .size = size, .accessibilityId = accessibilityId}),
                               alignment);
}

Ref<BRXTextButton> RVOColumnView::setupWithTextButton(Ref<BRXTextButton> button, HorizontalAlignment alignment) {
    // The button has to be in the cell before constraints between the two are activated. In a cell
    // that holds something already, it isn't the first subview, so `textButton()` doesn't find it.
    addAutolayoutSubviews(*this, {button});
    NSLayoutConstraints constraints{
        button->topAnchor() == topAnchor() + 12,
        button->bottomAnchor() == bottomAnchor() - 12,
    };
    switch (alignment) {
    case HorizontalAlignment::natural:
        // In a cell 200 points wide, a button of 80 spans 12 to 92 from the leading edge; the
        // trailing side is only a limit, without an inset.
        constraints.push_back(button->leadingAnchor() == leadingAnchor() + 12);
        constraints.push_back(button->trailingAnchor() <= trailingAnchor());
        break;
    case HorizontalAlignment::invertedNatural:
        constraints.push_back(button->leadingAnchor() >= leadingAnchor());
        // The mirror of the case above: the same button spans 108 to 188.
        constraints.push_back(button->trailingAnchor() == trailingAnchor() - 12);
        break;
    case HorizontalAlignment::center:
        // Kept 12 points in on both sides and centred between them.
        constraints.push_back(button->leadingAnchor() >= leadingAnchor() + 12);
        constraints.push_back(button->trailingAnchor() <= trailingAnchor() - 12);
        // The centring has a priority below required, so it yields where it conflicts with the
        // insets. A button of 80 in a cell of 200 spans 60 to 140, and none can be wider than 176.
        constraints.push_back(with(button->centerXAnchor() == centerXAnchor(), 260));
        break;
    }
    NSLayoutConstraint::activate(constraints);
    return button;
}

} // namespace orvane
