/*
 * Lays out an introduction of fixed width from nested stacks and a chain of constraints running
 * from the top edge to the bottom, which lets the content set the height. The constructor makes
 * the parts and ends in setupLayout; the badge and the checklist's heading are made when first
 * asked for there. Texts, rows and picture come later, through the accessors and
 * setChecklistTitle.
 */
#include "Orvane/dashboard/intro/FeatureIntroView.h"

#include "Orvane/foundation/texts/SharedTexts.h"
#include "Orvane/foundation/views/ORVViewFactory.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Stacks.h"
#include "host/BrenvaUIKit/text/BRXAttributedTextXMLFactory.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"

namespace orvane {
namespace {

using enum BRXThemeColorOpacity;

// Fixes the colour base for texts that stand on the page's surface. The badge's text has another
// base, so it spells out its settings.
BRXFontSettings labelFont(BRXBrandFont font, NSTextAlignment alignment, BRXThemeColorOpacity opacity) {
    return {font, BRXThemeColorBase::background, alignment, opacity};
}

Ref<BRXTextField> makeLabel(const BRXFontSettings& font) {
    return ORVViewFactory::CreateLabel(font, NSLineBreakMode::byWordWrapping);
}

} // namespace

FeatureIntroView::FeatureIntroView()
    // The badge's text stands on its brand fill, where only the fill's own ink is legible.
    : titleBadge_(makeLabel({BRXBrandFont::buttonSmall, BRXThemeColorBase::main, NSTextAlignment::center, primary})),
      titleLabel_(makeLabel(labelFont(BRXBrandFont::h1, NSTextAlignment::center, primary))),
      subtitleLabel_(makeLabel(labelFont(BRXBrandFont::body1, NSTextAlignment::center, secondary))),
      checklistTitleFontSettings_(labelFont(BRXBrandFont::body1, NSTextAlignment::natural, secondary)),
      checkListBulletsStack_(VStack({.spacing = 8, .alignment = HorizontalAlignment::natural})),
      gotItButton_(make<BRXTextButton>(BRXStackButton::Settings{
          .title = SharedTexts::GotIt(),
          .style = BRXComponentType::Control::Style::primary,
          .size = BRXComponentType::Control::Size::large,
          .accessibilityId = accessibilityIdentifiers::action(accessibilityIdentifiers::ActionType::gotIt,
                                                              accessibilityIdentifiers::Role::button)})),
      buttonStack_(HStack({.spacing = 14, .alignment = NSLayoutAttribute::centerY})) {
    // A low hugging priority lets the field grow wider than its text when its container does.
    titleBadge_->setContentHuggingPriority(NSLayoutPriority::defaultLow, NSUserInterfaceLayoutOrientation::horizontal);
    setupLayout();
}

// Wraps the badge's text in a rounded fill, with margins of 4 points above and below and 8 at the
// sides. The first call makes it; later ones return the same view.
BRXFillView& FeatureIntroView::badge() {
    if (!badge_) {
        badge_ = make<BRXFillView>(BRXFillView::Settings{.corner = BRXCornerSettings::radius(4)});
        emplaceContentView(*badge_, titleBadge_, true, {.top = 4, .left = 8, .bottom = 4, .right = 8});
        badge_->style().apply({.background = BRXFill::color(brx::main())});
    }
    return *badge_;
}

BRXTextField& FeatureIntroView::checklistTitleLabel() {
    if (!checklistTitleLabel_)
        checklistTitleLabel_ = makeLabel(checklistTitleFontSettings_);
    return *checklistTitleLabel_;
}

// Nests the parts as two columns, texts and checklist, with the checklist then set in a row beside
// the picture.
void FeatureIntroView::setupLayout() {
    style().apply({.background = BRXFill::color(brx::surface())});
    const auto texts =
        VStack({.spacing = 8, .alignment = HorizontalAlignment::center, .views = {titleLabel_, subtitleLabel_}});
    const auto checklist = VStack({.spacing = 16,
                                   .alignment = HorizontalAlignment::natural,
                                   .views = {&checklistTitleLabel(), checkListBulletsStack_}});
    const auto content =
        HStack({.spacing = 24, .alignment = NSLayoutAttribute::centerY, .views = {checklist, imageView_}});
    buttonStack_->setViews({gotItButton_}, NSStackViewGravity::center);
    addSizeConstraints(*imageView_, 416, 312);
    // This call of badge() creates badge_, which the constraints below use directly. The views
    // must also be in the tree before those constraints are activated.
    addAutolayoutSubviews(*this, {&badge(), texts, content, buttonStack_});
    // Across, 924 - 56 - 24 leaves 844 points for the content; less the 416-point picture and the
    // 24-point spacing, the checklist has 404. Texts at their limit of 812 leave 56 on each side,
    // level with the content's leading edge. Down, the gaps add up to 40 + 16 + 32 + 24 + 48 = 160
    // points, and the parts between them make up the rest of the height.
    NSLayoutConstraint::activate({
        widthAnchor() == 924,
        badge_->centerXAnchor() == centerXAnchor(),
        badge_->topAnchor() == topAnchor() + 40,
        texts->topAnchor() == badge_->bottomAnchor() + 16,
        texts->centerXAnchor() == centerXAnchor(),
        texts->widthAnchor() <= 812,
        content->topAnchor() == texts->bottomAnchor() + 32,
        content->leadingAnchor() == leadingAnchor() + 56,
        content->trailingAnchor() == trailingAnchor() - 24,
        buttonStack_->topAnchor() == content->bottomAnchor() + 24,
        buttonStack_->centerXAnchor() == centerXAnchor(),
        buttonStack_->bottomAnchor() == bottomAnchor() - 48,
    });
}

void FeatureIntroView::setChecklistTitle(const std::string& text) {
    BRXTextField& label = checklistTitleLabel();
    // The string goes in first, since apply is given no text and works on what the label holds.
    label.setStringValue(text);
    // With "[h]Back up[/h] your files", "Back up" gets the h4 font in the primary opacity, and the
    // rest keeps the body1 settings with which the label was made.
    apply(label, {{"h", labelFont(BRXBrandFont::h4, NSTextAlignment::natural, primary)}}, checklistTitleFontSettings_);
}

} // namespace orvane
