#pragma once

#include "Orvane/features/eventlog/EventLogDetailViewFactoryProtocol.h"

namespace orvane {

/// Shows text details and path details. A host that has details of its own derives from it and falls back to it.
class EventLogDetailViewFactory : public EventLogDetailViewFactoryProtocol {
public:
    /// A new view for a text or a path detail, null for any other.
    Ref<NSView> viewFor(const SearchableTableItem& item) override;
};

} // namespace orvane
