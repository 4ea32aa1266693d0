#pragma once

#include "platform/core/Diagnostics.h"
#include "platform/core/Ref.h"

#include <string>

namespace orvane {

/// A service of the shared services that a component can't work without. Its absence is a programming error of the
/// host, which stops the program naming the service.
template <class Service>
Ref<Service> requiredService(Ref<Service> service, std::string_view name,
                             std::source_location location = std::source_location::current()) {
    if (!service)
        fatalError("The shared services have no " + std::string(name), location);
    return service;
}

} // namespace orvane
