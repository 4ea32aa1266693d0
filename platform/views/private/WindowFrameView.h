#pragma once

#include "platform/views/NSView.h"

namespace orvane {

/// The root view of a window. It brings the window's wishes about its size to the layout.
class WindowFrameView final : public NSView {
public:
    struct Sizes {
        /// Held at the window's priority, where it is not zero.
        CGSize held;
        /// Stronger than any wish of the content.
        CGSize minimum;
        /// At the window's priority, where it is not zero.
        CGSize maximum;

        bool operator==(const Sizes&) const = default;
    };

    WindowFrameView();

    const Sizes& sizes() const { return sizes_; }
    void setSizes(const Sizes& sizes);

    std::string accessibilityTitle() const override;

private:
    void addLayoutRelations(LayoutRelations& relations) const override;

    Sizes sizes_;
};

} // namespace orvane
