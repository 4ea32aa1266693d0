#pragma once

#include "platform/graphics/text/NSAttributedString.h"

#include <any>

namespace orvane {

/// Puts something else in place of a run of text that carries a custom attribute, such as a picture.
class BRXCustomAttributeOperator {
public:
    struct Attribute {
        NSAttributedString::Key key;
        const std::any& value;
    };

    /// The text that takes the place of `attributedString`, the run that carries `attribute`, or none to keep it.
    virtual std::optional<NSAttributedString> replace(const NSAttributedString& attributedString,
                                                      const Attribute& attribute) const = 0;

protected:
    ~BRXCustomAttributeOperator() = default;
};

/// `text` with each run that has custom attributes offered to `attributeOperator`, one attribute after the other. The
/// first replacement takes the run's place; a run that none replaces stays as it was.
NSAttributedString replacingCustomAttributes(const NSAttributedString& text,
                                             const BRXCustomAttributeOperator& attributeOperator);

} // namespace orvane
