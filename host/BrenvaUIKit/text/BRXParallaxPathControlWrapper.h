#pragma once

#include "host/BrenvaUIKit/controls/BRXStatefulView.h"
#include "host/BrenvaUIKit/text/BRXParallaxTextField.h"
#include "platform/core/files/URL.h"

namespace orvane {

/// A path on one line, cut short in the middle and readable in full under the pointer.
class BRXParallaxPathControlWrapper : public BRXStatefulView {
public:
    BRXParallaxPathControlWrapper();

    /// Gets the location of the folder or file that was clicked; from the keyboard, the whole path. Without it,
    /// clicks go to the views below.
    std::function<void(const URL&)> onClick;

    const std::optional<URL>& path() const { return path_; }
    /// A path inside `relativeTo` is shown from there on.
    void show(std::optional<URL> path, const std::optional<URL>& relativeTo = std::nullopt);
    /// The path as it is shown.
    std::string stringValue() const { return text_->stringValue(); }

    const BRXStatefulSettings<BRXFontSettings>& fontSettings() const { return fontSettings_; }
    void setFontSettings(BRXStatefulSettings<BRXFontSettings> settings);

    const NSView* viewForFirstBaselineLayout() const override { return text_.get(); }
    bool mouseDown(const NSEvent& event) override;
    void mouseUp(const NSEvent& event) override;
    std::optional<NSCursor> cursorAt(CGPoint point) const override;
    NSAccessibilityRole accessibilityRole() const override;
    std::string accessibilityTitle() const override { return stringValue(); }
    Elements accessibilityChildren() const override { return {}; }

protected:
    bool isActionable() const override { return onClick && path_; }
    void performAction() override;
    void stateChanged(States state) override;

private:
    Ref<BRXParallaxTextField> text_ = make<BRXParallaxTextField>();
    BRXStatefulSettings<BRXFontSettings> fontSettings_ = text_->fontSettings();
    std::optional<URL> path_;
    /// Where each run of the text leads.
    std::vector<URL> targets_;
    /// While a click is being handled.
    std::optional<std::size_t> clickedRun_;
};

} // namespace orvane
