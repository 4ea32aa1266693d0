#pragma once

#include "host/Halvex/models/HXTableItemProtocol.h"
#include "host/Halvex/models/SearchableItemProtocol.h"

namespace orvane {

/// The model of a row that a search can filter out, such as a detail under an event of the event log. Implemented by
/// an `Object`.
class SearchableTableItem : public virtual HXTableItemProtocol, public virtual SearchableItemProtocol {};

} // namespace orvane
