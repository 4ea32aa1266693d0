/*
 * Arranges the pause sheet's content in one column: title, subtitle, the menu in a rounded
 * container, and Cancel. The constructor makes the labels and the button, then `setupLayout` nests
 * them and fixes the width. Nothing here reacts to input; the owner reaches the parts through the
 * accessors and attaches the callbacks.
 */
#include "Orvane/features/shield/ORVShieldDisableView.h"

#include "Orvane/foundation/style/RVOStyleGuide.h"
#include "Orvane/foundation/texts/SharedTexts.h"
#include "Orvane/foundation/views/SharedControls.h"
#include "UIToolKit/Stacks.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"
#include "platform/core/text/Strings.h"

namespace orvane {
namespace {

constexpr CGFloat menuItemHeight = 48;

} // namespace

ORVShieldDisableView::ORVShieldDisableView()
    : BRXFillView(BRXFillView::Settings{.background = brx::surface()}),
      title_(makeWrappingLabel(BRXBrandFont::h2, NSTextAlignment::center)),
      subtitle_(makeWrappingLabel(BRXBrandFont::body1, NSTextAlignment::center)),
      cancelButton_(make<BRXTextButton>(BRXTextButton::Settings{
          .title = localizedUppercase(SharedTexts::Cancel()),
          .style = BRXComponentType::Control::Style::secondary,
          .size = BRXComponentType::Control::Size::large,
          .accessibilityId = accessibilityIdentifiers::action(accessibilityIdentifiers::ActionType::cancel,
                                                              accessibilityIdentifiers::Role::button),
      })) {
    // Must come after the initializers, since the layout uses every part, the menu from its
    // default initializer included.
    setupLayout();
}

void ORVShieldDisableView::setupLayout() {
    tableView_->setItemHeight(menuItemHeight);
    // The menu sits in a view of its own, which supplies the background and rounded corners behind
    // the rows.
    const auto menuContainer = make<BRXFillView>(BRXFillView::Settings{
        .background = RVOStyleGuide::ORVMultiColumnTableRowView::expandedColor(),
        .corner = BRXCornerSettings::radius(8),
    });
    emplaceContentView(*menuContainer, tableView_, true);

    const auto buttons = VStack({.spacing = 0,
                                 .alignment = HorizontalAlignment::center,
                                 .views = {cancelButton_},
                                 .gravity = NSStackViewGravity::top});
    const auto stack = VStack({.spacing = 0,
                               .alignment = HorizontalAlignment::center,
                               .views = {title_, subtitle_, menuContainer, buttons},
                               .gravity = NSStackViewGravity::top});
    // The column has no spacing by default, so these two calls make its only gaps: 24 after the
    // subtitle and 24 after the menu. Title and subtitle follow each other directly.
    stack->setCustomSpacing(24, *subtitle_);
    stack->setCustomSpacing(24, *menuContainer);
    stack->setHuggingPriority(1000, NSUserInterfaceLayoutOrientation::horizontal);
    emplaceContentView(*this, stack, true, {48, 48, 24, 48});
    // Only the width is fixed. The height is left open, so it can follow the wrapped texts and the
    // number of menu rows.
    addExactConstraints(*this, 650, std::nullopt);
}

} // namespace orvane
