#pragma once

#include "host/BrenvaUIKit/animation/BRXAnimatable.h"

#include <vector>

namespace orvane {

/// The common part of the views that go on until they are stopped, which is when they finish.
class BRXEndlessAnimation : public BRXAnimatable {
public:
    bool isAnimating() const { return isAnimating_; }
    void startAnimatingWithPhaseHandler(PhaseHandler handler) override;
    void stopAnimating() override;
    void restartAnimating() override;

protected:
    /// Replaces the layers' animations with those that `isAnimating` calls for.
    virtual void updateAnimations() = 0;

private:
    std::vector<PhaseHandler> handlers_;
    bool isAnimating_ = false;
};

} // namespace orvane
