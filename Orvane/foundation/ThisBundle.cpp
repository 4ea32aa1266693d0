#include "Orvane/foundation/ThisBundle.h"

namespace orvane {
namespace {

/// Only there to tell which library this is.
class OrvaneModule {};

} // namespace

NSBundle& ThisBundle() {
    static auto& bundle = makePermanent<NSBundle>(NSBundle::directoryForClass(typeid(OrvaneModule)));
    return bundle;
}

} // namespace orvane
