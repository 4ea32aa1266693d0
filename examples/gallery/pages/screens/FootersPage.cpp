/*
 * Shows three screen footers in strips of fixed height, and a button that hides and shows the last
 * of them. The first two come from one template whose alignment provider decides which side the
 * button takes, and they are filled by static functions and then left alone. The centred footer is
 * a page member because the toggle has to reach it after the page is built.
 */
#include "Orvane/foundation/layout/ORVLayoutConstants.h"
#include "Orvane/foundation/views/SharedControls.h"
#include "Orvane/screens/footers/ORVScreenFooterViewCenterAligned.h"
#include "Orvane/screens/footers/ORVScreenFooterViewSideAligned.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Views.h"
#include "examples/gallery/pages/screens/ScreenSamples.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane::gallery {
namespace {

using ButtonStyle = BRXComponentType::Control::Style;

// Makes the small wrapping label that serves as a side view in the footers below.
Ref<NSTextField> quietNote(std::string text) {
    const auto label = makeWrappingLabelWithStyle(BRXBrandFont::body2, NSTextAlignment::natural);
    label->setStringValue(std::move(text));
    return label;
}

/// A footer at the bottom of a strip as tall as a footer, so that hiding it leaves the room it took.
Ref<NSView> framed(Ref<NSView> footer) {
    auto strip = views::make();
    addAutolayoutSubviews(*strip, {footer});
    // The footer is pinned at the bottom and sides but not at the top, and the strip has a height
    // of its own. The strip therefore stays 96 points tall when the footer is hidden, and the
    // sections below do not move.
    NSLayoutConstraint::activate({
        footer->leadingAnchor() == strip->leadingAnchor(),
        footer->trailingAnchor() == strip->trailingAnchor(),
        footer->bottomAnchor() == strip->bottomAnchor(),
        strip->heightAnchor() == 96,
    });
    return strip;
}

class FootersPage final : public CataloguePage {
public:
    FootersPage()
        : CataloguePage("Screen footers", "The bars at the bottom of a screen: a button with its titles at either "
                                          "side, or cancel and confirm in the middle.") {}

private:
    void viewDidLoad() override {
        addSection("Button first", framed(makeNatural()), Sizing::fullWidth);
        addSection("Titles first", framed(makeInverted()), Sizing::fullWidth);
        addSection("Cancel and confirm", framed(centered_), Sizing::fullWidth);
        // May follow the adding of the section, since it fills the same footer object that is
        // already in the strip.
        fillCentered();
        // The first title assumes that the footer starts out visible.
        const auto toggle = sampleButton("Hide the footer above", ButtonStyle::secondary);
        toggle->actionBlock = weakly(this, [this](BRXStatefulView& sender) {
            // Read once before the change and used for both the action and the title, so the title
            // does not depend on how soon isHidden() follows. With the footer visible, hide is
            // true: it is hidden and the button then offers to show it.
            const bool hide = !centered_->isHidden();
            if (hide)
                centered_->hide();
            else
                centered_->show();
            static_cast<BRXTextButton&>(sender).setTitle(hide ? "Show the footer above" : "Hide the footer above");
        });
        addSection("Collapsing", toggle);
    }

    // Static because the footer needs nothing from the page and is not touched again after it is
    // returned.
    static Ref<NSView> makeNatural() {
        const auto footer = make<ORVScreenFooterViewLeftOrRightAligned<NaturalAlignmentProvider>>();
        footer->button()->setTitle("Back to results");
        footer->title()->setStringValue("Scan finished");
        footer->subtitle()->setStringValue("214,302 files checked in 3 minutes");
        footer->addSecondaryView(sampleButton("Export report", ButtonStyle::plain));
        return footer;
    }

    static Ref<NSView> makeInverted() {
        const auto footer = make<ORVScreenFooterViewLeftOrRightAligned<InvertedNaturalAlignmentProvider>>();
        footer->button()->setTitle("Resolve all");
        // Placed ahead of the footer's own button. The null action is there to reach the size
        // argument, which gives this button the size meant for footers.
        footer->prepend(sampleButton("Ignore", ButtonStyle::secondary, nullptr, ORVLayoutConstants::FooterButtonSize));
        footer->title()->setStringValue("2 issues need your attention");
        footer->subtitle()->setStringValue("Both can be fixed now");
        footer->addSecondaryView(quietNote("Updated a minute ago"));
        return footer;
    }

    void fillCentered() {
        centered_->cancelButton()->setTitle("Cancel");
        centered_->confirmButton()->setTitle("Save changes");
        // The side views are separate stacks, so notes and extra buttons can be added without
        // touching cancel and confirm in the middle.
        centered_->leftSideViews()->addArrangedSubview(quietNote("3 networks changed"));
        centered_->rightSideViews()->addArrangedSubview(sampleButton("Reset", ButtonStyle::plain));
    }

    Ref<ORVScreenFooterViewCenterAligned> centered_ = make<ORVScreenFooterViewCenterAligned>();
};

const PageRegistration<FootersPage> registration("screens/footers");

} // namespace
} // namespace orvane::gallery
