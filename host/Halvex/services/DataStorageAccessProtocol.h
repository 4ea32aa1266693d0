#pragma once

#include "host/Halvex/services/UserStorageKeys.h"

#include <any>

namespace orvane {

/// The host's local data store, which every screen controller is handed.
class DataStorageAccessProtocol {
public:
    virtual ~DataStorageAccessProtocol() = default;

    /// Empty when nothing is stored.
    virtual std::any value(UserStorageKeys key) const = 0;
    virtual void setValue(UserStorageKeys key, std::any value) = 0;
};

} // namespace orvane
