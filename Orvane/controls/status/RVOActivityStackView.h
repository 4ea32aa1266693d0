#pragma once

#include "host/BrenvaUIKit/progress/BRXCircularProgressView.h"
#include "host/BrenvaUIKit/progress/BRXStatusView.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "platform/views/NSStackView.h"

namespace orvane {

/// One line that tells how some work goes: a spinner with a text while it runs, then a success or error mark with a
/// text, or a text alone. It is hidden until the first of these, and hides only when it is reset.
///
/// - Shows: the spinner or the success or error mark, then the text.
/// - States: hidden, running, succeeded, failed, or a text alone.
/// - Keys: none.
/// - Accessibility: announces the text as the work starts, and again as the mark of its outcome has been drawn.
/// - Reports: the end of the mark's animation to the completion given with the outcome; nothing to the host.
/// - Owner: the bar or sheet that shows it.
class RVOActivityStackView final : public NSStackView {
public:
    explicit RVOActivityStackView(const CGRect& frame = {});

    /// Hidden, as at first. A success or error whose mark still animates still completes.
    void resetState();
    /// The text alone: its look, the mark and whether the line shows stay.
    void updateText(std::string text);
    /// Spinner and text, which a screen reader announces.
    void startActivity(const std::string& withText);
    /// The completion runs once the mark has been drawn, and the text is then announced.
    void showSuccess(const std::string& withText, std::function<void()> completion);
    void showError(const std::string& withText, std::function<void()> completion);
    /// Without a mark, and without an announcement.
    void showText(std::string text);
    /// Until the next start or show, which bring their own.
    void apply(const BRXFontSettings& fontSettings);

    const Ref<BRXTextField>& statusText() const { return statusText_; }

private:
    enum class States { normal, progress, success, error };

    BRXCircularProgressView& progressView();
    BRXStatusView& markView(States state);
    void showMark(NSView* mark);
    void setText(std::string text, const BRXFontSettings& style);
    void showOutcome(States state, const std::string& text, std::function<void()> completion);
    void announce(const std::string& text);

    States state_ = States::normal;
    const Ref<BRXTextField> statusText_;
    Ref<BRXCircularProgressView> progressView_;
    Ref<BRXStatusView> successView_, failureView_;
};

} // namespace orvane
