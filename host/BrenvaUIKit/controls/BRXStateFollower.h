#pragma once

#include "host/BrenvaUIKit/settings/BRXStatefulSettings.h"

namespace orvane {

/// A view that takes no clicks itself, but shows the state of the control that it is part of.
class BRXStateFollower {
public:
    virtual void stateChanged(BRXControlState state) = 0;

protected:
    virtual ~BRXStateFollower() = default;
};

} // namespace orvane
