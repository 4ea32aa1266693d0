#pragma once

#include "Orvane/controls/status/RVOActivityStackView.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/text/BRXStatefullTextField.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"
#include "platform/views/NSImageView.h"

namespace orvane {

/// The page of the sign-in sheet for while the user signs in in the browser: a picture, the texts, a link to enter the
/// sign-in key instead, a line of progress and Cancel. Its controller fills the texts and gives the actions.
///
/// - Shows: the picture, the texts, the link to the key, the line of progress and Cancel.
/// - States: those of its line of progress.
/// - Keys: those of its link and Cancel.
/// - Accessibility: those of its parts.
/// - Reports: none of its own; its page gives the actions.
/// - Owner: its page.
class OpenIDBrowserView final : public BRXFillView {
public:
    OpenIDBrowserView();

    const Ref<NSImageView> imageView = make<NSImageView>();
    const Ref<BRXTextField> titleField;
    const Ref<BRXTextField> subtitleField;
    /// The line above the link.
    const Ref<BRXTextField> enterKeyHeader;
    const Ref<BRXStatefullTextField> enterKeyLink = make<BRXStatefullTextField>();
    const Ref<RVOActivityStackView> activityView = make<RVOActivityStackView>();
    const Ref<BRXTextButton> cancelButton;

private:
    void setupLayout();
};

} // namespace orvane
