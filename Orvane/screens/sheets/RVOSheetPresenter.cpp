#include "Orvane/screens/sheets/RVOSheetPresenter.h"

#include "host/BrenvaUIKit/controls/BRXSimpleButton.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "platform/views/NSWindow.h"

namespace orvane {
namespace {

/// Keeps the view that it took the focus from, which has it back when the overlay goes.
class SheetOverlay final : public BRXSimpleButton {
public:
    Weak<NSView> formerFocus;
};

} // namespace

void RVOSheetPresenter::prepareForSheet() {
    setOpenSheetsCount(openSheetsCount() + 1);
    if (!sheetOverlay())
        setSheetOverlay(createSheetOverlay());
}

void RVOSheetPresenter::clearAfterSheet() {
    if (openSheetsCount() > 0)
        setOpenSheetsCount(openSheetsCount() - 1);
    if (const auto overlay = sheetOverlay(); overlay && openSheetsCount() == 0) {
        overlay->removeFromSuperview();
        setSheetOverlay(nullptr);
        const auto* covering = dynamic_cast<const SheetOverlay*>(overlay.get());
        if (const auto focused = covering ? covering->formerFocus.lock() : nullptr; focused && focused->window())
            focused->window()->makeFirstResponder(focused.get());
    }
}

Ref<NSView> RVOSheetPresenter::createSheetOverlay() {
    const auto overlay = make<SheetOverlay>();
    // The same in every state, and without corners, border or shadow.
    overlay->style().apply({.background = BRXStatefulSettings<BRXFill>(brx::background().withAlphaComponent(0.9))});
    // It only bars the way: the focus leaves what it covers, but it takes none itself and is nothing to a reader.
    overlay->focus().enableFullKeyboardFocus = false;
    overlay->setAccessibilityElement(false);
    NSView& covered = coveredView();
    emplaceContentView(covered, overlay, false);
    if (NSWindow* window = covered.window()) {
        if (auto* focused = dynamic_cast<NSView*>(window->firstResponder());
            focused && focused->isDescendantOf(covered)) {
            overlay->formerFocus = focused;
            window->makeFirstResponder(nullptr);
        }
    }
    return overlay;
}

} // namespace orvane
