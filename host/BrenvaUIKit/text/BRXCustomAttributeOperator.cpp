/*
 * Rebuilds a text run by run, letting an operator swap runs that carry custom attributes.
 */
#include "host/BrenvaUIKit/text/BRXCustomAttributeOperator.h"

namespace orvane {

NSAttributedString replacingCustomAttributes(const NSAttributedString& text,
                                             const BRXCustomAttributeOperator& attributeOperator) {
    NSAttributedString result;
    result.setParagraphStyle(text.paragraphStyle());
    for (const NSAttributedString::Run& run : text.runs()) {
        const NSAttributedString original(run.text, run.attributes);
        std::optional<NSAttributedString> replacement;
        // Each attribute is offered with the run as it was, and the loop stops at the first
        // replacement.
        for (auto entry = run.attributes.custom.begin(); !replacement && entry != run.attributes.custom.end(); ++entry)
            replacement = attributeOperator.replace(original, {entry->first, entry->second});
        result.append(replacement.value_or(original));
    }
    return result;
}

} // namespace orvane
