#pragma once

#include "Orvane/controls/selection/SelectionControlDescriptor.h"
#include "host/BrenvaUIKit/controls/BRXRadioButton.h"

namespace orvane {

/// Lays a radio button out with the title, an accessory after it and a description from a descriptor. The tooltip,
/// the icon, the header look and the indentation are ignored; the button's state and action are left alone.
namespace ORVRadioButtonWrapper {

/// A new container, as tall as its text, with the button 2 points below its top.
Ref<NSView> createWrapper(BRXRadioButton& radioButton, const SelectionControlDescriptor& with);

} // namespace ORVRadioButtonWrapper
} // namespace orvane
