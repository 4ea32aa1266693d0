#pragma once

#include "platform/views/NSWindow.h"

namespace orvane::BRXWindow {

/// Posted by every window, with the new first responder as the object.
inline constexpr NSNotification::Name firstResponderChange = NSWindow::didChangeFirstResponderNotification;

} // namespace orvane::BRXWindow
