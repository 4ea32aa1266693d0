#pragma once

#include "platform/core/Object.h"
#include "platform/core/OptionSet.h"
#include "platform/graphics/Geometry.h"

namespace orvane {

/// Tells a loader whether loaded content has the size that its place needs. Content that fails is not loaded.
class IPMViewSizeValidator {
public:
    virtual ~IPMViewSizeValidator() = default;

    virtual bool isValid(CGSize contentSize) const = 0;
};

/// The dimensions that a size validator compares.
enum class IPMViewSizeValidatorOptions : unsigned { width = 1 << 0, height = 1 << 1 };

/// Accepts content that is exactly as large as a size, in the dimensions given.
class IPMViewExactSizeValidator final : public Object, public IPMViewSizeValidator {
public:
    IPMViewExactSizeValidator(CGSize size, OptionSet<IPMViewSizeValidatorOptions> options);

    CGSize size() const { return size_; }
    OptionSet<IPMViewSizeValidatorOptions> options() const { return options_; }
    bool isValid(CGSize contentSize) const override;

private:
    CGSize size_;
    OptionSet<IPMViewSizeValidatorOptions> options_;
};

} // namespace orvane
