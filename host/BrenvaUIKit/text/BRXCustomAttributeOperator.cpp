#include "host/BrenvaUIKit/text/BRXCustomAttributeOperator.h"

namespace orvane {

NSAttributedString replacingCustomAttributes(const NSAttributedString& text,
                                             const BRXCustomAttributeOperator& attributeOperator) {
    NSAttributedString result;
    result.setParagraphStyle(text.paragraphStyle());
    for (const NSAttributedString::Run& run : text.runs()) {
        const NSAttributedString original(run.text, run.attributes);
        std::optional<NSAttributedString> replacement;
        for (const auto& [key, value] : run.attributes.custom) {
            if ((replacement = attributeOperator.replace(original, {key, value})))
                break;
        }
        result.append(replacement.value_or(original));
    }
    return result;
}

} // namespace orvane
