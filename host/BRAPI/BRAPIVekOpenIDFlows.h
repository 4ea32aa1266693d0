#pragma once

namespace orvane {

/// What a sign-in through the browser is for.
enum class BRAPIVekOpenIDFlows { signIn, activation };

} // namespace orvane
