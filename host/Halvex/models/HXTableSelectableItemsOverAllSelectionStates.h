#pragma once

namespace orvane {

/// How much of an item, or of a list of items, is selected. `hidden` is for what offers no selection at all.
enum class HXTableSelectableItemsOverAllSelectionStates { hidden, off, mixed, on };

} // namespace orvane
