#include "Orvane/controls/text/ORVCustomAttributeOperator.h"

#include "Orvane/foundation/extensions/TextExtensions.h"
#include "host/BrenvaUIKit/images/BRXVectorImage.h"

#include <algorithm>

namespace orvane {
namespace {

/// The run's text on a pill that leaves a margin of an eighth of its height above and below, and of 0.35 of it at
/// the sides. A short text gets a circle.
Ref<NSImage> badge(const NSAttributedString& text, const NSColor& color) {
    const CGSize size = text.size();
    const CGFloat height = size.height + 2 * 0.125 * size.height;
    const CGFloat width = std::max(size.width + 2 * 0.35 * size.height, height);
    return make<NSImage>(CGSize{width, height}, [text, color, size](CGContext& context, const CGRect& rect) {
        context.fill(CGPath::roundedRect(rect, rect.height() / 2), color);
        text.draw(context, {rect.minX() + (rect.width() - size.width) / 2,
                            rect.minY() + (rect.height() - size.height) / 2, size.width, size.height});
    });
}

/// Lowered by a third of its height, which centres it on a line of text.
NSAttributedString centred(Ref<NSImage> picture) {
    const CGFloat height = picture->size().height;
    return NSAttributedString(NSTextAttachment{.image = std::move(picture), .baselineOffset = height / -3});
}

} // namespace

std::optional<NSAttributedString> ORVCustomAttributeOperator::replace(const NSAttributedString& attributedString,
                                                                      const Attribute& attribute) const {
    if (attribute.key == attributedStringKeys::badgeBackground) {
        if (const auto* color = std::any_cast<NSColor>(&attribute.value))
            return centred(badge(attributedString, *color));
        return std::nullopt;
    }
    if (attribute.key == attributedStringKeys::vectorImage) {
        if (const auto* image = std::any_cast<BRXVectorImage>(&attribute.value))
            return centred(images::vector(*image));
    }
    return std::nullopt;
}

} // namespace orvane
