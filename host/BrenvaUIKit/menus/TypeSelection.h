#pragma once

#include "platform/core/runloop/Clock.h"
#include "platform/views/events/NSEvent.h"

#include <optional>
#include <vector>

namespace orvane {

/// Finds an entry of a list by the first letters of its name, as they are typed. A pause starts afresh.
class TypeSelection {
public:
    /// Whether the key types something. A space does so only in the middle of a name.
    bool takes(const NSEvent& event) const;
    /// The first match from `current` on, going round. A first letter, or the same one again, starts after it.
    std::optional<std::size_t> match(const NSEvent& event, const std::vector<std::string>& names,
                                     std::optional<std::size_t> current);
    void reset() { typed_.clear(); }

private:
    bool isTyping() const;

    std::string typed_;
    TimeInterval lastKeyTime_ = 0;
};

} // namespace orvane
