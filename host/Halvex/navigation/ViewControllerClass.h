/*
 * Lets code choose a screen controller's type in one place and create it in another. `of` wraps
 * the type in a factory function, and each `create` runs that factory for a new controller.
 */
#pragma once

#include "host/Halvex/navigation/ViewControllerBase.h"

namespace orvane {

/// A class of screen controllers as a value, which makes controllers through the initialiser that every screen has.
struct ViewControllerClass {
    using Factory = std::function<Ref<ViewControllerBase>(Ref<SharedServicesProtocol>, Ref<DataStorageAccessProtocol>,
                                                          ViewControllerSetupContext)>;

    // Besides deriving from the base, the type must be constructible from the three arguments, or
    // `of` does not compile for it.
    template <std::derived_from<ViewControllerBase> Controller>
    static ViewControllerClass of() {
        return {[](Ref<SharedServicesProtocol> sharedServices, Ref<DataStorageAccessProtocol> localCache,
                   ViewControllerSetupContext context) -> Ref<ViewControllerBase> {
            return make<Controller>(std::move(sharedServices), std::move(localCache), std::move(context));
        }};
    }

    Ref<ViewControllerBase> create(Ref<SharedServicesProtocol> sharedServices,
                                   Ref<DataStorageAccessProtocol> localCache,
                                   ViewControllerSetupContext context) const {
        // Calling an empty factory throws `std::bad_function_call`, so a default-constructed value
        // must not be used.
        return factory(std::move(sharedServices), std::move(localCache), std::move(context));
    }

    Factory factory;
};

} // namespace orvane
