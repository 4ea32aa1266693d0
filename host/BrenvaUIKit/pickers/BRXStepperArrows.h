#pragma once

#include "host/BrenvaUIKit/controls/BRXImageButton.h"

namespace orvane {

/// An up and a down button for the pointer, one over the other. The keyboard uses the arrow keys in their field.
class BRXStepperArrows final : public NSView {
public:
    BRXStepperArrows();

    /// With 1 for up and -1 for down.
    std::function<void(int step)> onStep;

    void setEnabled(bool enabled);
    /// A screen reader calls each button by the value that it leads to.
    void setTargetNames(std::string up, std::string down);

private:
    Ref<BRXImageButton> makeButton(int step);

    Ref<BRXImageButton> up_ = makeButton(1);
    Ref<BRXImageButton> down_ = makeButton(-1);
};

/// The step that a key stands for, or 0.
int stepOfKey(const NSEvent& event);

/// A quiet button inside a field or a calendar.
Ref<BRXImageButton> makeAccessoryButton(const BRXVectorImage& image, CGSize size);

} // namespace orvane
