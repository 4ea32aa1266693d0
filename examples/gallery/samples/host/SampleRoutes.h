#pragma once

// The routes of the sample product's screens, which its dashboard and messages lead to. The gallery shows each at
// the page of that name.

namespace orvane::gallery::sampleRoutes {

inline constexpr const char* smartScan = "scanning/smart-scan";
inline constexpr const char* schedules = "features/schedule";
inline constexpr const char* eventLog = "features/event-log";
inline constexpr const char* trustedNetworks = "features/trusted-networks";
inline constexpr const char* signIn = "features/signin";
inline constexpr const char* preferences = "screens/preferences";

} // namespace orvane::gallery::sampleRoutes
