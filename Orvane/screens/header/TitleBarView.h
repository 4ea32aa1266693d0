#pragma once

#include "platform/views/NSView.h"

namespace orvane {

/// The strip along the top of a screen, where the window's title bar would be. A double click on it zooms the window.
class TitleBarView final : public NSView {
public:
    using NSView::NSView;

    /// A click counts as a double click only when it is the second one; a third zooms no further.
    bool mouseDown(const NSEvent& event) override;
};

} // namespace orvane
