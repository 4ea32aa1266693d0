#pragma once

#include "host/BrenvaUIKit/controls/BRXStackButton.h"

namespace orvane {

/// A stack button that shows only a picture. Give it an accessibility title: it has no other name.
class BRXImageButton : public BRXStackButton {
public:
    using BRXStackButton::BRXStackButton;
};

} // namespace orvane
