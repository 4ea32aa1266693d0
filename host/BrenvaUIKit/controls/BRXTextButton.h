#pragma once

#include "host/BrenvaUIKit/controls/BRXStackButton.h"

namespace orvane {

/// A stack button that is there to show a title. Made without settings it is a medium primary one.
class BRXTextButton : public BRXStackButton {
public:
    BRXTextButton() : BRXTextButton(Settings{.title = ""}) {}
    explicit BRXTextButton(const Settings& settings) : BRXStackButton(settings) {}

    std::string stringValue() const { return title(); }
    void setStringValue(std::string text) { setTitle(std::move(text)); }
};

} // namespace orvane
