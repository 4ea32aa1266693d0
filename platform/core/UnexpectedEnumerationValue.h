#pragma once

#include "platform/core/Diagnostics.h"

#include <string>
#include <type_traits>

namespace orvane {

/// Stops the program over a value that lies outside its enumeration. Only a cast can make one, so it is a programming
/// error of the interface that handed it over.
template <class Enumeration>
requires std::is_enum_v<Enumeration>
[[noreturn]] void unexpectedEnumerationValue(Enumeration value,
                                             std::source_location location = std::source_location::current()) {
    const auto rawValue = static_cast<long long>(static_cast<std::underlying_type_t<Enumeration>>(value));
    fatalError("Unexpected enumeration value " + std::to_string(rawValue), location);
}

} // namespace orvane
