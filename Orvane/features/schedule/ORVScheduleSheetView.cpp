/*
 * Lays out a sheet of fixed width in one go while it is constructed. The initialiser list makes
 * the labels and buttons, with null standing for an optional text that was not given, and
 * `setupLayout` then chains title, content, separator and buttons from top to bottom. Inside the
 * content, the selector hangs below the section header and above the hint where these exist. No
 * height is set for the sheet: it follows from the chain, which therefore has to reach from the
 * top edge to the bottom one without a gap.
 */
#include "Orvane/features/schedule/ORVScheduleSheetView.h"

#include "Orvane/artwork/Icons.h"
#include "Orvane/foundation/texts/SharedTexts.h"
#include "Orvane/foundation/views/LayoutPriorities.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Images.h"
#include "UIToolKit/Stacks.h"
#include "host/BrenvaUIKit/views/BRXSeparator.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"

namespace orvane {
namespace {

using BRXComponentType::Control::Size;
using BRXComponentType::Control::Style;

// The identifier is built from `action` and not from the title, so a change to the button's
// wording leaves it alone.
Ref<BRXTextButton> makeButton(std::string title, Style style, std::string_view action) {
    return make<BRXTextButton>(BRXTextButton::Settings{
        .title = std::move(title),
        .style = style,
        .size = Size::large,
        .accessibilityId = accessibilityIdentifiers::action(action, accessibilityIdentifiers::Role::button),
    });
}

// Null means that no text was given, and `setupLayout` tests for it. An empty string still yields
// a label, with its icon and its room. The sheet's title is passed as a plain string, so its label
// is never null.
Ref<BRXLabel> makeLabel(std::optional<std::string> text, BRXBrandFont font, NSTextAlignment alignment) {
    if (!text)
        return nullptr;
    auto label = make<BRXLabel>();
    label->setupAsLabel();
    label->apply(BRXFontSettings(font, BRXThemeColorBase::background, alignment));
    label->setContentCompressionResistancePriority(NSLayoutPriority::dontResizeWindow,
                                                   NSUserInterfaceLayoutOrientation::horizontal);
    // The padding insets the text within the label. In an icon row the label starts 28 points in
    // (24 for the icon, 4 of spacing), and its text at 32.
    label->setLineFragmentPadding(4);
    label->setStringValue(std::move(*text));
    return label;
}

/// A 24-point icon in the text colour before a label.
Ref<NSStackView> makeIconRow(const BRXVectorImage& icon, Ref<BRXLabel> label) {
    const auto image = makeImageView(images::vector(icon.withColor(brx::on(BRXThemeColorBase::background))));
    addSizeConstraints(*image, 24);
    return HStack({.spacing = 4, .alignment = NSLayoutAttribute::centerY, .views = {image, label}});
}

} // namespace

// The arguments are moved into the members, so the body must use the members. The selector must
// not be null, since `setupLayout` calls it.
ORVScheduleSheetView::ORVScheduleSheetView(std::string title, std::optional<std::string> sectionTitle,
                                           std::optional<std::string> tooltip,
                                           Ref<ORVScheduleDateTimeSelectorController> dateTimeSelector)
    : titleLabel_(makeLabel(std::move(title), BRXBrandFont::h2, NSTextAlignment::center)),
      sectionLabel_(makeLabel(std::move(sectionTitle), BRXBrandFont::h4, NSTextAlignment::natural)),
      tooltipLabel_(makeLabel(std::move(tooltip), BRXBrandFont::body2, NSTextAlignment::natural)),
      cancelButton_(makeButton(SharedTexts::Cancel(), BRXComponentType::Control::Style::secondary,
                               accessibilityIdentifiers::ActionType::cancel)),
      confirmButton_(makeButton(SharedTexts::Save(), BRXComponentType::Control::Style::primary,
                                accessibilityIdentifiers::ActionType::confirm)),
      dateTimeSelector_(std::move(dateTimeSelector)) {
    cancelButton_->setKeyEquivalents({NSEvent::Key::escape});
    // This comes last because the layout reads the labels, both buttons and the selector.
    setupLayout();
}

void ORVScheduleSheetView::setupLayout() {
    style().apply({.background = brx::surface()});
    // It gets no height of its own: its children must tie both its top and its bottom.
    const auto content = make<NSView>();
    const auto separator = make<BRXSeparator>();
    const auto buttons = HStack({.spacing = 24,
                                 .alignment = NSLayoutAttribute::top,
                                 .views = {cancelButton_, confirmButton_},
                                 .gravity = NSStackViewGravity::leading});
    // Views have to share an ancestor before constraints between them are activated, so they are
    // added first. The same holds for the header, selector and hint within the content.
    addAutolayoutSubviews(*this, {titleLabel_, content, separator, buttons});
    // At a width of 650 the title gets 650 - 2 * 25 = 600 points and the content 650 - 2 * 44 =
    // 562. From the content to the buttons there are 24 + 1 + 24 = 49 points, the separator
    // included. The last constraint ties the buttons to the bottom edge and so settles the sheet's
    // height.
    NSLayoutConstraints constraints{
        widthAnchor() == 650,
        titleLabel_->topAnchor() == topAnchor() + 48,
        titleLabel_->leadingAnchor() == leadingAnchor() + 25,
        titleLabel_->trailingAnchor() == trailingAnchor() - 25,
        content->topAnchor() == titleLabel_->bottomAnchor() + 24,
        content->leadingAnchor() == leadingAnchor() + 44,
        content->trailingAnchor() == trailingAnchor() - 44,
        separator->leadingAnchor() == leadingAnchor(),
        separator->trailingAnchor() == trailingAnchor(),
        separator->topAnchor() == content->bottomAnchor() + 24,
        separator->heightAnchor() == 1,
        buttons->topAnchor() == separator->bottomAnchor() + 24,
        buttons->centerXAnchor() == centerXAnchor(),
        buttons->bottomAnchor() == bottomAnchor() - 20,
    };
    // It keeps its room, so that the buttons stand as far below the controls as with one.
    separator->setHidden(true);

    // One reference serves all the constraints below, so that they speak of the same view.
    const Ref<NSStackView> selector = dateTimeSelector_->view();
    if (sectionLabel_) {
        const auto header = makeIconRow(vectorImages::ic_24_time(), sectionLabel_);
        header->setContentHuggingPriority(NSLayoutPriority::required, NSUserInterfaceLayoutOrientation::horizontal);
        addAutolayoutSubviews(*content, {header, selector});
        // The selector lines up with the section label and not with its icon. That puts it 28
        // points in and leaves it 562 - 28 = 534 points wide. The header's trailing edge is only a
        // limit: a short title ends early, and a long one stops at the content's edge.
        constraints.insert(constraints.end(), {
                                                  header->topAnchor() == content->topAnchor(),
                                                  header->leadingAnchor() == content->leadingAnchor(),
                                                  header->trailingAnchor() <= content->trailingAnchor(),
                                                  selector->topAnchor() == header->bottomAnchor() + 8,
                                                  selector->leadingAnchor() == sectionLabel_->leadingAnchor(),
                                                  selector->trailingAnchor() == content->trailingAnchor(),
                                              });
    } else {
        // With no icon to clear, the selector takes the full 562 points.
        addAutolayoutSubviews(*content, {selector});
        constraints.insert(constraints.end(), {
                                                  selector->topAnchor() == content->topAnchor(),
                                                  selector->leadingAnchor() == content->leadingAnchor(),
                                                  selector->trailingAnchor() == content->trailingAnchor(),
                                              });
    }
    // The hint starts where the selector does, so it is indented with it when there is a section
    // header and stands at the content's edge when there is none.
    if (tooltipLabel_) {
        const auto hint = makeIconRow(vectorImages::ic_24_info(), tooltipLabel_);
        addAutolayoutSubviews(*content, {hint});
        // The last of these closes the content's chain. Just one of the two branches may tie its
        // bottom: with neither the height would be undetermined, and with both the selector and
        // the hint would have to end at the same place.
        constraints.insert(constraints.end(), {
                                                  hint->leadingAnchor() == selector->leadingAnchor(),
                                                  hint->topAnchor() == selector->bottomAnchor() + 8,
                                                  hint->trailingAnchor() <= content->trailingAnchor(),
                                                  hint->bottomAnchor() == content->bottomAnchor(),
                                              });
    } else {
        // Without a hint the selector is the lowest child, so it closes the chain.
        constraints.push_back(selector->bottomAnchor() == content->bottomAnchor());
    }
    // Activation waits until both optional parts have added their constraints and their views.
    NSLayoutConstraint::activate(constraints);
}

} // namespace orvane
