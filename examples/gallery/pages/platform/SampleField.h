#pragma once

#include "platform/views/text/NSTextField.h"

namespace orvane::gallery {

/// A field of one line with a border, for the platform's pages, which do without the widget kit. The border turns to
/// the accent while the keyboard has brought the focus there.
class SampleField final : public NSTextField {
public:
    SampleField();

    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void focusMarkingDidChange() override;

private:
    void showFocus(bool shows);
};

} // namespace orvane::gallery
