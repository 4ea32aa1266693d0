/*
 * Moves the constructor's three arguments into private members, which a subclass can then read
 * only through the const accessors.
 */
#include "host/Halvex/navigation/ViewControllerBase.h"

namespace orvane {

ViewControllerBase::ViewControllerBase(Ref<SharedServicesProtocol> sharedServices,
                                       Ref<DataStorageAccessProtocol> localCache, ViewControllerSetupContext context)
    : sharedServices_(std::move(sharedServices)), localCache_(std::move(localCache)), context_(std::move(context)) {}

} // namespace orvane
