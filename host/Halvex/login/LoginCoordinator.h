#pragma once

#include "host/BRAPI/BRAPIVekOpenIDFlows.h"
#include "host/Halvex/reactive/Promise.h"
#include "platform/core/files/URL.h"

#include <any>

namespace orvane {

/// Where the browser signs the user in, and what the callback from there has to be checked against.
struct LoginAddress {
    URL url;
    /// The host's own; it is handed back unread with the callback.
    std::any securityContext;
};

/// Signs the user in to their online account through a browser page: it makes the page's address, and exchanges the
/// browser's callback for the signed-in account.
class LoginCoordinator : public Object {
public:
    virtual Ref<Promise<LoginAddress>> loginAddress(std::string_view clientIdentifier, std::string_view redirectURI,
                                                    BRAPIVekOpenIDFlows flow) = 0;
    /// `callback` is the address that the browser returned with. `rememberAccount` keeps the account for later starts.
    virtual Ref<Promise<>> completeLogin(const std::any& securityContext, const URL& callback,
                                         bool rememberAccount) = 0;
};

} // namespace orvane
