#pragma once

#include "platform/views/NSView.h"

namespace orvane {

/// The owner of a window that covers a view with a translucent overlay while sheets are open. Nested sheets share one
/// overlay, which goes when the last of them has been cleared. Main thread only.
///
/// - Shows: over the covered view, while sheets are open, a plain overlay in the background colour at 0.9 opacity,
///   the same in every state, without corners, border or shadow.
/// - States: the number of open sheets; the overlay shows while it is above zero.
/// - Keys: none; the overlay takes no focus, and the focus leaves what it covers until the last sheet is cleared.
/// - Accessibility: none; the overlay is nothing to a screen reader.
/// - Reports: none.
/// - Owner: the adopter keeps the overlay through `sheetOverlay`; the overlay holds the view that had the focus
///   weakly.
class RVOSheetPresenter {
public:
    virtual ~RVOSheetPresenter() = default;

    /// The overlay while it is shown.
    virtual Ref<NSView> sheetOverlay() const = 0;
    virtual void setSheetOverlay(Ref<NSView> overlay) = 0;
    /// The sheets prepared and not yet cleared.
    virtual unsigned openSheetsCount() const = 0;
    virtual void setOpenSheetsCount(unsigned count) = 0;
    virtual NSView& coveredView() const = 0;

    /// Call it before presenting a sheet.
    void prepareForSheet();
    /// Call it after a sheet has ended. Harmless without a matching `prepareForSheet`. When the last sheet has been
    /// cleared, the view that the overlay took the focus from has it back.
    void clearAfterSheet();
    /// A new overlay over the covered view, which takes the clicks meant for what is under it and the focus from it,
    /// until `clearAfterSheet` gives it back. It takes no focus itself.
    Ref<NSView> createSheetOverlay();
};

} // namespace orvane
