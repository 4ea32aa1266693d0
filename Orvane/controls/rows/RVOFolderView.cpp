/*
 * Lays out a row of fixed height and shows its remove button and shade only while it is hovered.
 * The constructor builds everything once. After that, a change of state arrives in `stateChanged`,
 * which switches the button and has `updateLayer` paint the background, while `setFolder` only
 * swaps the icon.
 */
#include "Orvane/controls/rows/RVOFolderView.h"

#include "Orvane/artwork/Icons.h"
#include "Orvane/foundation/style/BrandColors.h"
#include "Orvane/foundation/texts/SharedTexts.h"
#include "Orvane/foundation/views/Decorations.h"
#include "host/BrenvaUIKit/popups/BRXTextTooltipCreator.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"

namespace orvane {
namespace {

Ref<BRXImageButton> makeRemoveButton() {
    namespace ids = accessibilityIdentifiers;
    return make<BRXImageButton>(BRXStackButton::Settings{
        .vectorImage = vectorImages::ic_24_close(),
        .style = BRXComponentType::Control::Style::secondary,
        .accessibilityId = ids::action(ids::ActionType::remove, ids::Role::button),
    });
}

} // namespace

RVOFolderView::RVOFolderView(const CGRect& frame) : BRXStatefulView(frame), removeButton_(makeRemoveButton()) {
    setup();
}

void RVOFolderView::setup() {
    updateImage();
    removeButton_->toolTipDisplayContext().showBelow = false;
    removeButton_->setToolTipCreationContext(
        make<BRXTextTooltipCreator>(SharedTexts::RemoveException(), BRXTextTooltipCreator::TooltipWidth::unlimited(),
                                    BRXStyleGuide::BRXTextTooltipCreator::font()));
    // The button shows just an icon, so the tooltip's text also serves as its name for
    // accessibility.
    removeButton_->setAccessibilityTitle(SharedTexts::RemoveException());
    addHorizontalSeparator(*this, NSLayoutAttribute::bottom);
    addAutolayoutSubviews(*this, {imageView_, pathControl_, removeButton_});
    // The path takes what the fixed parts leave: 8 + 24 + 16 before it and 16 + 24 + 8 after it
    // make 96 points, so a row 400 wide gives it 304. The hidden button keeps its constraints, so
    // the path doesn't shift when the button appears.
    NSLayoutConstraint::activate({
        imageView_->widthAnchor() == 24,
        imageView_->heightAnchor() == 24,
        removeButton_->widthAnchor() == 24,
        removeButton_->heightAnchor() == 24,
        heightAnchor() == 40,
        imageView_->centerYAnchor() == centerYAnchor(),
        pathControl_->centerYAnchor() == centerYAnchor(),
        removeButton_->centerYAnchor() == centerYAnchor(),
        imageView_->leadingAnchor() == leadingAnchor() + 8,
        pathControl_->leadingAnchor() == imageView_->trailingAnchor() + 16,
        removeButton_->leadingAnchor() == pathControl_->trailingAnchor() + 16,
        removeButton_->trailingAnchor() == trailingAnchor() - 8,
    });
    // The row starts out as not hovered, and `stateChanged` takes over from here.
    removeButton_->setHidden(true);
    // The row owns the button, so an action that held the row strongly would keep both alive for
    // good. The callback is looked up at each press: it can be set or replaced after construction,
    // and a press without one does nothing.
    removeButton_->actionBlock = weakly(this, [this](BRXStatefulView&) {
        if (removeCallback)
            invokeCallback(*this, removeCallback, *this);
    });
}

void RVOFolderView::setFolder(bool isFolder) {
    isFolder_ = isFolder;
    updateImage();
}

void RVOFolderView::updateImage() {
    imageView_->setImage(
        images::vector(isFolder_ ? vectorImages::ic_24_folder() : vectorImages::ic_24_filetype_document()));
}

void RVOFolderView::stateChanged(States state) {
    removeButton_->setHidden(state != States::hover);
    // Called directly so that the shade changes together with the button, without waiting for the
    // next display.
    updateLayer();
}

// The base class goes first, so that the colour set here is the one that stays.
void RVOFolderView::updateLayer() {
    BRXStatefulView::updateLayer();
    // Every display would otherwise take the hover's shade away again.
    layer()->setBackgroundColor(state() == States::hover ? BRXBrandColor::blackOverlay() : NSColor::clear());
}

} // namespace orvane
