#pragma once

#include <cstdint>

namespace orvane {

/// What happened to a message on show. The first two are what the user did.
enum class EventTypes : std::uint8_t { primaryAction, secondaryAction, closed, shown };

/// The host's side of one message on show: it counts what happens to the message and may end it.
class MetadataOperating {
public:
    virtual ~MetadataOperating() = default;

    virtual void eventDidOccur(EventTypes event) = 0;
    /// The message is not to be shown again.
    virtual void invalidate() = 0;
};

} // namespace orvane
