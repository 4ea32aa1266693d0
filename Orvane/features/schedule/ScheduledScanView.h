#pragma once

#include "host/BrenvaUIKit/text/BRXStatefullTextField.h"
#include "platform/views/NSStackView.h"

namespace orvane {

/// A line of a scheduled scan: an icon, a title and a clickable action text, read out as one group.
///
/// - Shows: the icon, the title and the action text.
/// - States: none.
/// - Keys: those of its action text.
/// - Accessibility: one group, named by the title given to it.
/// - Reports: none of its own.
/// - Owner: the host's list of scheduled scans.
class ScheduledScanView final : public NSStackView {
public:
    /// Without an image, the icon is a clock.
    ScheduledScanView(std::string accessibilityTitle, Ref<NSImage> image);

    const Ref<BRXTextField>& title() const { return title_; }
    /// Give it its text and click callback.
    const Ref<BRXStatefullTextField>& action() const { return action_; }

private:
    Ref<BRXTextField> title_;
    Ref<BRXStatefullTextField> action_ = make<BRXStatefullTextField>();
};

} // namespace orvane
