#pragma once

#include "platform/core/runloop/Clock.h"
#include "platform/views/NSStackView.h"

namespace orvane {

/// Decides where a view goes as it is added or removed. A placeholder stands in for it while its height is animated.
class RVOViewAppearanceAnimator {
public:
    /// Inserts a placeholder where the new view is to appear.
    virtual void add(NSView& view) = 0;
    virtual void replace(NSView& view, NSView& with) = 0;
    /// Takes a placeholder away.
    virtual void remove(NSView& view) = 0;

protected:
    ~RVOViewAppearanceAnimator() = default;
};

// The animator is not kept alive. If it is gone by the end, the placeholder stays.

void animateAddition(NSView& view, RVOViewAppearanceAnimator& withAnimator, TimeInterval duration);
void animateRemoval(NSView& view, RVOViewAppearanceAnimator& withAnimator, TimeInterval duration);

/// The views go at once, and the others close up. Without animation the completion runs inside the call.
void hideViews(NSStackView& stack, const NSViews& views, bool animated,
               std::function<void()> completionHandler = nullptr);
/// With animation the views show once the others have made room.
void showViews(NSStackView& stack, const NSViews& views, bool animated);

} // namespace orvane
