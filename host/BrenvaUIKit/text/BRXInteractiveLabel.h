#pragma once

#include "host/BrenvaUIKit/accessibility/BRXAccessibilityIdentifier.h"
#include "host/BrenvaUIKit/text/BRXLabel.h"

namespace orvane {

/// A label whose tagged runs can be links, each reached by pointer, keyboard and screen reader. A click beside the
/// links goes to the views below.
class BRXInteractiveLabel : public BRXLabel {
public:
    struct LinkAction {
        BRXAccessibilityIdentifier accessibilityId;
        std::function<void(const BRXAccessibilityIdentifier&)> action;
    };
    using ActionsToTags = std::map<std::string, LinkAction, std::less<>>;

    using BRXLabel::apply;
    /// The links last until the text is set or styled again.
    void apply(const BRXStylesToTags& stylesToTags, const ActionsToTags& actions,
               const BRXFontSettings& withDefaultStyle);

    void setAttributedStringValue(NSAttributedString text) override;

protected:
    void layout() override;

private:
    class Link;

    std::vector<Ref<Link>> links_;
};

} // namespace orvane
