#pragma once

namespace orvane {

class NSTableView;

/// Selects a row and brings it to the middle of the scroll view, even where that scrolls beyond an end. Does nothing
/// unless the table lies directly in a scroll view's document.
void scrollToCenter(NSTableView& table, int row, bool animated);

} // namespace orvane
