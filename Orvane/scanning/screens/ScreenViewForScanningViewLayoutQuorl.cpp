/*
 * Stacks a progress block over a Cancel button and places that column in the screen's content
 * area. No progress is handled here: the class hands its block, header, button and first focused
 * view to the base class through overrides. The block and the screen view come from initialisers
 * in the header, so they exist by the time setupLayout runs.
 */
#include "Orvane/scanning/screens/ScreenViewForScanningViewLayoutQuorl.h"

#include "Orvane/foundation/layout/ORVLayoutConstants.h"
#include "Orvane/foundation/texts/SharedTexts.h"
#include "UIToolKit/Stacks.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"
#include "platform/core/text/Strings.h"
#include "platform/views/NSViewClassRegistry.h"

namespace orvane {
namespace {

using BRXComponentType::Control::Size;
using BRXComponentType::Control::Style;

// The string is the name the class is found by, so it has to change together with the type.
const NSViewClassRegistration<ScreenViewForScanningViewLayoutQuorl>
    registration("ScreenViewForScanningViewLayoutQuorl");

} // namespace

ScreenViewForScanningViewLayoutQuorl::ScreenViewForScanningViewLayoutQuorl(const CGRect& frame)
    : BlockScanningScreenView(frame),
      cta_(make<BRXTextButton>(BRXStackButton::Settings{
          .title = localizedUppercase(SharedTexts::Cancel()),
          .style = Style::secondary,
          .size = Size::large,
          .accessibilityId = accessibilityIdentifiers::action(accessibilityIdentifiers::ActionType::cancel,
                                                              accessibilityIdentifiers::Role::button)})) {
    setupLayout();
}

void ScreenViewForScanningViewLayoutQuorl::setupLayout() {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    emplaceContentView(*this, screenView_, true);
    const auto button = VStack(
        {.spacing = 0, .alignment = HorizontalAlignment::center, .views = {cta_}, .gravity = NSStackViewGravity::top});
    // The wrapper stays as tall as the button, so spare height in the column does not go to it.
    button->setHuggingPriority(1000, NSUserInterfaceLayoutOrientation::vertical);
    const auto column =
        VStack({.spacing = 16, .alignment = HorizontalAlignment::center, .views = {progressView_, button}});
    column->setHuggingPriority(1000, NSUserInterfaceLayoutOrientation::horizontal);
    screenView_->screenHeaderView()->setupContent({.title = "", .alignment = HorizontalAlignment::center});
    // The column keeps 100 free on each side: a content area 900 wide leaves it 700.
    emplace(*screenView_->contentView(), column, HorizontalEmplacementRule::fullContent({100, 100}),
            VerticalEmplacementRule::fullContent(ORVLayoutConstants::VerticalOffsets), true);
}

} // namespace orvane
