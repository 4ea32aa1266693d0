#pragma once

#include "host/BrenvaUIKit/text/BRXCustomAttributeOperator.h"

namespace orvane {

/// Turns a run marked as a badge into a pill of the marked colour with the run's text on it, and a run marked with a
/// vector image into that icon. Either sits centred on the line, as one character. Any instance serves:
///
///     label->setAttributedStringValue(replacingCustomAttributes(text, ORVCustomAttributeOperator()));
class ORVCustomAttributeOperator final : public BRXCustomAttributeOperator {
public:
    /// None for other keys, and for a value of another type than the key calls for.
    std::optional<NSAttributedString> replace(const NSAttributedString& attributedString,
                                              const Attribute& attribute) const override;
};

} // namespace orvane
