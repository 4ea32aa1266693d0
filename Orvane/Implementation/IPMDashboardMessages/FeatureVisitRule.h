#pragma once

#include "host/Halvex/features/FeatureVisitsStoring.h"
#include "host/Halvex/ipm/IPMLogger.h"

namespace orvane::featureVisitRule {

/// How long a visit to a feature keeps its messages away.
inline constexpr TimeInterval blockingInterval = 259200;

/// Whether a message of `feature` may be shown now: only when the feature was never visited, or last visited more
/// than `blockingInterval` ago. Logs why it blocks.
bool allows(const FeatureVisitsStoring& visits, ProductFeatureIdentifiers feature, IPMLogger& logger,
            std::string_view functionName);

} // namespace orvane::featureVisitRule
