/*
 * By default leaves the ending of the sheet to the host, whatever the action.
 */
#include "Orvane/dashboard/intro/FeatureIntroDetails.h"

namespace orvane {

bool FeatureIntroDetails::close(FeatureIntroActions) const {
    return false;
}

} // namespace orvane
