#pragma once

#include "platform/views/NSView.h"

#include <cstdint>

namespace orvane {

/// What a loader has loaded: a view of the message, whatever it is made of.
class IPMViewContent {
public:
    virtual ~IPMViewContent() = default;

    /// The view to show. The same one each time.
    virtual Ref<NSView> webView() = 0;
};

/// Where a loader is, and what it has.
struct IPMViewData {
    enum class State : std::uint8_t { notLoaded, loading, loaded };

    State state = State::notLoaded;
    /// Only ever set with `loaded`.
    Ref<IPMViewContent> content;
};

} // namespace orvane
