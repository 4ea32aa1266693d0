#pragma once

#include "host/Halvex/navigation/ViewControllerBase.h"
#include "tests/support/host/HostTest.h"

namespace orvane {

/// A `HostTest` that runs a check in both reading directions, and shows screens as a navigator would.
class ScreensTest : public HostTest {
protected:
    static constexpr CGSize windowSize{800, 600};

    /// Runs `check` left to right and then right to left, each time on views that it makes afresh.
    void inBothDirections(const std::function<void(bool isRightToLeft)>& check);

    /// A frame given for left to right, as it lies in the other direction when `isRightToLeft`.
    static CGRect mirrored(CGRect frame, bool isRightToLeft, CGFloat width = windowSize.width);

    /// Shows `view` as the view of the window's content controller, as a screen is.
    NSWindow& showScreen(Ref<NSView> view, CGSize size = windowSize);
};

} // namespace orvane
