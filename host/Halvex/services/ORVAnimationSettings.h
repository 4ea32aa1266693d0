#pragma once

#include "platform/core/Ref.h"

namespace orvane {

/// Knows whether the user wants animations.
class ORVAnimationSettingsProviding {
public:
    virtual ~ORVAnimationSettingsProviding() = default;

    virtual bool areAnimationsEnabled() const = 0;
};

/// Main thread only.
namespace ORVAnimationSettings {

/// Null until the host sets it, which it does before it shows an animated picture.
Ref<ORVAnimationSettingsProviding> shared();
void setShared(Ref<ORVAnimationSettingsProviding> provider);

} // namespace ORVAnimationSettings

} // namespace orvane
