/*
 * Finds the directory of the library that holds this code and keeps one bundle for it.
 */
#include "Orvane/foundation/ThisBundle.h"

#include "platform/core/text/StringFormat.h"
#include "platform/core/text/Strings.h"

namespace orvane {
namespace {

/// Only there to tell which library this is.
class OrvaneModule {};

NSBundle& makeThisBundle() {
    const auto directory = NSBundle::directoryForClass(typeid(OrvaneModule));
    // With an error code the check does not throw: a failure counts as a missing directory, which
    // is logged, and the bundle is still made.
    std::error_code error;
    if (!std::filesystem::is_directory(directory, error))
        logWarning(formatted("The resources are not at %@, so pictures and texts are missing",
                             quotedLiteral(directory.native())));
    return makePermanent<NSBundle>(directory);
}

} // namespace

NSBundle& ThisBundle() {
    // Initialised once, even if several threads come first together.
    static NSBundle& bundle = makeThisBundle();
    return bundle;
}

} // namespace orvane
