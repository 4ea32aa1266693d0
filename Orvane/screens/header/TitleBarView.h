#pragma once

#include "platform/views/NSView.h"

namespace orvane {

/// The strip along the top of a screen, where the window's title bar would be. A double click on it zooms the window.
///
/// - Shows: the strip, and what the header puts in it.
/// - States: none.
/// - Keys: none.
/// - Accessibility: none of its own.
/// - Reports: none; a double click zooms the window.
/// - Owner: the screen header.
class TitleBarView final : public NSView {
public:
    using NSView::NSView;

    /// A click counts as a double click only when it is the second one; a third zooms no further.
    bool mouseDown(const NSEvent& event) override;
};

} // namespace orvane
