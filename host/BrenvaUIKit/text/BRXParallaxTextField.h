#pragma once

#include "host/BrenvaUIKit/text/BRXTextField.h"

namespace orvane {

/// One line of text that is cut short where it doesn't fit. Under the pointer it shows whole instead, and slides along
/// as the pointer moves, so that all of it can be read. It gives up its width readily, and takes no clicks.
class BRXParallaxTextField : public NSView {
public:
    BRXParallaxTextField();

    std::string stringValue() const { return label_->stringValue(); }
    void setStringValue(std::string text) { setAttributedStringValue(NSAttributedString(std::move(text))); }
    void setAttributedStringValue(NSAttributedString text);
    const BRXFontSettings& fontSettings() const { return fontSettings_; }
    void setFontSettings(const BRXFontSettings& settings);
    /// Where the text is cut. At first at its tail.
    void setLineBreakMode(NSLineBreakMode mode) { label_->setLineBreakMode(mode); }

    /// The run of the text that shows at a point of the window.
    std::optional<std::size_t> runAt(CGPoint pointInWindow) const;

    bool isFlipped() const override { return true; }
    CGSize intrinsicContentSize() const override { return label_->intrinsicContentSize(); }
    std::optional<CGFloat> firstBaselineOffsetFromTop() const override { return label_->firstBaselineOffsetFromTop(); }
    void mouseEntered(const NSEvent& event) override { mouseMoved(event); }
    void mouseMoved(const NSEvent& event) override;
    void mouseExited(const NSEvent& event) override;

protected:
    void layout() override;

private:
    void textDidChange();

    BRXFontSettings fontSettings_{BRXBrandFont::body2, BRXThemeColorBase::background};
    Ref<BRXTextField> label_ = BRXTextField::makeLabel({}, fontSettings_);
    std::optional<CGFloat> pointerX_;
};

} // namespace orvane
