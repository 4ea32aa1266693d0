#pragma once

#include "platform/graphics/NSImage.h"

#include <optional>
#include <string>

namespace orvane {

/// A running application that may have to be closed.
class AppToTerminate {
public:
    virtual ~AppToTerminate() = default;

    /// Its bundle's name.
    virtual std::optional<std::string> bundleName() const = 0;
    /// The name that it shows the person.
    virtual std::optional<std::string> localizedName() const = 0;
    virtual Ref<NSImage> icon() const = 0;
};

} // namespace orvane
