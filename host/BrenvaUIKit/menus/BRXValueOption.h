#pragma once

#include "host/BrenvaUIKit/menus/BRXDropdownMenuOptionsProtocol.h"

namespace orvane {

/// An option that stands for a plain value, such as the case of an enumeration. Get the value back from a chosen
/// option with `option.as<BRXValueOption<T>>()->payload()`.
template <class Payload>
class BRXValueOption : public Object, public BRXDropdownMenuOptionsProtocol {
public:
    BRXValueOption(Payload payload, Value value, std::string name, BRXAccessibilityIdentifier accessibilityId = {})
        : payload_(std::move(payload)), value_(std::move(value)), name_(std::move(name)),
          accessibilityId_(std::move(accessibilityId)) {}

    const Payload& payload() const { return payload_; }
    Value value() const override { return value_; }
    std::string name() const override { return name_; }
    BRXAccessibilityIdentifier accessibilityId() const override { return accessibilityId_; }

private:
    Payload payload_;
    Value value_;
    std::string name_;
    BRXAccessibilityIdentifier accessibilityId_;
};

} // namespace orvane
