#pragma once

#include "Orvane/controls/selection/SelectionControlDescriptor.h"

/// The scan options that the host offers as check boxes or toggles. Each call builds a new value with its texts
/// looked up afresh.
namespace orvane::selectionControlDescriptors {

/// Scanning while the computer runs on batteries. It has no description.
SelectionControlDescriptor onBattery();
/// Notifying about potentially unwanted programs.
SelectionControlDescriptor pups();
/// Scanning for tools, one level in.
SelectionControlDescriptor tools();

} // namespace orvane::selectionControlDescriptors
