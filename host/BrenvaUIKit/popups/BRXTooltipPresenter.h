#pragma once

#include "host/BrenvaUIKit/popups/BRXAttachedWindowDisplayer.h"
#include "host/BrenvaUIKit/popups/BRXTooltipCreator.h"
#include "platform/core/runloop/NSTimer.h"

namespace orvane {

class BRXStatefulView;

/// Shows the tooltip of a stateful view, which owns it. Only one tooltip shows at a time.
class BRXTooltipPresenter final : public Object {
public:
    explicit BRXTooltipPresenter(Weak<BRXStatefulView> view) : view_(std::move(view)) {}

    void showAfterDelay();
    /// Does nothing while the view has no tooltip or may not show it.
    void show();
    /// Also forgets one that is waiting.
    void hide();

private:
    Weak<BRXStatefulView> view_;
    Ref<NSTimer> delay_;
    Ref<BRXAttachedWindowDisplayer> displayer_ = make<BRXAttachedWindowDisplayer>();
};

} // namespace orvane
