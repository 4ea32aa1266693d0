#pragma once

#include "Orvane/foundation/views/IllustrationSize.h"
#include "Orvane/screens/emptystate/VStackContentText.h"
#include "Orvane/screens/emptystate/VStackContentViewStyle.h"
#include "UIToolKit/EmplacementRules.h"
#include "platform/graphics/NSImage.h"

/// The centred block that a screen shows when a list is empty or nothing needs doing: an illustration, a title, a
/// subtitle and a row of buttons in one column. The caller gives the texts and the picture, already localised.
///
/// A column comes without a place: `embed` puts it in a container.
namespace orvane::VStackContentView {

/// A picture, a title and a subtitle that may be styled or made of views, and buttons, one under the other.
struct CustomContent {
    Ref<NSImage> image;
    /// Without one the picture shows at its own size.
    std::optional<IllustrationSize> imageSize;
    VStackContentText title = VStackContentText::none();
    VStackContentText subtitle = VStackContentText::none();
    VStackContentViewStyle style = VStackContentViewStyle::defaultNothingToDoStyle;
    /// In this order. An empty row still stands in the column.
    NSViews buttonStack;
};

/// A picture, a title and a subtitle of plain text, and buttons, one under the other.
struct Content {
    Ref<NSImage> image;
    std::optional<IllustrationSize> imageSize;
    std::string title;
    std::string subtitle;
    NSViews buttonStack;
};

/// Centred vertically, 24 points from the top and 40 from the bottom at least.
const VerticalEmplacementRule& topVerticalEmplacementRule();

Ref<NSView> createCustomView(const CustomContent& content);
Ref<NSView> createNothingToDoView(const Content& content);
Ref<NSView> createAllCleanView(const Content& content);

/// Puts the view behind the container's other subviews and places it by the rules. A view that is there already is
/// left as it is.
void embed(Ref<NSView> view, NSView& in, const HorizontalEmplacementRule& horizontal,
           const VerticalEmplacementRule& vertical);

} // namespace orvane::VStackContentView
