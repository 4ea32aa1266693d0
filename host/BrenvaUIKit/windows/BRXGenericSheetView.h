#pragma once

#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "platform/views/NSStackView.h"

namespace orvane {

/// The measures of a generic sheet. A part whose settings are absent is left out.
struct BRXGenericSheetViewSettings {
    struct EmplacementViewSettings {
        CGSize size;
        NSEdgeInsets insets;
    };

    CGFloat width{};
    std::optional<EmplacementViewSettings> emplacementViewSettings;
    std::optional<NSEdgeInsets> titleSettings;
    std::optional<NSEdgeInsets> subtitleSettings;
    NSEdgeInsets buttonsSettings;
};

/// The body of a sheet of fixed width: from the top a picture, a title, a subtitle and a centred row of buttons.
class BRXGenericSheetView : public NSView {
public:
    explicit BRXGenericSheetView(const BRXGenericSheetViewSettings& withSettings);

    const Ref<BRXTextField>& sheetTitle() const { return sheetTitle_; }
    const Ref<BRXTextField>& sheetSubtitle() const { return sheetSubtitle_; }
    const Ref<NSStackView>& buttonStack() const { return buttonStack_; }
    /// Where the keyboard starts when the sheet opens, where that is not its first control: the safe button, when
    /// the first one stops or destroys something.
    Weak<NSView> initialKeyView;
    /// Puts a view in the picture's place, instead of what was there.
    void emplace(Ref<NSView> view);

private:
    Ref<NSView> picturePlace_ = make<NSView>();
    Ref<BRXTextField> sheetTitle_;
    Ref<BRXTextField> sheetSubtitle_;
    Ref<NSStackView> buttonStack_ = make<NSStackView>();
};

} // namespace orvane
