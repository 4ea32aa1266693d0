/*
 * Compares content with a fixed size, in the chosen dimensions only.
 */
#include "host/Halvex/ipm/IPMViewSizeValidator.h"

namespace orvane {

IPMViewExactSizeValidator::IPMViewExactSizeValidator(CGSize size, OptionSet<IPMViewSizeValidatorOptions> options)
    : size_(size), options_(options) {}

bool IPMViewExactSizeValidator::isValid(CGSize contentSize) const {
    using enum IPMViewSizeValidatorOptions;
    // A dimension that isn't chosen passes: with `width` alone, 300 by 90 fits 300 by 250.
    return (!options_.contains(width) || contentSize.width == size_.width) &&
           (!options_.contains(height) || contentSize.height == size_.height);
}

} // namespace orvane
