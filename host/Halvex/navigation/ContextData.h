#pragma once

#include <any>
#include <map>
#include <string>

namespace orvane {

/// Values that travel with a navigation or are kept in its history. Their meaning is the host's.
using ContextData = std::map<std::string, std::any, std::less<>>;

} // namespace orvane
