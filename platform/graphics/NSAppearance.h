#pragma once

#include "platform/core/Subscription.h"

#include <cstdint>

namespace orvane {

enum class NSAppearance { light, dark };

/// The appearance that dynamic colours resolve to. It is one for the whole application, which sets it.
namespace currentAppearance {

NSAppearance value();
void set(NSAppearance appearance);

/// Says that dynamic colours resolve differently for another reason, such as a new theme. Everything is redrawn.
void invalidate();
/// Changes with every change of the appearance and every `invalidate`, so it can be part of a cache key.
std::uint64_t generation();
Subscription observe(std::function<void()> handler);

} // namespace currentAppearance

} // namespace orvane
