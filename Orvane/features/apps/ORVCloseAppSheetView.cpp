/*
 * Lays out the content of the close-applications sheet and switches it between an idle and a
 * closing look. The constructor makes the labels and buttons, and `setupLayout` then places them
 * around the table. `showClosing` and `showIdle` work as a pair and keep no flag: the state shows
 * only in the controls, such as the spinner in the confirm button. The buttons' actions are set
 * from outside, so a change of look does not change what a click calls.
 */
#include "Orvane/features/apps/ORVCloseAppSheetView.h"

#include "Orvane/foundation/style/RVOStyleGuide.h"
#include "Orvane/foundation/texts/SharedTexts.h"
#include "Orvane/foundation/views/ORVViewFactory.h"
#include "Orvane/foundation/views/SharedControls.h"
#include "UIToolKit/Stacks.h"
#include "host/BrenvaUIKit/progress/BRXCircularProgressView.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"
#include "platform/core/text/Strings.h"

namespace orvane {
namespace {

using accessibilityIdentifiers::action;
using accessibilityIdentifiers::Role;
namespace ActionType = accessibilityIdentifiers::ActionType;

// The accessibility identifier comes from `word` and not from the title, so it stays the same in
// each language.
Ref<BRXTextButton> makeButton(std::string title, BRXComponentType::Control::Style style, std::string_view word) {
    return make<BRXTextButton>(BRXTextButton::Settings{
        .title = std::move(title),
        .style = style,
        .size = BRXComponentType::Control::Size::medium,
        .accessibilityId = action(word, Role::button),
    });
}

} // namespace

ORVCloseAppSheetView::ORVCloseAppSheetView()
    : titleLabel_(makeWrappingLabel(BRXBrandFont::h2, NSTextAlignment::center)),
      subtitleLabel_(makeWrappingLabel(BRXBrandFont::body1, NSTextAlignment::center)),
      btnSttack_(HStack({.spacing = 16, .alignment = NSLayoutAttribute::top})),
      confirmButton_(makeButton(localizedUppercase(SharedTexts::CloseApps()), BRXComponentType::Control::Style::primary,
                                ActionType::confirm)),
      cancelButton_(makeButton(localizedUppercase(SharedTexts::Cancel()), BRXComponentType::Control::Style::secondary,
                               ActionType::cancel)) {
    // The size comes from the constraints in `setupLayout`; constraints made from an autoresizing
    // mask would conflict with them.
    setTranslatesAutoresizingMaskIntoConstraints(false);
    cancelButton_->setKeyEquivalents({NSEvent::Key::escape});
    setupLayout();
}

void ORVCloseAppSheetView::setupLayout() {
    btnSttack_->setViews({cancelButton_, confirmButton_}, NSStackViewGravity::center);
    const auto tableBox = make<BRXFillView>(BRXFillView::Settings{
        .background = RVOStyleGuide::ORVMultiColumnTableRowView::expandedColor(),
        .corner = BRXCornerSettings::radius(8),
    });
    emplaceContentView(*tableBox, tableView_, true);
    // The views must be in the hierarchy before the constraints below are activated, since a
    // constraint needs a common ancestor for its two views.
    addAutolayoutSubviews(*this, {titleLabel_, subtitleLabel_, tableBox, btnSttack_});
    // The texts and the table are 600 - 40 - 40 = 520 wide. The vertical chain runs unbroken from
    // top to bottom and so sets the height: at least 20 + 8 + 40 + 300 + 24 + 20 = 412, plus the
    // two labels and the buttons.
    NSLayoutConstraint::activate({
        widthAnchor() == 600,
        titleLabel_->topAnchor() == topAnchor() + 20,
        titleLabel_->leadingAnchor() == leadingAnchor() + 40,
        titleLabel_->trailingAnchor() == trailingAnchor() - 40,
        subtitleLabel_->topAnchor() == titleLabel_->bottomAnchor() + 8,
        subtitleLabel_->leadingAnchor() == titleLabel_->leadingAnchor(),
        subtitleLabel_->trailingAnchor() == titleLabel_->trailingAnchor(),
        tableBox->heightAnchor() >= 300,
        tableBox->topAnchor() == subtitleLabel_->bottomAnchor() + 40,
        tableBox->leadingAnchor() == titleLabel_->leadingAnchor(),
        tableBox->trailingAnchor() == titleLabel_->trailingAnchor(),
        btnSttack_->topAnchor() == tableBox->bottomAnchor() + 24,
        btnSttack_->centerXAnchor() == centerXAnchor(),
        btnSttack_->bottomAnchor() == bottomAnchor() - 20,
    });
}

void ORVCloseAppSheetView::showClosing(int count) {
    // Each call adds a spinner and `showIdle` removes one, so the two calls must alternate.
    // Disabling the button below keeps a second click from starting another round.
    confirmButton_->insert(ORVViewFactory::progressViewForTextButton(), BRXStackButton::InsertMode::prepend);
    confirmButton_->firstTitleLabel()->setStringValue(localizedUppercase(SharedTexts::closingApps(count)));
    confirmButton_->setEnabled(false);
    cancelButton_->setAccessibilityIdentifier(action(ActionType::stop, Role::button).rawValue);
    cancelButton_->setStringValue(SharedTexts::Stop());
    tableView_->enable(false);
}

void ORVCloseAppSheetView::showIdle() {
    // The spinner is recognised by its type at the front of the button, so calling this without an
    // earlier `showClosing` removes nothing.
    const NSViews content = confirmButton_->views();
    if (!content.empty() && content.front().as<BRXCircularProgressView>())
        content.front()->removeFromSuperview();
    confirmButton_->firstTitleLabel()->setStringValue(localizedUppercase(SharedTexts::CloseApps()));
    confirmButton_->setEnabled(true);
    cancelButton_->setAccessibilityIdentifier(action(ActionType::cancel, Role::button).rawValue);
    cancelButton_->setStringValue(SharedTexts::Cancel());
    tableView_->enable(true);
}

// The colour is looked up at each layer update rather than once in the constructor, so a redraw
// picks up the current one.
void ORVCloseAppSheetView::updateLayer() {
    NSView::updateLayer();
    layer()->setBackgroundColor(brx::surface());
}

} // namespace orvane
