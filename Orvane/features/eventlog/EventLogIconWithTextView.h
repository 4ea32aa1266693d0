#pragma once

#include "host/BrenvaUIKit/images/BRXVectorImage.h"
#include "host/BrenvaUIKit/settings/BRXFontSettings.h"
#include "platform/views/NSView.h"

namespace orvane {

/// An icon of 24 points with a text beside it, for a host's own detail rows.
///
/// - Shows: the icon and its text.
/// - States: none.
/// - Keys: none.
/// - Accessibility: that of its text.
/// - Reports: none.
/// - Owner: the host's detail row.
class EventLogIconWithTextView final : public NSView {
public:
    EventLogIconWithTextView(BRXVectorImage icon, std::string text, BRXFontSettings textStyle);
};

} // namespace orvane
