/*
 * Picks the storage for a placement; whatever isn't `dashboard` gets `messages_`.
 */
#include "host/Halvex/ipm/IPMDisplayableContentStorage.h"

namespace orvane {

IPMDisplayableContentPlacementStorage& IPMDisplayableContentStorage::impl(IPMContentPlacement placement) {
    return placement == IPMContentPlacement::dashboard ? *dashboard_ : *messages_;
}

} // namespace orvane
