#pragma once

#include "platform/core/Subscription.h"
#include "platform/core/files/URL.h"

/// The desktop around the application.
namespace orvane::NSWorkspace {

using Opener = std::function<bool(const URL&)>;

/// Hands the URL to the application that the user chose for it, and returns whether it was handed over. A relative
/// URL never is.
bool open(const URL& url);
/// Sends what is opened to `opener` instead, for as long as the result is kept.
Subscription replaceOpener(Opener opener);

} // namespace orvane::NSWorkspace
