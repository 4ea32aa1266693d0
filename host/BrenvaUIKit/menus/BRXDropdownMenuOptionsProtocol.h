#pragma once

#include "host/BrenvaUIKit/accessibility/BRXAccessibilityIdentifier.h"
#include "host/BrenvaUIKit/images/BRXVectorImage.h"
#include "platform/views/NSView.h"

namespace orvane {

/// A header names the items under it, and can't be chosen.
enum class BRXDropdownMenuOptionsTypes { header, item };

/// One row of a menu or a drop-down.
class BRXDropdownMenuOptionsProtocol {
public:
    using Value = std::variant<std::int64_t, std::string>;

    virtual BRXDropdownMenuOptionsTypes type() const { return BRXDropdownMenuOptionsTypes::item; }
    /// Options with the same value are the same option.
    virtual Value value() const = 0;
    virtual std::string name() const = 0;
    /// What a closed drop-down shows in place of the name.
    virtual std::optional<std::string> alternativeName() const { return std::nullopt; }
    virtual BRXAccessibilityIdentifier accessibilityId() const = 0;
    virtual bool enabled() const { return true; }
    /// Takes the place of the name, which is still what is spoken.
    virtual Ref<NSView> view() const { return nullptr; }
    virtual Ref<NSView> leadingView() const { return nullptr; }
    virtual Ref<NSView> trailingView() const { return nullptr; }
    virtual Ref<NSImage> icon() const { return nullptr; }
    /// Serves when there is no `icon`.
    virtual std::optional<BRXVectorImage> vectorIcon() const { return std::nullopt; }

    bool canBeChosen() const { return type() == BRXDropdownMenuOptionsTypes::item && enabled(); }

protected:
    virtual ~BRXDropdownMenuOptionsProtocol() = default;
};

using BRXMenuOption = Ref<BRXDropdownMenuOptionsProtocol>;
using BRXMenuOptions = std::vector<BRXMenuOption>;

} // namespace orvane
