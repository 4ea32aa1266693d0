/*
 * Builds the banner's size check, which compares both width and height with the shared constant.
 */
#include "Orvane/Implementation/IPM/IPMSizeValidator.h"

namespace orvane::IPMSizeValidator {

Ref<IPMViewSizeValidator> createBannerValidator() {
    using enum IPMViewSizeValidatorOptions;
    return make<IPMViewExactSizeValidator>(bannerSize, OptionSet{width, height});
}

} // namespace orvane::IPMSizeValidator
