#include "examples/gallery/pages/screens/ScreenSamples.h"

#include "Orvane/foundation/views/Decorations.h"
#include "Orvane/foundation/views/SharedControls.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/LayerMasks.h"
#include "UIToolKit/Stacks.h"
#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane::gallery {
namespace {

const char* const rowTitles[] = {"Downloads",      "Documents",        "Desktop",       "Applications",
                                 "Photos Library", "Mail attachments", "Browser cache", "Shared folder",
                                 "External drive", "Time Machine",     "Music",         "Movies"};

} // namespace

Ref<NSView> framedScreen(Ref<NSView> screen, CGFloat height) {
    const auto frame = make<BRXFillView>(BRXFillView::Settings{
        .background = brx::background(),
        .corner = BRXCornerSettings::radius(8),
        .borderColor = brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::extraLight),
        .borderWidth = 1,
    });
    setLayerMaskToBounds(*frame, true);
    emplaceContentView(*frame, std::move(screen), true);
    addSizeConstraints(*frame, std::nullopt, height);
    return frame;
}

Ref<NSView> samplePanel(std::string text) {
    const auto label = makeWrappingLabelWithStyle(BRXBrandFont::body1, NSTextAlignment::natural);
    label->setStringValue(std::move(text));
    auto panel = views::make();
    addAutolayoutSubviews(*panel, {label});
    NSLayoutConstraint::activate({
        label->topAnchor() == panel->topAnchor() + 24,
        label->leadingAnchor() == panel->leadingAnchor() + 56,
        label->trailingAnchor() == panel->trailingAnchor() - 56,
        label->bottomAnchor() <= panel->bottomAnchor() - 24,
    });
    return panel;
}

Ref<NSView> sampleRows(int count) {
    NSViews rows;
    for (int index = 0; index < count; ++index) {
        const auto title = makeWrappingLabel(BRXBrandFont::body1, NSTextAlignment::natural);
        title->setStringValue(rowTitles[index % std::size(rowTitles)]);
        const auto detail = makeWrappingLabelWithStyle(BRXBrandFont::body2, textAlignments::invertedNatural());
        detail->setStringValue(std::to_string(120 + index * 37) + " files checked");
        const auto row = HStack({.spacing = 16,
                                 .alignment = NSLayoutAttribute::centerY,
                                 .leadingViews = {title},
                                 .trailingViews = {detail}});
        const auto cell = views::make();
        embedView(*cell, row, {12, 56, 12, 56});
        addHorizontalSeparator(*cell, NSLayoutAttribute::bottom, {56, 56});
        rows.push_back(cell);
    }
    const auto list = VStack({.spacing = 0, .alignment = HorizontalAlignment::natural, .views = rows});
    list->setAlignment(NSLayoutAttribute::width);
    list->setEdgeInsets({16, 0, 16, 0});
    return list;
}

Ref<BRXTextButton> sampleButton(std::string title, BRXComponentType::Control::Style style,
                                BRXStatefulView::ActionBlock action, BRXComponentType::Control::Size size) {
    return make<BRXTextButton>(
        BRXTextButton::Settings{.title = std::move(title), .style = style, .size = size, .action = std::move(action)});
}

Ref<NSView> sampleWarningCard(std::string text) {
    const auto label = makeWrappingLabel(BRXBrandFont::body2, NSTextAlignment::natural);
    label->setStringValue(std::move(text));
    const auto card = make<BRXFillView>(BRXFillView::Settings{
        .background = brx::attention().withAlphaComponent(0.16),
        .corner = BRXCornerSettings::radius(8),
    });
    embedView(*card, label, {12, 16, 12, 16});
    addSizeConstraints(*card, 480, std::nullopt);
    return card;
}

} // namespace orvane::gallery
