/*
 * Keeps what a host event was made with, and stops the program if the base itself is asked for a
 * menu.
 */
#include "Orvane/features/eventlog/EventLogItemBase.h"

namespace orvane {

EventLogItemBase::EventLogItemBase(Contents contents)
    : expanded_(contents.details.empty() ? nullptr : make<Observable<bool>>(false)), icon_(std::move(contents.icon)),
      severity_(contents.severity), category_(std::move(contents.category)),
      description_(std::move(contents.description)), timestamp_(contents.timestamp),
      details_(std::move(contents.details)), isHeader_(contents.isHeader) {}

Ref<ORVContextMenu> EventLogItemBase::createContextMenu(const Reporting&) {
    fatalError("An event needs a subclass that makes its menu");
}

} // namespace orvane
