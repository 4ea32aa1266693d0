#pragma once

#include "Orvane/controls/status/RVOActivityStackView.h"
#include "host/BrenvaUIKit/text/BRXNamedTextField.h"
#include "platform/views/NSImageView.h"

namespace orvane {

/// The body of a small sheet that asks for one value, or shows a message with buttons: an icon, a title, a subtitle,
/// a named field, the host's buttons and a status line. The host fills the parts, picks one arrangement once, and
/// reports the clicks. While its work runs, the buttons are disabled.
///
/// - Shows: the icon, title, subtitle, the named field, the host's buttons and the status line, in the arrangement
///   chosen.
/// - States: idle, or working with its buttons disabled; the status line's own.
/// - Keys: those of its field and buttons.
/// - Accessibility: those of its parts.
/// - Reports: none of its own; the host reports the clicks of its buttons.
/// - Owner: the sheet that shows it.
class RVOInputSheetView final : public NSView {
public:
    explicit RVOInputSheetView(const CGRect& frame = {});

    // The arrangements: call exactly one of them, once.

    /// Icon, title and field.
    void setupWithIcon();
    /// Title, subtitle and field.
    void setupWithSubtitle();
    /// Title and subtitle.
    void setupWithoutInput();

    /// Disables the buttons, then starts the status line.
    void startActivity(const std::string& withText);
    /// Hands the outcome to the status line, then enables the buttons, before the completion runs.
    void showSuccess(const std::string& withText, std::function<void()> completion);
    void showError(const std::string& withText, std::function<void()> completion);

    const Ref<NSImageView> iconView = make<NSImageView>();
    const Ref<BRXTextField> sheetTitle = make<BRXTextField>();
    const Ref<NSView> sheetSubtitlePlace = make<NSView>();
    const Ref<BRXTextField> sheetSubtitle = make<BRXTextField>();
    const Ref<BRXNamedTextField> inputField = make<BRXNamedTextField>();
    /// Takes the host's buttons, which are to be stateful views of the kit.
    const Ref<NSStackView> buttonStack;
    const Ref<RVOActivityStackView> statusStack = make<RVOActivityStackView>();

protected:
    void updateLayer() override;

private:
    void arrange(const NSViews& parts, NSLayoutConstraints constraints);
    void enableButtons(bool enabled);

    NSColor backgroundColor_ = brx::surface();
};

} // namespace orvane
