#pragma once

#include "host/BrenvaUIKit/text/BRXAttributedTextXMLFactory.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"

namespace orvane {

/// A wrapping label for text with tags. It remembers the tags, so it can be styled by them more than once.
class BRXLabel : public BRXTextField {
public:
    BRXLabel();

    /// As it shows: without the tags, once it has been styled by them.
    std::optional<std::string> string() const;
    void setString(std::optional<std::string> string);
    void setStringValue(std::string text) override;

    /// Room kept free at the ends of the lines. At the side that the text is aligned to there is none, so that it
    /// lines up with its neighbours.
    CGFloat lineFragmentPadding() const { return lineFragmentPadding_; }
    void setLineFragmentPadding(CGFloat padding);

    void apply(const BRXFontSettings& style) override;
    void apply(const BRXStylesToTags& stylesToTags, const BRXFontSettings& withDefaultStyle);

private:
    void updateInsets();

    std::optional<std::string> markup_;
    CGFloat lineFragmentPadding_ = 0;
};

} // namespace orvane
