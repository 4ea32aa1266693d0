#pragma once

#include "host/BrenvaUIKit/controls/BRXChoiceButton.h"
#include "host/BrenvaUIKit/text/BRXStatefulLabel.h"

namespace orvane {

/// A box that is ticked, clear or mixed, with or without a title that wraps and can be clicked too.
class BRXCheckBox : public BRXChoiceButton {
public:
    /// What is absent stays as it is.
    struct Settings {
        /// Without a disabled entry, the title fades with the box.
        std::optional<BRXStatefulSettings<BRXFontSettings>> titleFontSettings;
        /// Between the box and the title.
        std::optional<CGFloat> titleOffset;
    };

    struct Style {
        void apply(const Settings& settings) const;

        BRXCheckBox& checkBox;
    };

    BRXCheckBox();

    Style style() { return {*this}; }

    /// Replaces any title that the box has.
    void addTitle(std::string title);
    /// A subview once there is a title.
    const Ref<BRXStatefulLabel>& textView() const { return textView_; }

    CGSize intrinsicContentSize() const override;
    const NSView* viewForFirstBaselineLayout() const override { return hasTitle() ? textView_.get() : nullptr; }
    std::string accessibilityTitle() const override;

protected:
    SelectionState stateAfterClick() const override;
    void drawSymbol(CGContext& context, const NSColor& color) const override;
    CGRect markRect() const override;
    void stateChanged(States state) override;

private:
    bool hasTitle() const { return titleLeading_ != nullptr; }

    Ref<BRXStatefulLabel> textView_ = make<BRXStatefulLabel>();
    Ref<NSLayoutConstraint> titleLeading_;
    CGFloat titleOffset_ = 8;
};

} // namespace orvane
