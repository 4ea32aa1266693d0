/*
 * Builds the notification name once, on first use, and returns it afterwards.
 */
#include "Orvane/features/alerts/DetectionAlertDiscard.h"

#include <string>

namespace orvane {

NSNotification::Name DetectionAlertDiscardNotification() {
    static const std::string name = "DetectionAlertDiscardNotification";
    return name;
}

} // namespace orvane
