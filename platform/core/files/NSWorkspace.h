#pragma once

#include "platform/core/Subscription.h"
#include "platform/core/files/URL.h"

/// The desktop around the application.
namespace orvane::NSWorkspace {

/// Runs on the main thread when a URL that was handed over is refused after all: the desktop's opener starts at once,
/// and only then finds that no application takes the URL, or that the one it starts fails.
using LateFailure = std::function<void()>;
/// Hands the URL over and returns whether it did. It keeps the late failure if it can report one.
using Opener = std::function<bool(const URL&, LateFailure)>;

/// Hands the URL to the application that the user chose for it, and returns whether it was handed over. A relative
/// URL never is. Main thread only, for `onLateFailure` to be heard.
bool open(const URL& url, LateFailure onLateFailure = {});
/// Sends what is opened to `opener` instead, for as long as the result is kept.
Subscription replaceOpener(Opener opener);

} // namespace orvane::NSWorkspace
