/*
 * Makes plain views through one helper, which turns off the autoresizing mask's constraints, as
 * these would conflict with the caller's own, and constrains just the dimensions that it is given.
 */
#include "UIToolKit/Views.h"

#include "UIToolKit/Constraints.h"

namespace orvane {
namespace {

Ref<NSView> makeSized(std::optional<CGFloat> width, std::optional<CGFloat> height) {
    auto view = make<NSView>();
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSizeConstraints(*view, width, height);
    return view;
}

} // namespace

Ref<NSView> views::make() {
    return makeSized(std::nullopt, std::nullopt);
}

Ref<NSView> views::make(CGFloat width, CGFloat height) {
    return makeSized(width, height);
}

Ref<NSView> views::makeWithSquare(CGFloat square) {
    return makeSized(square, square);
}

Ref<NSView> views::makeWithWidth(CGFloat width) {
    return makeSized(width, std::nullopt);
}

Ref<NSView> views::makeWithHeight(CGFloat height) {
    return makeSized(std::nullopt, height);
}

Ref<NSView> views::spacer() {
    auto view = make();
    // Low hugging lets the view stretch before neighbours that hug their content more strongly.
    // The vertical priority stays as it was.
    view->setContentHuggingPriority(NSLayoutPriority::defaultLow, NSUserInterfaceLayoutOrientation::horizontal);
    return view;
}

} // namespace orvane
