#pragma once

#include "platform/views/NSViewController.h"

namespace orvane {

/// The controller of the strip along the top of a window, behind its title. A double click on the strip zooms the
/// window, as on a title bar.
class TitleBarBackgroundControllerBase : public NSViewController {
public:
    bool mouseDown(const NSEvent& event) override;
};

} // namespace orvane
