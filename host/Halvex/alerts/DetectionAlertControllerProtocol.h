#pragma once

#include <string>

namespace orvane {

/// What the host's alert window asks of the logic behind one alert, whatever kind of alert it is.
class DetectionAlertControllerProtocol {
public:
    virtual ~DetectionAlertControllerProtocol() = default;

    /// Tells alerts apart, so that one can be discarded by name.
    virtual std::string alertIdentifier() const = 0;
};

} // namespace orvane
