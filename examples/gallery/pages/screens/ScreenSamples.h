#pragma once

#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "platform/views/NSView.h"

// Sample content for the pages of whole screens.

namespace orvane::gallery {

/// Gives `screen` the height of a small window and a frame, for a screen to sit in a card.
Ref<NSView> framedScreen(Ref<NSView> screen, CGFloat height);

/// Body text at the screens' paddings, to stand in for what a screen shows.
Ref<NSView> samplePanel(std::string text);

/// A column of rows as a list would show, for scrolling screens.
Ref<NSView> sampleRows(int count);

/// A titled button, medium unless a size is given.
Ref<BRXTextButton> sampleButton(std::string title, BRXComponentType::Control::Style style,
                                BRXStatefulView::ActionBlock action = nullptr,
                                BRXComponentType::Control::Size size = BRXComponentType::Control::Size::medium);

/// A warning card as a screen might show over its content.
Ref<NSView> sampleWarningCard(std::string text);

} // namespace orvane::gallery
