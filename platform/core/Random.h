#pragma once

#include "platform/core/Subscription.h"

#include <cstdint>
#include <string>

/// The one source of chance, for looks and names but never for secrets. Any thread.
namespace orvane::Random {

std::uint32_t next();
/// From 0 to 1, both included.
double unit();
/// A version 4 UUID in capitals.
std::string uuidString();

/// Makes the numbers the same on every run, for as long as the result is kept.
Subscription replaceSeed(std::uint32_t seed);

} // namespace orvane::Random
