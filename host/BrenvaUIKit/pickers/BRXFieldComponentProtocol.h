#pragma once

#include "host/BrenvaUIKit/theme/BRXComponentType.h"

namespace orvane {

/// A control that stands in a form, as high as a button of the same size. It is medium at first.
class BRXFieldComponentProtocol {
public:
    virtual void apply(BRXComponentType::Control::Size fieldSize) = 0;

protected:
    virtual ~BRXFieldComponentProtocol() = default;
};

} // namespace orvane
