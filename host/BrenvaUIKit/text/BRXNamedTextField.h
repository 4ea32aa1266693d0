#pragma once

#include "host/BrenvaUIKit/text/BRXTextField.h"

namespace orvane {

/// A framed field for one line of text, with its name above it once it has one.
class BRXNamedTextField : public NSView {
public:
    BRXNamedTextField();

    /// For the placeholder and the callbacks.
    BRXTextField& textField() const { return *field_; }

    std::string name() const { return name_->stringValue(); }
    void setName(std::string name);
    std::string stringValue() const { return field_->stringValue(); }
    void setStringValue(std::string text) { field_->setStringValue(std::move(text)); }
    bool isEnabled() const { return field_->isEnabled(); }
    void setEnabled(bool enabled);

private:
    Ref<BRXTextField> name_;
    Ref<BRXTextField> field_;
};

} // namespace orvane
