#pragma once

#include "platform/core/files/URL.h"

namespace orvane {

/// Hands the URL to the desktop, which opens it in the browser or the application for it.
void openInWorkspace(const URL& url);

} // namespace orvane
